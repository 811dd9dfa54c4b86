#!/usr/bin/env python3
"""scripts/check-layers on small fixture trees: what it must pass and what it must name."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
README = "## Layout\n\n`Layers of game/: core < data < launch`\n"

# A tree that keeps every rule: each source beside its header, includes downward only,
# a source with no header of its name (a main) and a header-only class.
CLEAN = {
    "game/core/Rules.h": "#pragma once\n",
    "game/core/Rules.cpp": '#include "game/core/Rules.h"\n',
    "game/data/Profile.h": '#pragma once\n#include "game/core/Rules.h"\n',
    "game/data/Profile.cpp": '#include "game/data/Profile.h"\n#include "game/core/Rules.h"\n',
    "game/launch/Main.cpp": '#include "game/data/Profile.h"\n',
    "engine/math/Vec.h": "#pragma once\n",
}


def run(files, readme=README):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "README.md").write_text(readme)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)

    def test_each_fault_fails_and_is_named(self):
        cases = [
            # A core header implemented in a higher folder, reaching the layers above core.
            ("source outside its header's folder",
             {"game/launch/Rules.cpp": '#include "game/core/Rules.h"\n#include "game/data/Profile.h"\n'},
             "game/launch/Rules.cpp: implements game/core/Rules.h from another folder"),
            ("include of a layer above", {"game/core/Clock.cpp": '#include "game/data/Profile.h"\n'},
             "game/core/Clock.cpp:1: game/core includes game/data/Profile.h, a layer above it"),
            ("engine including the game", {"engine/math/Vec.cpp": '#include "engine/math/Vec.h"\n'
                                                                  '#include "game/core/Rules.h"\n'},
             "engine/math/Vec.cpp:2: the engine includes game code"),
            ("folder without a place", {"game/extra/Thing.h": "#pragma once\n"},
             "the folder game/extra has no place in the layer order"),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                code, out = run({**CLEAN, **extra})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_source_that_also_has_its_own_header_beside_it_passes(self):
        # Rules.cpp in data implements data/Rules.h; the core header of the same name is only used.
        code, out = run({**CLEAN, "game/data/Rules.h": '#pragma once\n#include "game/core/Rules.h"\n',
                         "game/data/Rules.cpp": '#include "game/data/Rules.h"\n#include "game/core/Rules.h"\n'})
        self.assertEqual(code, 0, out)

    def test_folders_of_one_group_share_a_level_and_ordered_ones_do_not(self):
        # battle and bullets on levels of their own, modes and shop one group above them.
        readme = "`Layers of game/: core < battle < bullets < modes shop < launch`\n"
        tree = {
            "game/battle/Unit.h": "#pragma once\n",
            "game/bullets/Shot.h": '#pragma once\n#include "game/battle/Unit.h"\n',
            "game/shop/Sale.h": "#pragma once\n",
            "game/modes/Field.h": '#pragma once\n#include "game/shop/Sale.h"\n#include "game/bullets/Shot.h"\n',
            "game/shop/Offer.h": '#pragma once\n#include "game/modes/Field.h"\n',
        }
        code, out = run(tree, readme)
        self.assertEqual(code, 0, out)
        code, out = run({**tree, "game/battle/Attack.h": '#pragma once\n#include "game/bullets/Shot.h"\n'}, readme)
        self.assertEqual(code, 1, out)
        self.assertIn("game/battle/Attack.h:2: game/battle includes game/bullets/Shot.h, a layer above it", out)


if __name__ == "__main__":
    unittest.main()
