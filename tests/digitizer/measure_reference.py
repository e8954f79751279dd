#!/usr/bin/env python3
"""Checks `lumbatec-cli measure` against an independent implementation of the
landmark measurement.

Writes a workbook of random landmark frames (seeded; both facings, random body
heights, a few hand-made frames: vertical shank, load at ankle level, points on
one spot, no landmarks), measures it with the CLI at several camera angles and
compares every value at 1e-9.

Usage: measure_reference.py --cli PATH [--count N] [--seed S]
Exit status 0 when everything agrees.
"""

import argparse
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

TOLERANCE = 1e-9
KEYS = ["Nk", "T", "Rh", "K", "V", "Ld", "Lh"]

HEADER_NAMES = (
    "パラメータ名,性別(1=男.2=女),年齢(歳),身長(cm),体重(kg),立位座位(1=立位.2=座位),"
    "背もたれ使用(1=使用.0=未使用),頸角度(度),体幹前傾角(度),股関節角(度),膝関節角(度),"
    "足関節角(度),荷物重量(kg),荷物水平距離(cm),荷物垂直高さ(cm),力の方向(度),背筋力(kg),"
    "第１接地点(0=両足.1=両膝),第２接地点(0=なし.1=片手.2=両手.3=片肘.4=両肘.5=肩や胸.6=腰や腹),"
    "フレーム方向(R=右.L=左),頭頂部位置X,頭頂部位置Y,肩関節位置X,肩関節位置Y,大転子位置X,"
    "大転子位置Y,膝関節位置X,膝関節位置Y,足関節位置X,足関節位置Y,荷物位置X,荷物位置Y")
HEADER_KEYS = (
    "Name,Sex,Age,Height,Weight,Stand/Sit,BackRestUse,NeckAngle,TrunkIncli,HipAngle,"
    "KneeAngle,AnkleAngle,LoadWeight,LoadDist,LoadHeight,LoadAngle,BackStrength,"
    "GroundPoint1,GroundPoint2,FDirec,XpHead,YpHead,XpShoulder,YpShoulder,XpTroch,YpTroch,"
    "XpKnee,YpKnee,XpFoot,YpFoot,XpLoad,YpLoad")


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def camera_angle(text):
    try:
        c = single(float(text.strip()))
    except ValueError:
        return 90.0
    return 90.0 if c < 10 or c > 170 else c


def direction(dx, dy):
    if abs(dy) < 0.001:
        base = 0.0
    elif abs(dx) < 0.001:
        base = 90.0
    else:
        base = math.degrees(math.atan(abs(dy / dx)))
    if dx < 0 and dy >= 0:
        return 180 - base
    if dx < 0 and dy < 0:
        return 180 + base
    if dx >= 0 and dy < 0:
        return 360 - base
    return base


def included(a, b, c):
    if abs(a * b) < 1e-38:
        return 0.0
    q = (a * a + b * b - c * c) / (2 * a * b)
    if q > 0.9999:
        return 0.0
    if q < -0.9999:
        return 180.0
    return math.degrees(math.acos(q))


def rnd_angle(x):
    return math.floor(10 * x + 0.5) / 10


def rnd_m(x):
    return math.floor(1000 * x + 0.5) / 1000


def sind(d):
    return math.sin(math.radians(d))


def cosd(d):
    return math.cos(math.radians(d))


def measure(pts, facing, c, ht):
    """The measurement as the landmark model describes it; None when the
    body segments have no length."""
    X = [p[0] for p in pts]
    Y = [p[1] for p in pts]
    k = 1 / sind(c)

    def dk(i, j):
        return math.sqrt(((X[i] - X[j]) * k) ** 2 + (Y[i] - Y[j]) ** 2)

    ph = direction(X[0] - X[1], Y[1] - Y[0])
    pt = direction(X[1] - X[2], Y[2] - Y[1])
    d = pt - ph
    if facing == "L":
        d = -d
    th = abs(d)
    al = math.degrees(math.asin(0.0339 * sind(th) / 0.15565))
    sign = (d > 0) - (d < 0)
    nk = sign * (th + al)
    if nk > 180:
        nk -= 360
    if nk < -180:
        nk += 360
    nk = rnd_angle(nk)
    u = abs(0.0339 * cosd(th) + 0.15565 * cosd(al)) / (0.0339 + 0.15565)
    t = 90 - pt if pt <= 270 else 450 - pt
    if facing == "L":
        t = -t
    t = rnd_angle(t)
    rh = rnd_angle(included(dk(1, 2), dk(2, 3), dk(1, 3)))
    kk = rnd_angle(included(dk(2, 3), dk(3, 4), dk(2, 4)))
    b = abs(X[4] - X[3]) * k
    v = included(dk(3, 4), b, abs(Y[3] - Y[4]))
    if b < 1e-38:
        v = 90
    if (facing == "R" and X[3] < X[4]) or (facing == "L" and X[3] > X[4]):
        v = 180 - v
    v = rnd_angle(v)
    if Y[3] > Y[4]:
        v = -v
    p = (-17.519 - 0.11863 * t + 0.22687 * kk + 0.0011904 * t * kk
         + 0.00499 * t * t - 0.000753 * kk * kk)
    psi = t - p
    be = math.degrees(math.asin(0.0484 * sind(psi) / 0.28995))
    w = abs(0.0484 * cosd(psi) + 0.28995 * cosd(be)) / 0.33835
    length = dk(0, 1) / u + dk(1, 2) / w + dk(2, 3) + dk(3, 4)
    s = length / 0.96 / ht
    if s == 0:
        return None
    ld = abs((X[5] - X[2]) * k) / s
    if (facing == "R" and X[5] < X[2]) or (facing == "L" and X[5] > X[2]):
        ld = -ld
    lh = abs(Y[5] - Y[4]) / s
    if Y[5] > Y[4]:
        lh = -lh
    lh += 0.04 * ht
    return {"Nk": nk, "T": t, "Rh": rh, "K": kk, "V": v,
            "Ld": rnd_m(ld), "Lh": rnd_m(lh)}


