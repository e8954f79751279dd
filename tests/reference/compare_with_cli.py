#!/usr/bin/env python3
"""Checks `lumbatec-cli evaluate` against the independent Python model.

Generates random parameter sets (seeded), evaluates each with the CLI and
with reference_model.py, and compares every number of every key at a
tolerance of 1e-9 (relative, or absolute near zero).

Usage: compare_with_cli.py --cli PATH [--count N] [--seed S]
Prints the first mismatches in detail and ends with "N passed, M failed";
the exit status is non-zero when any set failed.
"""

import argparse
import json
import os
import random
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_model  # noqa: E402

TOLERANCE = 1e-9
SHOWN_SETS = 5
SHOWN_KEYS_PER_SET = 8

# A few hand-picked sets that random draws reach only rarely.
FIXED_CASES = [
    ({}, []),
    # arms hanging straight down, no load
    ({"TrunkIncli": 0, "HipAngle": 180, "KneeAngle": 180, "AnkleAngle": 90,
      "LoadWeight": 0, "LoadDist": 0, "LoadHeight": 70}, []),
    # sitting against the back rest, leaning back, no load
    ({"Stand/Sit": 2, "BackRestUse": 1, "TrunkIncli": -10, "HipAngle": 110,
      "KneeAngle": 90, "AnkleAngle": 80, "LoadWeight": 0}, []),
    # kneeling with a hand on a support
    ({"GroundPoint1": 1, "GroundPoint2": 1, "KneeAngle": 60,
      "AnkleAngle": 20, "TrunkIncli": 60}, ["--anthropometry", "1"]),
    # kneeling with both knees as second contact (dropped by the show rules)
    ({"GroundPoint1": 1, "GroundPoint2": 7}, ["--criterion", "3"]),
    # pure pull and push
    ({"LoadAngle": 90, "LoadWeight": 10}, ["--criterion", "2"]),
    ({"LoadAngle": -90, "LoadWeight": 30, "GroundPoint2": 3}, []),
    # load exactly at the shoulder height and far out of reach
    ({"LoadDist": 150, "LoadHeight": 130}, []),
    # an ankle moment that is 0 by construction and rounding noise as computed
    ({"GroundPoint2": 1, "LoadWeight": 10}, []),
    # too old for any strength: the age factor is 0
    ({"Age": 100}, []),
    ({"Sex": 2, "Age": 100, "Stand/Sit": 2}, []),
    # invalid inputs
    ({"Age": 0}, []),
    ({"LoadAngle": -180}, []),
    ({"BackStrength": -1}, []),
    ({"Height": 0}, []),
    ({"Weight": -3}, []),
]


def draw(rng, lo, hi, fine, specials=()):
    """A value in [lo, hi]: one decimal usually, full precision sometimes,
    and now and then one of the round values that postures often take."""
    if specials and rng.random() < 0.15:
        return rng.choice(specials)
    x = rng.uniform(lo, hi)
    return x if fine else round(x, 1)


def random_case(rng):
    fine = rng.random() < 0.2
    s = {}
    s["Sex"] = rng.choice([1, 2])
    s["Age"] = draw(rng, 15, 80, fine) if rng.random() < 0.5 else \
        rng.randint(15, 80)
    s["Height"] = draw(rng, 140, 200, fine)
    s["Weight"] = draw(rng, 40, 120, fine)
    s["Stand/Sit"] = rng.choice([1, 1, 2])
    s["BackRestUse"] = rng.choice([0, 1])
    s["NeckAngle"] = draw(rng, -30, 60, fine, (0,))
    s["TrunkIncli"] = draw(rng, -30, 120, fine, (0, -10, 30, 90))
    s["KneeAngle"] = draw(rng, 30, 180, fine, (180, 90))
    s["AnkleAngle"] = draw(rng, 30, 135, fine, (90,))
    if rng.random() < 0.6:
        s["HipAngle"] = (90 - s["TrunkIncli"] - s["AnkleAngle"]
                         + s["KneeAngle"])
        if not fine:
            s["HipAngle"] = round(s["HipAngle"], 1)
    else:
        s["HipAngle"] = draw(rng, 0, 200, fine, (180,))
    s["LoadWeight"] = draw(rng, 0, 50, fine, (0,))
    s["LoadDist"] = draw(rng, -30, 100, fine, (0,))
    s["LoadHeight"] = draw(rng, 0, 200, fine, (0,))
    s["LoadAngle"] = draw(rng, -179, 180, fine, (0, 0, 90, -90, 180))
    s["BackStrength"] = draw(rng, 0, 200, fine, (0,))
    s["GroundPoint1"] = rng.choice([0, 0, 1])
    s["GroundPoint2"] = rng.randint(0, 7)
    # now and then leave keys to their defaults
    for key in list(s):
        if rng.random() < 0.04:
            del s[key]
    opts = []
    if rng.random() < 0.7:
        opts += ["--anthropometry", str(rng.choice([1, 2]))]
    if rng.random() < 0.7:
        opts += ["--criterion", str(rng.choice([1, 2, 3]))]
    if rng.random() < 0.3:
        opts += ["--fmlim", repr(rng.uniform(500, 8000))]
    return s, opts


