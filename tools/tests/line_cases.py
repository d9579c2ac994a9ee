"""What the source checks' self-tests share: a small tree written from cases of lines, each with
whether the check must name it, the check run over it, and the two tests every check passes.

A check's test is a unittest.TestCase that mixes in LineCases and says:
    CHECK  the check's file name in tools/
    CASES  path -> [(line, named)]: the tree of cases, each line with whether the check names it
    CLEAN  path -> text: a tree the check passes
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# A finding's line starts with its place, "path:line: "; a check's summary line has no line number.
PLACE = re.compile(r'^(?P<place>[^\s:]+:\d+): ', re.M)


def write_files(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
            f.write(text)


def run_check(check, root):
    return subprocess.run([sys.executable, os.path.join(TOOLS, check), root], capture_output=True,
                          text=True)


def named_places(result):
    """The places ("path:line") a check's run named."""
    return {m.group('place') for m in PLACE.finditer(result.stdout)}


def output_of(result):
    return '\n--- the check wrote:\n%s%s' % (result.stdout, result.stderr)


class LineCases:
    CHECK = None
    CASES = {}
    CLEAN = {}

    def test_names_each_line_its_case_says_and_only_those(self):
        with tempfile.TemporaryDirectory() as root:
            write_files(root, {path: '\n'.join(text for text, _ in lines) + '\n'
                               for path, lines in self.CASES.items()})
            result = run_check(self.CHECK, root)
            named = named_places(result)
            # One readable line for each case the check got wrong: its place, what was due, the
            # line itself.
            wrong = []
            for path, lines in self.CASES.items():
                for number, (text, due) in enumerate(lines, 1):
                    place = '%s:%d' % (path, number)
                    if (place in named) != due:
                        wrong.append('%s: %s: %s' % (place, 'not named, though its case names it'
                                                     if due else 'named, though its case passes',
                                                     text.strip()))
            cased = {'%s:%d' % (path, n) for path, lines in self.CASES.items()
                     for n in range(1, len(lines) + 1)}
            wrong += ['%s: named, though no case lies there' % place
                      for place in sorted(named - cased)]
            if wrong:
                self.fail('\n'.join(wrong) + output_of(result))
            self.assertEqual(result.returncode, 1, output_of(result))

    def test_a_clean_tree_passes_and_an_empty_one_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(run_check(self.CHECK, root).returncode, 2)
            write_files(root, self.CLEAN)
            result = run_check(self.CHECK, root)
            self.assertEqual(result.returncode, 0, output_of(result))


def main():
    unittest.main()
