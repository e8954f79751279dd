#!/usr/bin/env python3
"""Saves what `lumbatec-cli` computes on random sets, to prove a change exact.

Writes into OUT (a folder): sets.pdt, a workbook of the random sets of
compare_with_cli.py (seeded); evaluate.jsonl, `evaluate` of every set one by
one with its own options; workbook.jsonl, `evaluate` of the whole workbook;
recalc.pdt, the workbook after `recalc`.  Run it before and after a change
that must keep every result bit for bit, then compare the two folders:

    snapshot_cli.py --cli OLD/lumbatec-cli --out /tmp/before
    snapshot_cli.py --cli NEW/lumbatec-cli --out /tmp/after
    diff -r /tmp/before /tmp/after

The CLI writes numbers with 17 significant digits, so equal files mean equal
doubles.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare_with_cli  # noqa: E402
import reference_model  # noqa: E402

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                      "data", "sample.pdt")


def workbook_bytes(sets):
    """A layout 2.5 workbook of the sets, without results, in code page 932."""
    with open(HEADER, "rb") as f:
        header = f.read().split(b"\r\n")[:4]
    lines = list(header)
    for number, stored in enumerate(sets, 1):
        full = dict(reference_model.DEFAULT_SET)
        full.update(stored)
        fields = ['"set %d"' % number]
        fields += [repr(full[k]) for k in reference_model.STORED_KEYS]
        fields += ["R"] + ["0"] * 12
        lines.append(",".join(fields).encode("ascii"))
    return b"\r\n".join(lines) + b"\r\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=20240611)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    cases = list(compare_with_cli.FIXED_CASES)
    cases += [compare_with_cli.random_case(rng) for _ in range(args.count)]
    os.makedirs(args.out, exist_ok=True)

    with open(os.path.join(args.out, "evaluate.jsonl"), "w") as out:
        for stored, opts in cases:
            _, stdout, stderr, _ = compare_with_cli.run_cli(args.cli, stored, opts)
            out.write(stdout.rstrip("\n") + stderr.rstrip("\n") + "\n")

    workbook = os.path.join(args.out, "sets.pdt")
    with open(workbook, "wb") as f:
        f.write(workbook_bytes([stored for stored, _ in cases]))
    with open(os.path.join(args.out, "workbook.jsonl"), "w") as out:
        subprocess.run([args.cli, "evaluate", workbook], stdout=out, check=False)
    recalc = os.path.join(args.out, "recalc.pdt")
    shutil.copyfile(workbook, recalc)
    subprocess.run([args.cli, "recalc", recalc], check=True)
    for leftover in (recalc + ".bak", recalc[:-4] + ".bak"):
        if os.path.exists(leftover):
            os.remove(leftover)
    return 0


if __name__ == "__main__":
    sys.exit(main())
