#!/usr/bin/env python3
"""Fails when a build file, script, test, fake peer or benchmark names a path outside the checkout,
or when the tree holds what a merge or an editor left behind.

    tools/check_paths.py [folder]

A clone holds everything its build, tests and benchmarks read, so a path that climbs out of the
checkout (a sibling folder such as "../shared") or names a place of one machine ("/work/...",
"/home/...") works only where it was written. Two rules:
- Escapes: a path built on the checkout's own folders that climbs above the checkout's root. The
  anchors known are CMake's source-folder variables (and relative paths in CMake files), a shell
  script's own folder ("$(dirname "$0")") with the variables set from it, and a Python file's
  folder (os.path.dirname(...__file__...) or Path(__file__)) with the names set from it.
- Places of a machine: absolute paths under the folders where checkouts and people's files lie
  (/work, /home, /root, /mnt, /srv, /media, /Users, /builds, /workspace) or under "~/". System
  paths (/usr, /etc, /tmp, /proc, /dev, /var, /run, /opt ...) are what every machine has.
Leftovers, in any file of the tree: a file named as a merge, a patch or an editor leaves one
(*.orig, *.rej, *.bak, *~, *.swp, *.swo), and a line of a merge conflict's markers ("<<<<<<< ",
">>>>>>> " at the start of a line) in a text file (not a fuzz seed nor an official schema).
The folder (default: the checkout of this file) is read through "git ls-files" when it is a git
checkout, else whole. Exit code 1 and one line a finding; 2 when no file was checked at all.
"""
import os
import posixpath
import re
import subprocess
import sys

MACHINE_ROOTS = ('work', 'home', 'root', 'mnt', 'srv', 'media', 'Users', 'builds', 'workspace')
MACHINE_PATH = re.compile(r'(?<![\w.:/$}~-])(?:/(?:%s)(?=[/"\'\s)]|$)|~/)' % '|'.join(MACHINE_ROOTS))

CMAKE_ROOT_VARS = ('CMAKE_SOURCE_DIR', 'PROJECT_SOURCE_DIR', 'ledgerline_SOURCE_DIR')
CMAKE_HERE_VARS = ('CMAKE_CURRENT_SOURCE_DIR', 'CMAKE_CURRENT_LIST_DIR')
CMAKE_ANCHOR = re.compile(r'\$\{(%s)\}((?:/[^\s")}]*)?)' % '|'.join(CMAKE_ROOT_VARS + CMAKE_HERE_VARS))
# A relative path in a CMake file starts at the file's folder.
CMAKE_RELATIVE = re.compile(r'(?<![\w}/.$-])(\.\.(?:/[^\s")}]*)?)(?=[\s")]|$)')

SHELL_SELF = re.compile(r'\$\(dirname "?\$(?:0|\{BASH_SOURCE\[0\]\}|BASH_SOURCE)"?\)')
SHELL_ASSIGN = re.compile(r'^\s*(?:local\s+|export\s+|readonly\s+)?(\w+)=(.*)$')
SHELL_VAR = re.compile(r'\$\{?(\w+)\}?((?:/[^\s"\';)&|]*)?)')

PY_FILE_DIR = re.compile(r'((?:os\.path\.dirname\(\s*)+)(?:os\.path\.(?:abspath|realpath)\()?\s*__file__')
PY_PATHLIB = re.compile(r'Path\(__file__\)(?:\.(?:resolve|absolute)\(\))?((?:\.parent)*)(?:\.parents\[(\d+)\])?')
PY_PATHLIB_JOIN = re.compile(PY_PATHLIB.pattern + r'((?:\s*/\s*[\'"][^\'"]*[\'"])+)')
PY_ASSIGN = re.compile(r'^\s*([A-Za-z_]\w*)\s*=\s*(.+)$')
PY_JOIN = re.compile(r'os\.path\.join\(\s*([A-Za-z_]\w*)\s*,([^)]*)\)')
PY_SLASH = re.compile(r'\b([A-Za-z_]\w*)((?:\s*/\s*[\'"][^\'"]*[\'"])+)')

SOURCE_SUFFIXES = ('.cpp', '.h', '.py', '.sh', '.cmake', '.txt', '.json', '.ini', '.conf')

# Names a merge (.orig), a refused patch hunk (.rej) or an editor (.bak, ~, vim's swap files)
# gives the copies it leaves beside a file: never a file of the tree.
LEFTOVER_NAME = re.compile(r'(?:\.(?:orig|rej|bak|swp|swo)|~)$')
CONFLICT_MARKER = re.compile(r'^(?:<{7}|>{7})(?: |$)')


def escapes(start, rel):
    """True when rel, followed from start (a folder relative to the root, '' the root), leaves."""
    depth = [p for p in start.split('/') if p]
    for part in rel.split('/'):
        if part in ('', '.'):
            continue
        if part == '..':
            if not depth:
                return True
            depth.pop()
        elif part.startswith('$'):
            return False  # a variable: where it leads is unknown here
        else:
            depth.append(part)
    return False


