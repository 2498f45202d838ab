#!/usr/bin/env python3
"""Every character the game may draw, for cutting its fonts down to them: printable ASCII
(numbers, names and every label are made of it) and each other character in the game's
sources, where all of its texts are written.

    font-characters.py SOURCE_DIR OUT_FILE"""
import pathlib
import sys

source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
characters = {chr(c) for c in range(0x20, 0x7F)}
for path in sorted(source.rglob('*')):
    if path.suffix in ('.cpp', '.h'):
        characters.update(c for c in path.read_text(encoding='utf-8') if c.isprintable() and c != '\x7f')
text = ''.join(sorted(characters))
if not out.exists() or out.read_text(encoding='utf-8') != text:
    out.write_text(text, encoding='utf-8')
