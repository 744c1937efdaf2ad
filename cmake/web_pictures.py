#!/usr/bin/env python3
"""Re-encodes the resource folder's pictures for the web site as palette PNGs.

    web_pictures.py RESOURCE_DIR OUT_DIR [PNGQUANT]

Every PNG of RESOURCE_DIR gets a copy in OUT_DIR: 8-bit indexed with alpha (pngquant) where that
is smaller and keeps the picture's look, else the picture as it is. The web page downloads every
picture before it is shown, so bytes saved here are time saved there; the desktop keeps the
full-colour pictures, whose screenshots the native tests compare byte for byte.

A picture stays full colour when pngquant cannot reach MIN_QUALITY (smooth gradients, where a
palette would band) or when palette is not smaller, and when it is named in FULL_COLOUR.
A copy newer than its source is kept, so a build re-encodes only the pictures that changed.
"""

import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

MIN_QUALITY = 80  # pngquant's 0-100 scale; below it the picture keeps its full colours
# Pictures whose soft shading showed banding on screen in palette form.
FULL_COLOUR = set()
JOBS = 2  # the machine building the site is often shared


def encode(pngquant, source, target):
    """Writes the web copy of `source` to `target`; true when it is a palette picture."""
    temporary = target + ".part"
    if os.path.basename(source) not in FULL_COLOUR:
        done = subprocess.run([pngquant, f"--quality={MIN_QUALITY}-100", "--speed=3", "--strip",
                               "--skip-if-larger", "--force", "--output", temporary, "--", source],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # 98: not smaller, 99: below the quality; both keep the picture as it is.
        if done.returncode == 0:
            os.replace(temporary, target)
            return True
        if done.returncode not in (98, 99):
            raise OSError(f"pngquant failed on {source} (exit code {done.returncode})")
    shutil.copyfile(source, temporary)
    os.replace(temporary, target)
    return False


def convert(resource_dir, out_dir, pngquant="pngquant"):
    os.makedirs(out_dir, exist_ok=True)
    names = sorted(n for n in os.listdir(resource_dir) if n.lower().endswith(".png"))
    stale = []
    for name in names:
        source, target = os.path.join(resource_dir, name), os.path.join(out_dir, name)
        if not os.path.exists(target) or os.path.getmtime(target) < os.path.getmtime(source):
            stale.append((source, target))
    for name in set(os.listdir(out_dir)) - set(names):  # pictures the folder no longer has
        os.remove(os.path.join(out_dir, name))
    with ThreadPoolExecutor(JOBS) as pool:
        list(pool.map(lambda pair: encode(pngquant, *pair), stale))
    return len(stale)


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        count = convert(*argv[1:])
    except OSError as error:
        print(f"web_pictures: {error}", file=sys.stderr)
        return 1
    if count:
        print(f"web_pictures: {count} pictures encoded for the web")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
