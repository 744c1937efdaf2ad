#!/usr/bin/env python3
"""Lists the outputs of several picture families at once, each family's "--list" in its own
process and all of them side by side, each into its own file (one PNG name a line). Configuring
calls it only for the families whose lists it has not kept yet.

    list_families.py OUT.txt=FAMILY.family.py...
"""
import concurrent.futures
import os
import subprocess
import sys


def listing(job):
    out, script = job
    run = subprocess.run([sys.executable, script, "--list"], capture_output=True, text=True)
    if run.returncode != 0:
        return "%s --list failed:\n%s" % (script, run.stderr)
    names = [line.strip() for line in run.stdout.splitlines() if line.strip()]
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write("".join(name + "\n" for name in names))
    os.replace(out + ".tmp", out)
    return ""


def main():
    jobs = [arg.split("=", 1) for arg in sys.argv[1:]]
    if not jobs or any(len(job) != 2 for job in jobs):
        sys.exit("usage: list_families.py OUT.txt=FAMILY.family.py...")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        failed = [message for message in pool.map(listing, jobs) if message]
    if failed:
        sys.exit("\n".join(failed))


if __name__ == "__main__":
    main()
