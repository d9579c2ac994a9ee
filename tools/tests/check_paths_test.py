#!/usr/bin/env python3
"""tools/check_paths.py over a small tree: each line of each case is found or passed as it says."""
import unittest

from line_cases import LineCases, main

# file -> its lines, each with whether the check must name it. "OUT" lines leave the checkout.
CASES = {
    'a/b/CMakeLists.txt': [
        ('set(S ${PROJECT_SOURCE_DIR}/../shared/schemas)', True),
        ('set(S ${CMAKE_SOURCE_DIR}/schemas)', False),
        ('set(D ${CMAKE_CURRENT_SOURCE_DIR}/../../tools)', False),
        ('set(D ${CMAKE_CURRENT_SOURCE_DIR}/../../../shared)', True),
        ('add_subdirectory(../../../shared/x)', True),
        ('add_subdirectory(../c)', False),
        ('set(F /usr/share/fonts/truetype/x.ttf)', False),
        ('set(W /work/shared/schemas)', True),
        ('# ${PROJECT_SOURCE_DIR}/../in/a/comment', False),
    ],
    'scripts/run.sh': [
        ('root=$(cd "$(dirname "$0")/.." && pwd)', False),
        ('cat "$root/schemas/SOURCES.md"', False),
        ('cat "$root/../shared/schemas/SOURCES.md"', True),
        ('ls "$(dirname "$0")/../../shared"', True),
        ('ls /tmp/x /proc/self/exe /var/run/vsftpd', False),
        ('cd ~/lg', True),
    ],
    'tools/gen.py': [
        ('import os', False),
        ('ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))', False),
        ("GOOD = os.path.join(ROOT, 'schemas', 'jpk')", False),
        ("BAD = os.path.join(ROOT, '..', 'shared',", True),
        ("                   'schemas')", False),
        ('from pathlib import Path', False),
        ("UP = Path(__file__).resolve().parents[1] / '..' / 'shared'", True),
    ],
    'tests/peers/peer.py': [
        ("SCHEMAS = '/home/me/schemas'", True),
        ("PYTHON = '/usr/bin/python3'", False),
        ("ROUTE = '/v2/sessions/online'", False),
    ],
    'm/tests/Thing_test.cpp': [
        ('const char* a = LG_SCHEMAS_DIR "/../../shared/x.xsd";', True),
        ('const char* b = LG_TEST_DATA "/../golden.txt";', False),
        ('const char* c = "/home/u/demo.cer"; // made up, not read', False),
    ],
    'fuzz/corpus/names/seed': [('../../../../etc/passwd', False)],
    'docs/notes.md': [('../shared/schemas', False)],
    # Leftovers of a merge or an editor: such a file is named at its first line, whatever it holds.
    'frameworks/windows/tests/WindowBases_test.cpp.orig': [('#include "WindowBases.h"', True),
                                                           ('int a;', False)],
    'm/Thing.cpp.rej': [('@@ -1,3 +1,4 @@', True)],
    'm/settings.ini.bak': [('[a]', True)],
    'scripts/run.sh~': [('echo hi', True)],
    'm/.Thing.cpp.swp': [('b0VIM 9.0', True)],
    'm/origin.cpp': [('int origin;', False)],
    'm/backup.h': [('int bak;', False)],
    # A merge conflict's markers, wherever the file lies; a seed is data.
    'm/Merged.cpp': [
        ('int a;', False),
        ('<<<<<<< HEAD', True),
        ('int b;', False),
        ('=======', False),
        ('int c;', False),
        ('>>>>>>> h-branch', True),
        ('<<<<<<<< eight marks', False),
        ('  <<<<<<< indented', False),
        ('>>>>>>>', True),
    ],
    'fuzz/corpus/mime/seed': [('<<<<<<< HEAD', False)],
}


class CheckPaths(LineCases, unittest.TestCase):
    CHECK = 'check_paths.py'
    CASES = CASES
    CLEAN = {'CMakeLists.txt': 'set(S ${CMAKE_SOURCE_DIR}/schemas)\n'}


if __name__ == '__main__':
    main()
