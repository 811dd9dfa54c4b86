#!/usr/bin/env python3
"""scripts/check-clang on the small project tests/fixtures/clang-check: it passes
sources both compilers take, links nothing, re-checks only what changed, and fails
naming each source that only g++ takes (the fixture's refused/ folder)."""
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-clang"
FIXTURE = ROOT / "tests" / "fixtures" / "clang-check"

# Each refused source and what clang says of it.
REFUSED = [
    ("HiddenInit.cpp", "-Woverloaded-virtual"),
    ("AggregateDeduction.cpp", "no viable constructor or deduction guide"),
]


class CheckClangTest(unittest.TestCase):
    def setUp(self):
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="check-clang-"))
        self.src = self.tmp / "src"
        self.src.mkdir()
        for name in ("CMakeLists.txt", "Main.cpp"):
            shutil.copy(FIXTURE / name, self.src / name)
        self.tree = self.tmp / "tree"

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def check(self):
        env = {k: v for k, v in os.environ.items() if k != "JOBS"}
        done = subprocess.run([str(SCRIPT), str(self.tree), str(self.src)], capture_output=True, text=True,
                              env=env)
        return done.returncode, done.stdout + done.stderr

    def test_sources_both_compilers_take_pass_without_linking_and_are_checked_once(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn("every source compiles with", out)
        # Main.cpp calls a function nothing defines, so a real link would have failed;
        # a second run finds nothing to check again.
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn("no work to do", out)

    def test_a_source_only_gcc_takes_fails_and_is_named(self):
        self.assertEqual(self.check()[0], 0)
        for name, said in REFUSED:
            with self.subTest(name):
                if shutil.which("g++"):
                    gcc = subprocess.run(["g++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-fsyntax-only",
                                          str(FIXTURE / "refused" / name)], capture_output=True, text=True)
                    self.assertEqual(gcc.returncode, 0, gcc.stderr)  # what the GCC build alone lets through
                shutil.copy(FIXTURE / "refused" / name, self.src / name)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(name, out)
                self.assertIn(said, out)
                self.assertIn("do not compile with", out)
                (self.src / name).unlink()
        # Without them the same tree passes again.
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_another_build_tree_is_left_alone(self):
        self.tree.mkdir()
        (self.tree / "CMakeCache.txt").write_text("CMAKE_CXX_COMPILER:FILEPATH=/usr/bin/c++\n")
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("holds another build tree", out)
        self.assertTrue((self.tree / "CMakeCache.txt").exists())


if __name__ == "__main__":
    unittest.main()
