"""What the source checks share: the C++ files of a checkout, their code without comments and
string literals, and the brackets that match in it."""

import os
import re
import subprocess

COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"')


def files(root, wanted):
    """The files under root that wanted takes (a path relative to root, with '/'), sorted: those
    git tracks in a checkout, else every file outside hidden and build folders."""
    try:
        listed = subprocess.run(['git', '-C', root, 'ls-files', '-z'], capture_output=True,
                                check=True).stdout.decode('utf-8').split('\0')
        if os.path.exists(os.path.join(root, '.git')):
            return sorted(p for p in listed if p and wanted(p))
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith(('.', 'build'))]
        for name in filenames:
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')
            if wanted(rel):
                found.append(rel)
    return sorted(found)


def blanked(text):
    """The text with comments and string literals blanked out, line breaks kept, so that a
    finding's line is the line of the source."""
    def blank(match):
        return re.sub(r'[^\n]', ' ', match.group(0))
    text = COMMENT.sub(blank, text)
    return LITERAL.sub(lambda m: '"' + ' ' * (len(m.group(0)) - 2) + '"', text)


BRACKETS = {'(': ')', '[': ']', '{': '}'}
OPENERS = {close: open_ for open_, close in BRACKETS.items()}


def closing(code, opening):
    """The offset of the bracket that closes the one at opening ('(', '[' or '{'; brackets of
    other kinds are not counted), or len(code) when none does. Run it over blanked code: a
    bracket in a comment or a literal would count."""
    open_, close = code[opening], BRACKETS[code[opening]]
    depth = 0
    for i in range(opening, len(code)):
        if code[i] == open_:
            depth += 1
        elif code[i] == close:
            depth -= 1
            if depth == 0:
                return i
    return len(code)


def after(code, opening):
    """The offset just past the bracket that closes the one at opening, or len(code)."""
    return min(closing(code, opening) + 1, len(code))


def inside(code, opening):
    """The text between the bracket at opening and the one that closes it (to the end when none
    does)."""
    return code[opening + 1:closing(code, opening)]


def opener(code, closed):
    """The offset of the bracket that the one at closed (')', ']' or '}') closes, or -1."""
    open_, close = OPENERS[code[closed]], code[closed]
    depth = 0
    for i in range(closed, -1, -1):
        if code[i] == close:
            depth += 1
        elif code[i] == open_:
            depth -= 1
            if depth == 0:
                return i
    return -1


def marked_lines(path, source, marker, findings):
    """The lines a marker ("<marker>: <why>" in a comment) covers: the line it ends, or the line
    below when it stands alone; a marker without a reason is a finding itself."""
    pattern = re.compile(re.escape(marker) + r':(?P<why>[^\n]*)')
    marked = set()
    for number, line in enumerate(source.split('\n'), 1):
        m = pattern.search(line)
        if not m:
            continue
        if not m.group('why').strip(' .'):
            findings.append((path, number, 'an %s marker must say why' % marker))
            continue
        own = line[:m.start()].split('//')[0].strip()
        marked.add(number if own else number + 1)
    return marked


def run(name, wanted, check_file, argv):
    """A check's run over the folder argv names (default: the checkout of the tools): each file
    wanted takes through check_file(path, source), which gives (path, line, what) findings; one
    line a finding, exit code 1 when any, 2 when no file was checked at all."""
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    paths = files(root, wanted)
    if not paths:
        print('%s: no file to check under %s' % (name, root))
        return 2
    findings = []
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            findings += check_file(path, f.read())
    for path, line, what in sorted(set(findings)):
        print('%s:%d: %s' % (path, line, what))
    return 1 if findings else 0
