#!/usr/bin/env python3
"""Finishes the page that the link step left in SITE: its icons as PNG, its web app manifest,
the build named in the address of its script (which names it in its WebAssembly's), the service worker that
keeps exactly these files, and a gzip (and, where Python has brotli, a brotli) copy beside each
file for servers that send those as they are. The gzip copies are made with zopfli where it is
installed (Debian's zopfli: about 4% smaller than zlib's best, and still plain gzip).

    site.py SITE ICONS_DIR WEB_DIR

ICONS_DIR holds the raw pictures the icon tool painted (icon-SIZE.rgba, SIZE x SIZE RGBA)."""
import gzip
import hashlib
import json
import pathlib
import shutil
import struct
import subprocess
import sys
import zlib

try:
    import brotli
except ImportError:
    brotli = None

# The sizes phones ask for: 192 for the home screen (and the tab, and Apple's phones, which
# scale it), 512 for the splash screen and the install prompt.
ICON_SIZES = (192, 512)
# PNG is compressed already: a gzip copy of it would be no smaller.
COMPRESSED = ('.html', '.js', '.wasm', '.webmanifest')


def png(width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
    # The icon is opaque from corner to corner: it goes without its alpha channel. Its soft
    # painting leaves little for PNG's row filters, so every row goes unfiltered.
    opaque = all(rgba[i] == 255 for i in range(3, len(rgba), 4))
    channels = 3 if opaque else 4
    pixels = bytes(b for i, b in enumerate(rgba) if i % 4 != 3) if opaque else rgba
    stride = width * channels
    rows = b''.join(b'\x00' + pixels[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack('>IIBBBBB', width, height, 8, 2 if opaque else 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def write_icons(site, icons):
    for size in ICON_SIZES:
        raw = (icons / f'icon-{size}.rgba').read_bytes()
        if len(raw) != size * size * 4:
            sys.exit(f'site.py: icon-{size}.rgba is not a {size} x {size} picture')
        (site / f'icon-{size}.png').write_bytes(png(size, size, raw))


def write_manifest(site, web):
    manifest = json.loads((web / 'manifest.json').read_text())
    manifest['icons'] = [
        {'src': f'icon-{size}.png', 'sizes': f'{size}x{size}', 'type': 'image/png', 'purpose': 'any maskable'}
        for size in ICON_SIZES]
    (site / 'manifest.webmanifest').write_text(json.dumps(manifest, indent=1) + '\n')


def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def name_the_build(site):
    """The build is named by its script and its WebAssembly; the page asks for both by it."""
    build = hashlib.sha256((site / 'index.js').read_bytes() + (site / 'index.wasm').read_bytes()).hexdigest()[:16]
    page = site / 'index.html'
    text = page.read_text()
    script = 'src="index.js"'
    if script not in text:
        sys.exit('site.py: index.html does not load index.js')
    page.write_text(text.replace(script, f'src="index.js?build={build}"'))
    return build


def write_worker(site, web, build):
    kept = ['index.html', 'index.js', 'index.wasm', 'manifest.webmanifest'] + [f'icon-{s}.png' for s in ICON_SIZES]
    # Each file by the address the page asks for it by, so that the worker's copy is what the
    # browser just downloaded (its cache answers "not modified") rather than a second download.
    address = {'index.html': './', 'index.js': f'index.js?build={build}', 'index.wasm': f'index.wasm?build={build}'}
    files = {name: {'address': address.get(name, name), 'digest': digest(site / name)} for name in kept}
    text = (web / 'sw.js').read_text().replace('@BUILD@', build).replace('@FILES@', json.dumps(files, indent=1))
    (site / 'sw.js').write_text(text)


def gzipped(path, data):
    # No time stamp inside: the same build gives the same bytes.
    if shutil.which('zopfli'):
        return subprocess.run(['zopfli', '-c', str(path)], check=True, capture_output=True).stdout
    return gzip.compress(data, 9, mtime=0)


def write_compressed(site):
    for path in sorted(site.iterdir()):
        if path.suffix not in COMPRESSED:
            continue
        data = path.read_bytes()
        path.with_name(path.name + '.gz').write_bytes(gzipped(path, data))
        if brotli:
            path.with_name(path.name + '.br').write_bytes(brotli.compress(data, quality=11))


def main():
    site, icons, web = (pathlib.Path(a) for a in sys.argv[1:4])
    for stale in list(site.glob('*.gz')) + list(site.glob('*.br')) + list(site.glob('icon-*.png')):
        stale.unlink()
    write_icons(site, icons)
    write_manifest(site, web)
    build = name_the_build(site)
    write_worker(site, web, build)
    write_compressed(site)
    print(f'site.py: build {build}')


if __name__ == '__main__':
    main()
