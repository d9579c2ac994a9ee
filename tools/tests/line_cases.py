"""What the source checks' tests share: a small tree written from cases of lines, each with
whether the check must name it, and the check run over it."""
import os
import subprocess
import sys


def write_cases(root, cases):
    """Writes each file of cases (path -> [(line, named)]) under root; answers the places
    ("path:line") the check must name."""
    expected = set()
    for path, lines in cases.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
            f.write('\n'.join(text for text, _ in lines) + '\n')
        expected |= {'%s:%d' % (path, n) for n, (_, named) in enumerate(lines, 1) if named}
    return expected


def run_check(check, root):
    return subprocess.run([sys.executable, check, root], capture_output=True, text=True)


def named_places(result):
    """The places ("path:line") a check's run named."""
    return {line.split(': ', 1)[0] for line in result.stdout.splitlines()}
