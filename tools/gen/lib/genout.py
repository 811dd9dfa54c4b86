"""Writes a generator's output files, or with --check compares them with
what is committed (exit status 1 when any differs)."""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
CONFIG = os.path.join(ROOT, 'assets', 'config')


def config_path(table):
    """assets/config/<table>.json"""
    return os.path.join(CONFIG, table + '.json')


def json_text(data):
    """The committed form: 2-space indent, keys in the order built, trailing newline."""
    return json.dumps(data, indent=2, ensure_ascii=False) + '\n'


def run_tables(tables, argv, generator):
    """tables: (table name, build function) pairs; writes or checks each."""
    return write_or_check([(config_path(name), json_text(build())) for name, build in tables], argv, generator)


def write_or_check(outputs, argv, generator):
    """outputs: (path, text or bytes) pairs; generator: the calling script's path."""
    name = os.path.relpath(os.path.abspath(generator), ROOT)
    stale = []
    for path, text in outputs:
        data = text if isinstance(text, bytes) else text.encode('utf-8')  # bytes: binary files (sounds)
        if '--check' in argv:
            try:
                with open(path, 'rb') as f:
                    current = f.read()
            except FileNotFoundError:
                current = None
            if current != data:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
    for path in stale:
        sys.stderr.write('%s is not what %s makes; run it and commit the result\n'
                         % (os.path.relpath(path, ROOT), name))
    return 1 if stale else 0
