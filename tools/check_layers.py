#!/usr/bin/env python3
"""Fails when a folder includes a header from, or links a target of, a folder above it.

The floors are listed bottom up in tools/layers.txt; a folder may use its own files and those of
the floors before it. Tests of a folder count as the folder. bench/, fuzz/ and tests/ stand above
everything. Prints each offending include or link and exits 1; a source folder missing from the
list is an error too, so a new folder gets its place when it is made.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOP = ('bench', 'fuzz', 'tests', 'tools', 'build', 'scripts', 'data', 'cmake', '.git', '.ci')


def floors():
    order = []
    with open(os.path.join(ROOT, 'tools', 'layers.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                order.append(line)
    return {folder: i for i, folder in enumerate(order)}


def owner(rel, rank):
    """The listed folder a file belongs to: the longest listed prefix of its folder."""
    parts = os.path.dirname(rel).split('/')
    if 'tests' in parts:
        parts = parts[:parts.index('tests')]
    while parts:
        folder = '/'.join(parts)
        if folder in rank:
            return folder
        parts.pop()
    return None


def source_files():
    for dirpath, dirnames, filenames in os.walk(ROOT):
        rel_dir = os.path.relpath(dirpath, ROOT)
        if rel_dir == '.':
            dirnames[:] = [d for d in dirnames if d not in TOP and not d.startswith('build')]
            continue
        for name in filenames:
            yield os.path.join(rel_dir, name)


def main():
    rank = floors()
    files = [f for f in source_files()]
    by_name = {}
    problems = []
    for rel in files:
        if rel.endswith(('.h', '.cpp')):
            by_name.setdefault(os.path.basename(rel), []).append(rel)
    unlisted = set()
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    for rel in files:
        if not rel.endswith(('.h', '.cpp')):
            continue
        here = owner(rel, rank)
        if here is None:
            unlisted.add(os.path.dirname(rel))
            continue
        with open(os.path.join(ROOT, rel), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = include.match(line)
                if not m:
                    continue
                candidates = by_name.get(os.path.basename(m.group(1)), [])
                targets = [owner(c, rank) for c in candidates]
                targets = [t for t in targets if t is not None]
                if targets and not any(rank[t] <= rank[here] for t in targets):
                    problems.append(f'{rel}:{number}: includes {m.group(1)} from {targets[0]}, '
                                    f'above {here}')
    # Targets: the folder of the CMake file that makes them, and what they link.
    made = {}
    links = []
    cmake_files = [f for f in files if f.endswith(('CMakeLists.txt', '.cmake'))]
    maker = re.compile(r'\b(add_library|add_executable|lg_add_test|lg_add_testing_library|'
                       r'lg_add_module|lg_add_benchmark|lg_add_fuzzer)\(\s*([\w-]+)')
    linker = re.compile(r'\btarget_link_libraries\(\s*([\w-]+)([^)]*)\)', re.S)
    libs = re.compile(r'\b(?:lg_add_test|lg_add_testing_library|lg_add_benchmark|lg_add_fuzzer)'
                      r'\(\s*([\w-]+)[^)]*?\bLIBS\b([^)]*)\)', re.S)
    for rel in cmake_files:
        folder = os.path.dirname(rel)
        here = folder if folder in rank else owner(rel, rank)
        if here is None:
            continue
        with open(os.path.join(ROOT, rel), encoding='utf-8') as f:
            text = re.sub(r'#[^\n]*', '', f.read())
        for kind, name in maker.findall(text):
            prefix = {'lg_add_benchmark': 'bench_', 'lg_add_fuzzer': 'fuzz_'}.get(kind, '')
            made[prefix + name] = here
        for name, rest in linker.findall(text):
            links.append((rel, name, rest.split()))
        for name, rest in libs.findall(text):
            links.append((rel, name, rest.split()))
    for rel, name, deps in links:
        here = made.get(name) or made.get('bench_' + name) or made.get('fuzz_' + name)
        if here is None:
            continue
        for dep in deps:
            there = made.get(dep)
            if there is not None and rank[there] > rank[here]:
                problems.append(f'{rel}: {name} links {dep} from {there}, above {here}')
    for folder in sorted(unlisted):
        problems.append(f'{folder}: not in tools/layers.txt (give the folder its floor there)')
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