def option(opts, name, default, kind):
    if name in opts:
        return kind(opts[opts.index(name) + 1])
    return default


def run_cli(cli, stored, opts):
    args = [cli, "evaluate"] + opts + [
        "%s=%s" % (k, repr(v)) for k, v in stored.items()]
    proc = subprocess.run(args, capture_output=True, text=True)
    return proc.returncode, proc.stdout, proc.stderr, args


def run_reference(stored, opts, flips=()):
    """The reference output and the rounding-level ties it met."""
    out = reference_model.evaluate(
        stored,
        method=option(opts, "--anthropometry", 2, int),
        criterion=option(opts, "--criterion", 1, int),
        fmlim=option(opts, "--fmlim", None, float),
        flips=flips)
    return out, list(reference_model.TIES.seen)


def close(a, b):
    diff = abs(a - b)
    return diff <= TOLERANCE or diff <= TOLERANCE * max(abs(a), abs(b))


def compare(ref, got, path, out):
    """Appends (path, reference, program) for every difference."""
    if isinstance(ref, dict):
        if not isinstance(got, dict):
            out.append((path, ref, got))
            return
        for key in ref:
            if key not in got:
                out.append((path + "/" + key, ref[key], "<missing>"))
            else:
                compare(ref[key], got[key], path + "/" + key, out)
        for key in got:
            if key not in ref:
                out.append((path + "/" + key, "<missing>", got[key]))
    elif isinstance(ref, list):
        if not isinstance(got, list) or len(ref) != len(got):
            out.append((path, ref, got))
            return
        for i, (r, g) in enumerate(zip(ref, got)):
            compare(r, g, "%s[%d]" % (path, i), out)
    elif isinstance(ref, str) or isinstance(got, str):
        if ref != got:
            out.append((path, ref, got))
    elif not close(float(ref), float(got)):
        out.append((path, ref, got))


def differences(expected, status, stdout, stderr):
    want_status = 2 if "error" in expected else 0
    diffs = []
    if status != want_status:
        diffs.append(("exit status", want_status,
                      "%d %s" % (status, stderr.strip())))
    try:
        got = json.loads(stdout)
    except ValueError:
        diffs.append(("output", "JSON", stdout[:200]))
        return diffs
    compare(expected, got, "", diffs)
    return diffs


MAX_TIE_ATTEMPTS = 64
MAX_TIE_DEPTH = 3
# An iteration that needs this many passes has not settled: its end point
# follows the rounding of every pass, so no second implementation can be
# expected to reach the same posture.
UNSETTLED_PASSES = 30


def check_case(cli, stored, opts):
    """Differences for one set, and how a remaining difference was explained.

    When the first comparison differs and the reference met decisions on
    values equal up to rounding, those decisions are flipped (one, then two
    or three together, including ties that a flip brings up); a set that
    then agrees differs only by ties.  A set whose pelvis iteration did not
    settle is compared on its segment table only.
    Returns (differences, note, command).
    """
    status, stdout, stderr, args = run_cli(cli, stored, opts)
    expected, ties = run_reference(stored, opts)
    passes = list(reference_model.TIES.pelvis_passes)
    diffs = differences(expected, status, stdout, stderr)
    if not diffs:
        return [], None, args
    queue = [[t] for t in ties]
    attempts = 0
    while queue and attempts < MAX_TIE_ATTEMPTS:
        flips = queue.pop(0)
        attempts += 1
        alt, alt_ties = run_reference(stored, opts, flips)
        if not differences(alt, status, stdout, stderr):
            return [], "agrees after flipping rounding-level ties %s" % (
                flips,), args
        if len(flips) < MAX_TIE_DEPTH:
            queue += [flips + [t] for t in alt_ties if t not in flips]
    if passes and passes[0] >= UNSETTLED_PASSES and "error" not in expected:
        seg = {"segments": expected["segments"]}
        got = json.loads(stdout)
        seg_diffs = []
        compare(seg, {"segments": got.get("segments")}, "", seg_diffs)
        if not seg_diffs:
            return [], ("pelvis iteration unsettled after %d passes; "
                        "segments agree" % passes[0]), args
        return seg_diffs, None, args
    return diffs, None, args


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20240611)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    cases = list(FIXED_CASES)
    cases += [random_case(rng) for _ in range(args.count)]
    passed = failed = noted = 0
    for number, (stored, opts) in enumerate(cases, 1):
        diffs, note, cmd = check_case(args.cli, stored, opts)
        if note:
            noted += 1
            print("set %d %s: %s" % (number, note, " ".join(cmd[1:])))
        if not diffs:
            passed += 1
            continue
        failed += 1
        if failed <= SHOWN_SETS:
            print("set %d: %s" % (number, " ".join(cmd[1:])))
            for path, ref, got in diffs[:SHOWN_KEYS_PER_SET]:
                print("  %s: reference %r, program %r" % (path, ref, got))
            if len(diffs) > SHOWN_KEYS_PER_SET:
                print("  ... %d more" % (len(diffs) - SHOWN_KEYS_PER_SET))
    if noted:
        print("%d of the passed sets agree only as noted above" % noted)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
