"""What the source checks share: the C++ files of a checkout and their code without comments and
string literals."""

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
