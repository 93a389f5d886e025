#!/usr/bin/env python3
"""Checks that the committed content is what its generators write.

Runs every tools/*_content.py into a temporary folder (twice, under different hash
seeds, so output that depends on set order shows up) and compares each file it
writes byte for byte with content/. The table "Which files are generated" in
content/README.md must name the generator of each generated file, and every other
JSON file under content/ as written by hand. Prints one line per fault; exit status 1
when there is any.
"""
import fnmatch
import os
import pathlib
import re
import subprocess
import sys
import tempfile

TOOLS = pathlib.Path(__file__).resolve().parent
CONTENT = TOOLS.parent / "content"
BY_HAND = "by hand"


def readme_rows():
    """(pattern, writer) for each file pattern of the README's table; writer is a
    generator's path or BY_HAND."""
    rows = []
    for line in (CONTENT / "README.md").read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 2 or not cells[0].startswith("`"):
            continue
        writer = cells[1].strip("`")
        if writer != BY_HAND and not writer.startswith("tools/"):
            continue
        rows += [(p, writer) for p in re.findall(r"`([^`]+)`", cells[0])]
    return rows


def writer_of(rel, rows):
    for pattern, writer in rows:
        if fnmatch.fnmatchcase(rel, pattern):
            return writer
    return None


def generate(generator, out, seed):
    env = dict(os.environ, PYTHONHASHSEED=str(seed))
    run = subprocess.run([sys.executable, str(generator), "--out", str(out)], env=env,
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"{generator.name} failed: {run.stderr.strip()}")
    return {p.relative_to(out).as_posix(): p.read_bytes()
            for p in sorted(out.rglob("*")) if p.is_file()}


def check():
    faults = []
    rows = readme_rows()
    generated = {}
    with tempfile.TemporaryDirectory() as tmp:
        for generator in sorted(TOOLS.glob("*_content.py")):
            name = f"tools/{generator.name}"
            runs = [generate(generator, pathlib.Path(tmp) / f"{generator.stem}.{seed}", seed)
                    for seed in (0, 1)]
            if runs[0] != runs[1]:
                faults.append(f"{name} writes different files from one run to the next")
            for rel, data in runs[0].items():
                generated[rel] = name
                committed = CONTENT / rel
                if not committed.is_file():
                    faults.append(f"content/{rel}: written by {name} but not committed")
                elif committed.read_bytes() != data:
                    faults.append(f"content/{rel}: differs from what {name} writes; re-run it")
                if writer_of(rel, rows) != name:
                    faults.append(f"content/README.md: content/{rel} is written by {name}")
    for path in sorted(CONTENT.rglob("*.json")):
        rel = path.relative_to(CONTENT).as_posix()
        writer = writer_of(rel, rows)
        if rel in generated:
            continue
        if writer is None:
            faults.append(f"content/README.md: content/{rel} is not in the table of "
                          "generated and hand-written files")
        elif writer != BY_HAND:
            faults.append(f"content/{rel}: {writer} no longer writes it; remove it")
    return faults


def main():
    try:
        faults = check()
    except RuntimeError as error:
        faults = [str(error)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