def checked(path):
    """Build files, scripts, tests, fake peers, benchmarks and fuzz targets (not their seeds)."""
    name = posixpath.basename(path)
    if data_file(path):
        return False
    if path in ('tools/check_paths.py', 'tools/tests/check_paths_test.py'):
        return False  # they spell the paths this check refuses
    if name == 'CMakeLists.txt' or name.endswith(('.cmake', '.sh', '.py')):
        return True
    if path.startswith(('scripts/', 'tools/', 'bench/', 'fuzz/', 'tests/', '.ci/')):
        return True
    return '/tests/' in '/' + path and name.endswith(SOURCE_SUFFIXES)


def cmake_findings(folder, text):
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split('#', 1)[0]
        for match in CMAKE_ANCHOR.finditer(code):
            start = '' if match.group(1) in CMAKE_ROOT_VARS else folder
            if escapes(start, match.group(2)):
                yield number, match.group(0)
        for match in CMAKE_RELATIVE.finditer(code):
            if escapes(folder, match.group(1)):
                yield number, match.group(1)


def shell_findings(folder, text):
    known = {}  # variables that hold a folder of the checkout, relative to its root
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split(' #', 1)[0] if not line.lstrip().startswith('#') else ''
        resolved = SHELL_SELF.sub('$__self__', code)
        values = dict(known, __self__=folder)
        for match in SHELL_VAR.finditer(resolved):
            if match.group(1) in values and escapes(values[match.group(1)], match.group(2)):
                yield number, match.group(0).replace('$__self__', '$(dirname "$0")')
        assign = SHELL_ASSIGN.match(resolved)
        if assign:
            use = SHELL_VAR.search(assign.group(2))
            if use and use.group(1) in values and not escapes(values[use.group(1)], use.group(2)):
                known[assign.group(1)] = posixpath.normpath(
                    posixpath.join(values[use.group(1)] or '.', use.group(2).lstrip('/') or '.'))
                if known[assign.group(1)] == '.':
                    known[assign.group(1)] = ''
            else:
                known.pop(assign.group(1), None)


def py_literal_parts(args):
    return [p for p in re.findall(r'[\'"]([^\'"]*)[\'"]', args)]


def py_anchor(expr, folder, known):
    """The folder (relative to the root) expr names, when it is built on the file's own."""
    match = PY_FILE_DIR.search(expr)
    if match:
        levels = match.group(1).count('dirname') - 1
        return climb(folder, levels)
    match = PY_PATHLIB.search(expr)
    if match:
        return climb(folder, pathlib_levels(match))
    name = re.fullmatch(r'\s*([A-Za-z_]\w*)\s*', expr)
    if name and name.group(1) in known:
        return known[name.group(1)]
    return None


def pathlib_levels(match):
    """How far above the file's folder a Path(__file__) chain ends (parents[0] is the folder)."""
    parents = match.group(1).count('.parent')
    return parents + int(match.group(2)) if match.group(2) else max(parents - 1, 0)


def climb(folder, levels):
    parts = [p for p in folder.split('/') if p]
    if levels > len(parts):
        return None  # already outside: reported where it is used
    return '/'.join(parts[:len(parts) - levels])


def logical_lines(text):
    """Python statements as one line each (a bracket left open continues it), with their number."""
    pending, first, depth = '', 0, 0
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split('#', 1)[0]
        if not pending:
            first = number
        pending += ' ' + code.strip() if pending else code
        depth += sum(code.count(c) for c in '([{') - sum(code.count(c) for c in ')]}')
        if depth <= 0:
            yield first, pending
            pending, depth = '', 0
    if pending:
        yield first, pending


def python_findings(folder, text):
    known = {}
    for number, code in logical_lines(text):
        for match in PY_JOIN.finditer(code):
            base = known.get(match.group(1))
            if base is not None and escapes(base, '/'.join(py_literal_parts(match.group(2)))):
                yield number, match.group(0)
        for match in PY_SLASH.finditer(code):
            base = known.get(match.group(1))
            if base is not None and escapes(base, '/'.join(py_literal_parts(match.group(2)))):
                yield number, match.group(0)
        for match in PY_PATHLIB_JOIN.finditer(code):
            base = climb(folder, pathlib_levels(match))
            if base is None or escapes(base, '/'.join(py_literal_parts(match.group(3)))):
                yield number, match.group(0)
        file_dir = PY_FILE_DIR.search(code)
        if file_dir and file_dir.group(1).count('dirname') - 1 > len([p for p in folder.split('/') if p]):
            yield number, file_dir.group(0)
        assign = PY_ASSIGN.match(code)
        if assign:
            target = py_anchor(assign.group(2), folder, known)
            if target is None:
                join = PY_JOIN.search(assign.group(2))
                if join and join.group(1) in known:
                    rel = '/'.join(py_literal_parts(join.group(2)))
                    if not escapes(known[join.group(1)], rel):
                        target = posixpath.normpath(posixpath.join(known[join.group(1)] or '.', rel))
                        target = '' if target == '.' else target
            if target is not None:
                known[assign.group(1)] = target
            else:
                known.pop(assign.group(1), None)


