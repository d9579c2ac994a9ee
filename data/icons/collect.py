#!/usr/bin/env python3
"""Copies the main window's pictures out of the Oxygen icon theme into data/icons/oxygen/.

The icon names are those of the tables in ledger/program/MainWindowIcons.cpp (the main window)
and ledger/books/VatItemsFrame.cpp (the VAT line buttons). Each picture is
written at the sizes the program shows it: 16 (menus), 48 (advanced tool bar) and 72 (simple
tool bar). A size the theme has is copied as it is; another is scaled down from the theme's next
larger picture; none is ever scaled up, so a picture the theme has only small is left out there.

  data/icons/collect.py [theme folder]    (default /usr/share/icons/oxygen/base, from the
                                           Debian package oxygen-icon-theme)
"""
import pathlib
import re
import shutil
import sys

from PIL import Image

SIZES = (16, 48, 72)
root = pathlib.Path(__file__).resolve().parents[2]
theme = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/icons/oxygen/base")
target = root / "data" / "icons" / "oxygen"
TABLES = ("ledger/program/MainWindowIcons.cpp", "ledger/books/VatItemsFrame.cpp")
names = set()
for table in TABLES:
    found = re.findall(r'\{u"\w+",\s*u"([a-z0-9.+_-]+)"\}', (root / table).read_text(encoding="utf-8"))
    if not found:
        sys.exit(f"no icon names found in {table}")
    names.update(found)
names = sorted(names)


def sources(name):
    """The theme's pictures of one icon by size, smallest first."""
    found = {}
    for folder in theme.iterdir():
        match = re.fullmatch(r"(\d+)x\1", folder.name)
        if match:
            for path in folder.glob(f"*/{name}.png"):
                found[int(match.group(1))] = path
    return sorted(found.items())


missing = []
for size in SIZES:
    out = target / str(size)
    out.mkdir(parents=True, exist_ok=True)
    for stale in out.glob("*.png"):
        if stale.stem not in names:
            stale.unlink()
    for name in names:
        larger = [(s, p) for s, p in sources(name) if s >= size]
        if not larger:
            missing.append(f"{name} at {size}")
            continue
        source_size, path = larger[0]
        if source_size == size:
            shutil.copyfile(path, out / f"{name}.png")
        else:
            picture = Image.open(path).convert("RGBA").resize((size, size), Image.LANCZOS)
            picture.save(out / f"{name}.png", optimize=True)
for line in missing:
    print("left out (the theme has it only smaller):", line)
