#!/usr/bin/env python3
"""Runs a picture family script into a scratch folder, then copies into OUTDIR only the SVGs whose
content changed, so that an edit to one member re-renders only that member's PNG."""
import os
import shutil
import subprocess
import sys
import tempfile


def listed_outputs(script):
    out = subprocess.run([sys.executable, script, "--list"], check=True, capture_output=True, text=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def copy_if_changed(src, dst):
    with open(src, "rb") as f:
        new = f.read()
    if os.path.exists(dst):
        with open(dst, "rb") as f:
            if f.read() == new:
                return
    tmp = dst + ".tmp"
    with open(tmp, "wb") as f:
        f.write(new)
    os.replace(tmp, dst)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: run_family.py FAMILY.py OUTDIR")
    script, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    wanted = listed_outputs(script)
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([sys.executable, script, scratch], check=True, stdout=subprocess.DEVNULL)
        for png in wanted:
            svg = png[:-4] + ".svg"
            src = os.path.join(scratch, svg)
            if not os.path.exists(src):
                sys.exit("%s: listed %s but did not write %s" % (script, png, svg))
            copy_if_changed(src, os.path.join(outdir, svg))


if __name__ == "__main__":
    main()