def machine_findings(text, existing_only):
    for number, line in enumerate(text.splitlines(), 1):
        for match in MACHINE_PATH.finditer(line):
            path = re.split(r'[\s"\')]', line[match.start():])[0]
            if not existing_only or os.path.exists(path):
                yield number, path[:80]


# What the tests' compile definitions name (see the CMake files), relative to the root; the test
# data folder is the one beside the test.
CPP_ANCHORS = {'LG_SOURCE_DIR': '', 'LG_SCHEMAS_DIR': 'schemas',
               'LG_FA3_EXAMPLES_DIR': 'schemas/fa3/mf-examples', 'LG_PEERS_DIR': 'tests/peers'}
CPP_ANCHOR = re.compile(r'\b(LG_[A-Z0-9_]+)\s*(?:"([^"]*)"|u"([^"]*)"_s)')


def cpp_findings(path, text):
    head, sep, _ = ('/' + path).rpartition('/tests/')
    anchors = dict(CPP_ANCHORS)
    if sep:
        anchors['LG_TEST_DATA'] = (head + '/tests/data').lstrip('/')
    for number, line in enumerate(text.splitlines(), 1):
        for match in CPP_ANCHOR.finditer(line):
            rel = match.group(2) if match.group(2) is not None else match.group(3)
            if match.group(1) in anchors and escapes(anchors[match.group(1)], rel):
                yield number, match.group(0)


def leftover_name(path):
    return bool(LEFTOVER_NAME.search(posixpath.basename(path)))


def data_file(path):
    """Fuzz seeds and official schemas: data that may hold any line."""
    return path.startswith('schemas/') or '/corpus/' in '/' + path


def conflict_findings(text):
    for number, line in enumerate(text.splitlines(), 1):
        if CONFLICT_MARKER.match(line):
            yield number, line[:80]


def findings(path, text):
    folder = posixpath.dirname(path)
    name = posixpath.basename(path)
    # In C++ sources made-up paths are test data (a dialog's answer, a path to take apart): one
    # counts only when it is there on this machine, that is, when it is read.
    cpp = name.endswith(('.cpp', '.h'))
    found = list(machine_findings(text, existing_only=cpp))
    if cpp:
        found += cpp_findings(path, text)
    elif name == 'CMakeLists.txt' or name.endswith('.cmake'):
        found += cmake_findings(folder, text)
    elif name.endswith('.sh') or text.startswith(('#!/bin/sh', '#!/usr/bin/env bash', '#!/bin/bash')):
        found += shell_findings(folder, text)
    elif name.endswith('.py') or text.startswith('#!/usr/bin/env python3'):
        found += python_findings(folder, text)
    return sorted(set(found))


def files_of(root):
    try:
        listed = subprocess.run(['git', '-C', root, 'ls-files', '-z'], check=True,
                                capture_output=True).stdout.decode().split('\0')
        top = subprocess.run(['git', '-C', root, 'rev-parse', '--show-toplevel'], check=True,
                             capture_output=True, text=True).stdout.strip()
        if os.path.realpath(top) == os.path.realpath(root):
            return [f for f in listed if f]
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for folder, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if d != '.git']
        found += [os.path.relpath(os.path.join(folder, n), root).replace(os.sep, '/') for n in names]
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    count = 0
    bad = 0
    leftovers = 0
    for path in sorted(files_of(root)):
        if leftover_name(path):
            print('%s:1: a leftover of a merge or an editor: remove it (git rm)' % path)
            leftovers += 1
        if data_file(path):
            continue
        try:
            with open(os.path.join(root, path), encoding='utf-8') as f:
                text = f.read()
        except (UnicodeDecodeError, IsADirectoryError, FileNotFoundError):
            continue
        for number, what in conflict_findings(text):
            print('%s:%d: a merge conflict\'s marker: %s' % (path, number, what))
            leftovers += 1
        if not checked(path):
            continue
        count += 1
        for number, what in findings(path, text):
            print('%s:%d: names a path outside the checkout: %s' % (path, number, what))
            bad += 1
    if count == 0:
        print('check_paths: no file to check under %s' % root)
        return 2
    print('check_paths: %d files, %d paths outside the checkout, %d leftovers'
          % (count, bad, leftovers))
    return 1 if bad or leftovers else 0


if __name__ == '__main__':
    sys.exit(main())
