#!/usr/bin/env python3
"""Reads what lumbatec-cli writes as CSV with Python's csv module, as a spreadsheet would.
export, in both encodings: one header of the workbook's English keys, one row per set,
every number readable, names intact (also one holding a comma). sweep: a curve whose row at
the set's own value holds what evaluate gives for the set."""
import argparse
import csv
import io
import json
import math
import pathlib
import subprocess
import sys
import tempfile

GROUPS = ["Mom", "MomP", "MomMVC", "MomTTM"]
JOINTS = ["Elbow", "ElbowL", "ElbowG", "Shoulder", "ShoulderL", "ShoulderG",
          "L5S1", "Hip", "Knee", "Ankle", "Head", "Total"]
RESULT_KEYS = ["Fc", "Fs", "Fm", "Fmab", "Fcnk", "Fmnk", "Frc", "ACGx", "ACGWy", "FcLim",
               "FmLim"] + [g + j for g in GROUPS for j in JOINTS]


def workbook_rows(pdt_bytes):
    lines = pdt_bytes.decode("cp932").split("\r\n")
    keys = lines[3].split(",")
    rows = list(csv.reader(line for line in lines[4:] if line))
    return keys, rows


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{args[0]} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def check_sweep(cli):
    rows = list(csv.reader(io.StringIO(run(cli, "sweep", "LoadWeight", "0", "50", "5",
                                           "--results", "Fc,Fm"), newline="")))
    assert rows[0] == ["LoadWeight", "Fc", "Fm"], rows[0]
    curve = [[float(cell) for cell in row] for row in rows[1:]]
    assert [row[0] for row in curve] == [5.0 * i for i in range(11)], curve
    assert all(a[1] < b[1] for a, b in zip(curve, curve[1:])), "Fc grows with the load"
    evaluated = json.loads(run(cli, "evaluate"))["results"]
    at_set = next(row for row in curve if row[0] == 25)  # the default set's load
    assert math.isclose(at_set[1], evaluated["Fc"], rel_tol=1e-14), (at_set, evaluated["Fc"])
    assert math.isclose(at_set[2], evaluated["Fm"], rel_tol=1e-14), (at_set, evaluated["Fm"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--workbook", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        # The sample workbook plus one set whose name holds a comma.
        source = pathlib.Path(args.workbook).read_bytes()
        lines = source.split(b"\r\n")
        first = lines[4]
        extra = '"箱,台車"'.encode("cp932") + first[first.index(b'",') + 1:]
        pdt = folder / "task.pdt"
        pdt.write_bytes(b"\r\n".join(lines[:-1] + [extra, b""]))
        keys, sets = workbook_rows(pdt.read_bytes())

        tables = []
        for encoding, codec in (("utf-8", "utf-8-sig"), ("cp932", "cp932")):
            out = folder / f"task-{encoding}.csv"
            done = subprocess.run([args.cli, "export", str(pdt), "-o", str(out),
                                   "--encoding", encoding], capture_output=True)
            if done.returncode != 0:
                sys.exit(f"export failed: {done.stderr.decode(errors='replace')}")
            with open(out, newline="", encoding=codec) as f:
                tables.append(list(csv.reader(f)))

        utf8, sjis = tables
        assert utf8 == sjis, "the two encodings hold different tables"
        header, rows = utf8[0], utf8[1:]
        assert header == keys + RESULT_KEYS, header
        assert len(rows) == len(sets), (len(rows), len(sets))
        for row, stored in zip(rows, sets):
            assert len(row) == len(header), row
            assert row[0] == stored[0], (row[0], stored[0])
            assert row[19] in ("R", "L"), row[19]
            numbers = [float(cell) for i, cell in enumerate(row) if i not in (0, 19) and cell]
            assert len(numbers) == len(header) - 2, row
            assert float(row[header.index("Fc")]) > 0, row
        assert rows[-1][0] == "箱,台車"
    check_sweep(args.cli)
    print(f"read {len(rows)} sets of {len(header)} columns in both encodings, and a sweep")


if __name__ == "__main__":
    main()