def num(x):
    return " %s " % ("%.15g" % x)


def make_sets(rng, count):
    sets = []
    hand_made = [
        [(0.5, 0.1), (0.5, 0.2), (0.5, 0.5), (0.5, 0.7), (0.5, 0.9), (0.6, 0.4)],
        [(0.6, 0.1), (0.55, 0.2), (0.3, 0.45), (0.5, 0.65), (0.5, 0.85), (0.7, 0.85)],
        [(0.4, 0.4)] * 5 + [(0.7, 0.2)],
        [(0.0, 0.0)] * 6,
    ]
    for i, pts in enumerate(hand_made):
        sets.append(("hand%d" % i, 170.0, "R" if i % 2 == 0 else "L", pts))
    for i in range(count):
        pts = [(round(rng.random(), rng.choice([2, 6, 12])), round(rng.random(), rng.choice([2, 6, 12])))
               for _ in range(6)]
        sets.append(("rand%04d" % i, round(rng.uniform(140, 200), 1), rng.choice("RL"), pts))
    return sets


def write_workbook(path, sets):
    lines = ["Lumbatec2.5", " 1 , 1 , 59 ", HEADER_NAMES, HEADER_KEYS]
    for name, height, facing, pts in sets:
        fields = ['"%s"' % name, num(1), num(30), num(height), num(65), num(1), num(0), num(0),
                  num(40), num(100), num(130), num(80), num(25), num(50), num(70), num(0),
                  num(100), num(0), num(0), facing]
        for x, y in pts:
            fields += [num(x), num(y)]
        lines.append(",".join(fields))
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


def read_back(text):
    return float(num(float(text)).strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--count", type=int, default=500)
    parser.add_argument("--seed", type=int, default=11)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    sets = make_sets(rng, args.count)
    failures = 0
    compared = 0
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "frames.pdt")
        write_workbook(path, sets)
        for angle_text in ["90", "30", "5", "175", "45.3", "abc", "10", "170"]:
            run = subprocess.run([args.cli, "measure", path, "--camera-angle", angle_text],
                                 capture_output=True, text=True)
            if run.returncode not in (0, 2):
                print("cli failed:", run.returncode, run.stderr)
                return 1
            lines = run.stdout.splitlines()
            if len(lines) != len(sets):
                print("expected %d lines, got %d" % (len(sets), len(lines)))
                return 1
            c = camera_angle(angle_text)
            for (name, height, facing, pts), line in zip(sets, lines):
                got = json.loads(line)
                pts = [(read_back(x), read_back(y)) for x, y in pts]
                if got.get("name") != name:
                    print("order differs:", name, got)
                    return 1
                if all(x == 0 and y == 0 for x, y in pts):
                    ok = "message" in got and "Nk" not in got
                else:
                    want = measure(pts, facing, c, height / 100)
                    if want is None:
                        ok = "message" in got and "Nk" not in got
                    else:
                        ok = got.get("facing") == facing and abs(got.get("cameraAngle", -1) - c) < 1e-12
                        for key in KEYS:
                            compared += 1
                            if abs(got[key] - want[key]) > TOLERANCE * max(1.0, abs(want[key])):
                                ok = False
                if not ok:
                    failures += 1
                    if failures <= 5:
                        print("mismatch at camera angle", angle_text, name, facing, pts)
                        print("  cli:      ", got)
                        print("  reference:", want if 'want' in dir() else None)
    print("%d values compared, %d sets failed" % (compared, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
