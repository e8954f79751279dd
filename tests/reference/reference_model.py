"""Independent reference implementation of the Lumbatec biomechanical model.

Pure Python (standard library only).  It evaluates one stored parameter set
the way the main window does when the set is shown: the ground-contact rules,
the input reading and checking, the full model run and, unless a fixed limit
is given, the back-strength test posture that yields FmLim.

The output has the same shape as `lumbatec-cli evaluate`: results,
intermediates, segments, strength and posture, or an error object.

Used by compare_with_cli.py to check the C++ program on random inputs.
"""

import math

PI = 4.0 * math.atan(1.0)
G = 9.8

# Moment arms about L5/S1 and C7/T1 (m).
E_ARM = 0.057798
EAB_ARM = E_ARM / 0.81
NECK_ARM = 0.02

JOINTS = ["Elbow", "ElbowL", "ElbowG", "Shoulder", "ShoulderL", "ShoulderG",
          "L5S1", "Hip", "Knee", "Ankle", "Head", "Total"]
STRENGTH_JOINTS = JOINTS[:-1]

SEGMENT_FIELDS = [
    "FootLen", "FootFront", "FootRear", "AnkleHt", "ShankLen", "ThighLen",
    "PelvisLen", "TrunkLen", "ShoulderDrop", "NeckLen", "HeadHalf",
    "UpperArmLen", "ForearmGrip", "HandLen",
    "MassFoot", "MassShank", "MassThigh", "MassPelvis", "MassTrunk",
    "MassNeck", "MassHead", "MassUpperArm", "MassForearmHand", "MassHand"]

POSTURE_POINTS = [
    "FloorPoint", "ToePoint", "HeelPoint", "AnklePoint", "KneePoint",
    "HipPoint", "L5S1Point", "ShoulderPoint", "C7Point", "HeadBasePoint",
    "HeadCentre", "ElbowPoint", "GripPoint", "LoadPoint", "CmFoot",
    "CmShank", "CmThigh", "CmPelvis", "CmTrunk", "CmNeck", "CmUpperArm",
    "CmForearm", "Contact1Point", "Contact2Point"]

STORED_KEYS = ["Sex", "Age", "Height", "Weight", "Stand/Sit", "BackRestUse",
               "NeckAngle", "TrunkIncli", "HipAngle", "KneeAngle",
               "AnkleAngle", "LoadWeight", "LoadDist", "LoadHeight",
               "LoadAngle", "BackStrength", "GroundPoint1", "GroundPoint2"]

# The set the program starts with.
DEFAULT_SET = {
    "Sex": 1, "Age": 30, "Height": 170, "Weight": 65, "Stand/Sit": 1,
    "BackRestUse": 0, "NeckAngle": 0, "TrunkIncli": 40, "HipAngle": 100,
    "KneeAngle": 130, "AnkleAngle": 80, "LoadWeight": 25, "LoadDist": 50,
    "LoadHeight": 70, "LoadAngle": 0, "BackStrength": 100,
    "GroundPoint1": 0, "GroundPoint2": 0}


# ---------------------------------------------------------------- helpers

def rad(deg):
    return deg / 180.0 * PI


def deg(r):
    return r * 180.0 / PI


def sind(a):
    return math.sin(rad(a))


def cosd(a):
    return math.cos(rad(a))


def atan_deg(x):
    return deg(math.atan(x))


def arcsin_by_atan(s):
    """arcsin in degrees, through the arctangent (s in [-1, 1])."""
    denom = math.sqrt(1.0 - s * s)
    if denom == 0.0:
        return 90.0 if s > 0 else -90.0
    return deg(math.atan(s / denom))


def arccos_by_atan(c):
    """arccos in degrees, through the arctangent (|c| < 1)."""
    return deg(math.atan(-c / math.sqrt(1.0 - c * c)) + 2.0 * math.atan(1.0))


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def scale(k, v):
    return (k * v[0], k * v[1])


def dist(p, q):
    dx = q[0] - p[0]
    dy = q[1] - p[1]
    return math.sqrt(dx * dx + dy * dy)


def sign(x):
    if x > 0:
        return 1
    if x < 0:
        return -1
    return 0


def text15(value):
    """A number as the text a box shows: at most 15 significant digits."""
    return "%.15g" % value


class Ties:
    """Decisions taken on values that are equal up to rounding.

    Some branches of the model compare quantities that are equal in exact
    arithmetic (a grip placed on the load, a moment that a support cancels),
    so the branch taken depends on the last bit of the operands.  Each such
    decision is recorded under a key (label, occurrence); a caller may ask
    for chosen keys to be decided the other way, to see whether a
    difference from another implementation is only such a rounding tie.
    """

    def __init__(self, flips=()):
        self.flips = set(flips)
        self.seen = []
        self.counts = {}
        # passes of every pelvis iteration, in the order they ran
        self.pelvis_passes = []

    def decide(self, label, outcome, ambiguous):
        n = self.counts.get(label, 0)
        self.counts[label] = n + 1
        if not ambiguous:
            return outcome
        key = (label, n)
        self.seen.append(key)
        return (not outcome) if key in self.flips else outcome


TIES = Ties()


class Obj:
    """Plain record with attribute access."""

    def __init__(self, **kw):
        self.__dict__.update(kw)


# ---------------------------------------------------------------- inputs

class InputForm:
    """The state of the main window's input controls."""

    def __init__(self):
        self.male = True
        self.standing = True
        self.back_rest_checked = False
        self.text = {}
        self.gp1 = 0
        self.gp2 = 0
        self.criterion = 1


# Text boxes in reading order: (box, stored key, working-set field,
# entered in cm, check, error tag, error message).
TEXT_FIELDS = [
    ("Age", "Age", "Age", False, "pos", "Age", "年齢設定エラー"),
    ("Ht", "Height", "Ht", True, "pos", "Ht", "身長設定エラー"),
    ("Bw", "Weight", "Bw", False, "pos", "Bw", "体重設定エラー"),
]
ANGLE_FIELDS = [
    ("Nk", "NeckAngle", "Nk", False, "any", "Nk", "頸前傾角設定エラー"),
    ("T", "TrunkIncli", "T", False, "any", "T", "体幹前傾角設定エラー"),
    ("Rh", "HipAngle", "Rh", False, "any", "Rh", "腰屈曲角設定エラー"),
    ("K", "KneeAngle", "K", False, "any", "K", "膝屈曲角設定エラー"),
    ("V", "AnkleAngle", "V", False, "any", "V", "足屈曲角設定エラー"),
    ("Lw", "LoadWeight", "Lw", False, "any", "Lw", "荷物重量設定エラー"),
    ("Ld", "LoadDist", "Ld", True, "any", "Ld",
     "荷物との水平距離設定エラー"),
    ("Lh", "LoadHeight", "Lh", True, "any", "Lh", "荷物の高さ設定エラー"),
    ("La", "LoadAngle", "La", False, "la", "La", "力方向設定エラー"),
    ("Lmax", "BackStrength", "Lmax", False, "nonneg", "Lmax",
     "背筋力設定エラー"),
]


def field_fails(check, value):
    if check == "pos":
        return value <= 0
    if check == "la":
        return value <= -180 or value > 180
    if check == "nonneg":
        return value < 0
    return False


def read_inputs(form, ws):
    """Reads the controls into the working set; returns (tag, message)."""
    ws.Sex = 1 if form.male else 2

    def take(fields):
        for key, _, attr, per100, check, tag, msg in fields:
            text = form.text[key].strip()
            if text == "":
                return tag, msg
            value = float(text)
            if field_fails(check, value):
                return tag, msg
            setattr(ws, attr, value / 100.0 if per100 else value)
        return "", ""

    tag, msg = take(TEXT_FIELDS)
    if tag:
        return tag, msg
    ws.Stnd = 1 if form.standing else 2
    ws.BackRest = 1 if (ws.Stnd == 2 and form.back_rest_checked) else 0
    tag, msg = take(ANGLE_FIELDS)
    if tag:
        return tag, msg
    ws.Criterion = form.criterion
    ws.GPoint1 = form.gp1
    ws.GPoint2 = form.gp2
    return "", ""


def show_set(stored, criterion):
    """Puts a stored set into the controls with the ground-contact rules."""
    s = dict(stored)
    form = InputForm()
    form.criterion = criterion
    form.male = (s["Sex"] == 1)
    for key, skey, *_ in TEXT_FIELDS + ANGLE_FIELDS:
        form.text[key] = text15(s[skey])
    if s["GroundPoint1"] == 1 and s["GroundPoint2"] == 7:
        s["GroundPoint2"] = 0
    if s["Stand/Sit"] == 1:
        form.standing = True
        form.back_rest_checked = False
    elif s["Stand/Sit"] == 2:
        form.standing = False
        form.back_rest_checked = (s["BackRestUse"] == 1)
    if not form.standing:
        if s["GroundPoint1"] == 1:
            s["GroundPoint1"] = 0
        if s["GroundPoint2"] > 5 or form.back_rest_checked:
            s["GroundPoint2"] = 0
    form.gp1 = int(round(s["GroundPoint1"]))
    form.gp2 = int(round(s["GroundPoint2"]))
    return form


# ---------------------------------------------------------------- segments

# Fixed ratios: (men, women).
FIXED_LENGTHS = {
    "HandLen": (0.1091, 0.1089),
    "ForearmGrip": (0.149, 0.145),
    "UpperArmLen": (0.1676, 0.1695),
    "HeadHalf": (0.07055, 0.0718),
    "NeckLen": (0.0122, 0.0144),
    "ShoulderDrop": (0.0346, 0.0332),
    "TrunkLen": (0.2958, 0.2841),
    "PelvisLen": (0.0468, 0.05),
    "ThighLen": (0.2531, 0.261),
    "ShankLen": (0.2116, 0.2093),
    "AnkleHt": (0.0402, 0.0386),
    "FootLen": (0.1471, 0.1463),
}
FIXED_MASSES = {
    "MassHand": (0.0118, 0.0105),
    "MassForearmHand": (0.0309, 0.0263),
    "MassUpperArm": (0.0565, 0.0574),
    "MassHead": (0.0589, 0.059),
    "MassNeck": (0.0039, 0.0038),
    "MassTrunk": (0.4264, 0.4061),
    "MassPelvis": (0.0739, 0.0777),
    "MassThigh": (0.2154, 0.2394),
    "MassShank": (0.0955, 0.0953),
    "MassFoot": (0.0268, 0.0244),
}

# Regression formulas: lists of (coefficient, power of c, power of h).
REG_LENGTHS_MEN = {
    "HandLen": [(0.1273614, 0, 0), (2.346241e-8, 3, 0), (-0.01176131, 0, 1),
                (-3.934198e-9, 3, 3)],
    "ForearmGrip": [(0.1568615, 0, 0), (-2.166599e-4, 1, 1),
                    (7.942852e-7, 2, 3)],
    "UpperArmLen": [(0.1675572, 0, 0)],
    "HeadHalf": [(0.3535846, 0, 0), (-0.2089455, 0, 1), (0.04850767, 0, 2)],
    "NeckLen": [(0.003482249, 0, 0), (-7.297009e-9, 3, 0),
                (0.003630272, 0, 2)],
    "ShoulderDrop": [(0.03544054, 0, 0), (2.976841e-8, 3, 0),
                     (-7.439192e-5, 1, 1)],
    "TrunkLen": [(0.3050566, 0, 0), (-4.342438e-8, 3, 0),
                 (-0.004606122, 0, 3), (1.484665e-4, 1, 2)],
    "PelvisLen": [(0.04682908, 0, 0)],
    "ThighLen": [(0.2342803, 0, 0), (2.718472e-8, 3, 0), (0.006169597, 0, 3),
                 (-6.579502e-5, 1, 3)],
    "ShankLen": [(0.1934449, 0, 0), (2.808796e-8, 3, 0), (0.003814161, 0, 3),
                 (-3.406055e-7, 2, 3)],
    "AnkleHt": [(0.03909823, 0, 0), (2.315678e-5, 1, 0)],
    "FootLen": [(0.1500891, 0, 0), (1.424602e-6, 2, 1), (-4.372177e-5, 1, 3)],
}
REG_LENGTHS_WOMEN = {
    "HandLen": [(0.1106021, 0, 0), (-2.25869e-4, 1, 0), (9.09126e-6, 2, 0),
                (-5.4461e-8, 3, 0), (-3.6673e-5, 1, 3)],
    "ForearmGrip": [(0.1344769, 0, 0), (-6.218663e-8, 3, 0),
                    (0.00641877, 0, 3), (8.887283e-6, 2, 1),
                    (-3.457345e-4, 1, 2)],
    "UpperArmLen": [(0.165506, 0, 0), (1.538597e-6, 2, 0)],
    "HeadHalf": [(0.2201567, 0, 0), (2.253889e-8, 3, 0), (-0.05022856, 0, 1),
                 (-3.51237e-7, 2, 3)],
    "NeckLen": [(0.01737621, 0, 0), (-4.912677e-8, 3, 0),
                (9.101387e-9, 3, 3)],
    "ShoulderDrop": [(0.03655276, 0, 0), (-5.975737e-6, 2, 0),
                     (7.686222e-8, 3, 0)],
    "TrunkLen": [(0.2840991, 0, 0)],
    "PelvisLen": [(0.04834636, 0, 0), (1.514896e-5, 1, 2)],
    "ThighLen": [(0.2152756, 0, 0), (0.0298028, 0, 1)],
    "ShankLen": [(0.1918996, 0, 0), (3.221096e-8, 3, 0), (0.005295274, 0, 3),
                 (-6.417632e-5, 1, 2)],
    "AnkleHt": [(0.04623871, 0, 0), (1.484998e-7, 2, 0), (-0.005206, 0, 1)],
    "FootLen": [(0.2848766, 0, 0), (-0.1320824, 0, 1), (0.01698679, 0, 3),
                (9.476132e-9, 3, 1)],
}
REG_MASSES_MEN = {
    "MassHand": [(0.01242153, 0, 0), (5.9735e-7, 2, 0), (-1.04793e-5, 1, 3)],
    "MassForearmHand": [(0.03286855, 0, 0), (-4.258569e-5, 1, 1),
                        (1.161351e-7, 2, 3)],
    "MassUpperArm": [(0.05467686, 0, 0), (5.963402e-4, 1, 0),
                     (-0.001039917, 0, 3), (-6.720002e-6, 2, 1),
                     (1.039445e-8, 3, 3)],
    "MassHead": [(0.09338931, 0, 0), (-0.01610936, 0, 1),
                 (1.291663e-6, 2, 2), (-8.057703e-5, 1, 3)],
    "MassNeck": [(0.002553192, 0, 0), (-2.340658e-9, 3, 0),
                 (3.725446e-4, 0, 3)],
    "MassTrunk": [(0.3499037, 0, 0), (0.001521494, 1, 1),
                  (-3.704251e-6, 2, 3)],
    "MassPelvis": [(0.0715223, 0, 0), (8.67492e-7, 2, 0)],
    "MassThigh": [(0.2366196, 0, 0), (-0.001198767, 1, 0),
                  (6.553241e-8, 3, 0), (0.005532891, 0, 3)],
    "MassShank": [(0.09550833, 0, 0), (-5.460017e-4, 1, 0),
                  (4.288284e-6, 2, 0), (0.003209856, 0, 3)],
    "MassFoot": [(0.02994361, 0, 0), (-6.125539e-4, 1, 0),
                 (1.101976e-5, 2, 0), (-5.717448e-8, 3, 0),
                 (0.003707564, 0, 1)],
}
REG_MASSES_WOMEN = {
    "MassHand": [(0.01051998, 0, 0), (3.40905e-9, 3, 0),
                 (-3.452486e-6, 1, 3)],
    "MassForearmHand": [(0.02660841, 0, 0), (0.001748886, 0, 1),
                        (-8.09721e-5, 1, 1), (4.804672e-7, 2, 2)],
    "MassUpperArm": [(0.05929722, 0, 0), (-1.207327e-7, 3, 0),
                     (9.311185e-6, 2, 1), (-1.149614e-4, 1, 3)],
    "MassHead": [(0.09917553, 0, 0), (-0.01676007, 0, 2),
                 (-7.443127e-6, 2, 2), (6.382785e-8, 3, 2),
                 (1.23664e-4, 1, 3)],
    "MassNeck": [(0.004594401, 0, 0), (-2.477704e-8, 3, 0),
                 (1.340008e-8, 3, 1)],
    "MassTrunk": [(0.3348641, 0, 0), (0.001864643, 1, 0),
                  (-4.696779e-8, 3, 2)],
    "MassPelvis": [(0.06928782, 0, 0), (1.798876e-4, 1, 0)],
    "MassThigh": [(0.3004085, 0, 0), (-0.001826504, 1, 0),
                  (2.828181e-6, 2, 3)],
    "MassShank": [(0.1008997, 0, 0), (-4.717809e-4, 1, 0),
                  (0.003158672, 0, 3), (1.469369e-8, 3, 2)],
    "MassFoot": [(0.02196268, 0, 0), (-1.412289e-6, 2, 0),
                 (1.854454e-8, 3, 0), (8.83153e-4, 0, 3)],
}

HEIGHT_SEGMENTS = ["NeckLen", "TrunkLen", "PelvisLen", "ThighLen",
                   "ShankLen", "AnkleHt"]
UNPAIRED_MASSES = ["MassPelvis", "MassTrunk", "MassNeck", "MassHead"]
PAIRED_MASSES = ["MassFoot", "MassShank", "MassThigh", "MassForearmHand",
                 "MassUpperArm", "MassHand"]
SUMMED_MASSES = ["MassFoot", "MassShank", "MassThigh", "MassPelvis",
                 "MassTrunk", "MassNeck", "MassHead", "MassForearmHand",
                 "MassUpperArm"]


def poly(terms, c, h):
    total = 0.0
    for coef, pc, ph in terms:
        total += coef * (c ** pc) * (h ** ph)
    return total


def calc_segments(ws, method):
    """Segment lengths (m) and masses (kg) from sex, age, height, weight."""
    men = (ws.Sex == 1)
    c = ws.Age + 0.5
    h = ws.Ht
    if method == 1:
        idx = 0 if men else 1
        raw = {k: v[idx] for k, v in FIXED_LENGTHS.items()}
        raw_m = {k: v[idx] for k, v in FIXED_MASSES.items()}
    else:
        lt = REG_LENGTHS_MEN if men else REG_LENGTHS_WOMEN
        mt = REG_MASSES_MEN if men else REG_MASSES_WOMEN
        raw = {k: poly(v, c, h) for k, v in lt.items()}
        raw["HeadHalf"] = raw["HeadHalf"] / 2.0
        raw_m = {k: poly(v, c, h) for k, v in mt.items()}
    raw["ForearmGrip"] = raw["ForearmGrip"] + raw["HandLen"] / 2.0
    if raw["NeckLen"] <= 0:
        raw["NeckLen"] = 0.0
    raw["FootFront"] = 0.755 * raw["FootLen"]
    raw["FootRear"] = raw["FootLen"] - raw["FootFront"]
    total = 2.0 * raw["HeadHalf"]
    for k in HEIGHT_SEGMENTS:
        total += raw[k]
    seg = {}
    for k, v in raw.items():
        seg[k] = v * ws.Ht / total

    raw_m["MassForearmHand"] = raw_m["MassForearmHand"] + raw_m["MassHand"]
    if raw_m["MassNeck"] <= 0:
        raw_m["MassNeck"] = 0.0
    msum = 0.0
    for k in SUMMED_MASSES:
        msum += raw_m[k]
    for k in UNPAIRED_MASSES:
        seg[k] = raw_m[k] / msum * ws.Bw
    for k in PAIRED_MASSES:
        seg[k] = raw_m[k] / msum * ws.Bw / 2.0
    return Obj(**seg)


# ---------------------------------------------------------------- posture

PELVIS_PASS_CAP = 1000


def calc_posture(ws, s):
    """Joint positions, segment centres and contact points."""
    p = Obj()
    p.FloorPoint = (0.0, 0.0)
    p.ToePoint = (s.FootFront, 0.0)
    p.HeelPoint = (-s.FootRear, 0.0)
    p.AnklePoint = (0.0, s.AnkleHt)
    p.CmFoot = (0.0, 0.571 * s.AnkleHt)

    shank_dir = (cosd(ws.V), sind(ws.V))
    p.KneePoint = add(p.AnklePoint, scale(s.ShankLen, shank_dir))
    p.CmShank = add(p.AnklePoint, scale(0.567 * s.ShankLen, shank_dir))

    thigh_dir = (-cosd(ws.K - ws.V), sind(ws.K - ws.V))
    p.HipPoint = add(p.KneePoint, scale(s.ThighLen, thigh_dir))
    p.CmThigh = add(p.KneePoint, scale(0.567 * s.ThighLen, thigh_dir))

    # where the trunk's own centre of mass lies along the trunk
    lhat = s.PelvisLen + s.TrunkLen + s.NeckLen + 2.0 * s.HeadHalf
    mhat = s.MassPelvis + s.MassTrunk + s.MassNeck + s.MassHead
    x = (0.604 * lhat * mhat - s.MassHead * s.HeadHalf
         - s.MassNeck * (s.NeckLen / 2.0 + 2.0 * s.HeadHalf)
         - s.MassPelvis * (s.PelvisLen / 2.0 + s.TrunkLen + s.NeckLen
                           + 2.0 * s.HeadHalf)) / s.MassTrunk
    trunk_cm_ratio = 1.0 - (x - s.NeckLen - 2.0 * s.HeadHalf) / s.TrunkLen

    legs_mass = s.MassFoot + s.MassThigh + s.MassShank
    legs_cm = tuple(
        (p.CmFoot[i] * s.MassFoot + p.CmShank[i] * s.MassShank
         + p.CmThigh[i] * s.MassThigh) / legs_mass for i in (0, 1))

    calc_pelvis(ws, s, p, trunk_cm_ratio, legs_cm)

    w = (sind(p.Tu), cosd(p.Tu))
    n = (sind(ws.T + ws.Nk), cosd(ws.T + ws.Nk))
    p.ShoulderPoint = add(p.L5S1Point, scale(s.TrunkLen - s.ShoulderDrop, w))
    p.C7Point = add(p.ShoulderPoint, scale(s.ShoulderDrop, w))
    p.HeadBasePoint = add(p.C7Point, scale(s.NeckLen, n))
    p.CmNeck = add(p.C7Point, scale(0.5 * s.NeckLen, n))
    p.HeadCentre = add(p.HeadBasePoint, scale(s.HeadHalf, n))

    calc_arms(ws, s, p)
    calc_contact_points(ws, p)
    return p


def calc_pelvis(ws, s, p, trunk_cm_ratio, legs_cm):
    """Pelvis angle iteration: the trunk line hip-C7 stays at T."""
    f = ws.T
    dprev = -1.0
    TIES.pelvis_passes.append(0)
    for _ in range(PELVIS_PASS_CAP):
        TIES.pelvis_passes[-1] += 1
        ra40 = (-17.519 - 0.11863 * f + 0.22687 * ws.K + 0.0011904 * f * ws.K
                + 0.00499 * f * f - 0.000753 * ws.K * ws.K + (ws.T - f))
        p.Ra40 = ra40
        p.Ra = ra40 + 40.0
        sv = (s.PelvisLen / s.TrunkLen) * sind(ws.T - ra40)
        sv = max(-1.0, min(1.0, sv))
        p.TrunkOffset = arcsin_by_atan(sv)
        p.Tu = ws.T + p.TrunkOffset
        pelvis_dir = (sind(ra40), cosd(ra40))
        p.L5S1Point = add(p.HipPoint, scale(s.PelvisLen, pelvis_dir))
        p.CmPelvis = add(p.HipPoint, scale(0.5 * s.PelvisLen, pelvis_dir))
        p.CmTrunk = add(p.L5S1Point, scale(trunk_cm_ratio * s.TrunkLen,
                                           (sind(p.Tu), cosd(p.Tu))))
        dx = p.CmTrunk[0] - legs_cm[0]
        dy = p.CmTrunk[1] - legs_cm[1]
        if dx == 0:
            d = 0.0
        else:
            r = abs(dy / dx)
            e = 90.0 if r > 600 else atan_deg(r)
            if dx > 0 and dy < 0:
                e = -e
            elif dx < 0 and dy > 0:
                e = 180.0 - e
            elif dx < 0 and dy < 0:
                e = e - 180.0
            d = 90.0 - e
        fnew = ws.T - d
        dd = abs(f - fnew)
        stop = dd < 0.01 or abs(dd - dprev) < 0.01
        near = (abs(dd - 0.01) <= 1e-12
                or abs(abs(dd - dprev) - 0.01) <= 1e-12)
        if TIES.decide("pelvis stop", stop, near):
            break
        dprev = dd
        f = fnew


def calc_arms(ws, s, p):
    """Load point, arm pose, shoulder angle Sa and elbow angle Ea."""
    p.LoadPoint = (p.HipPoint[0] + ws.Ld, ws.Lh)
    sp = p.ShoulderPoint
    lp = p.LoadPoint
    dl = dist(sp, lp)
    q = 0.0 if dl == 0 else (sp[1] - lp[1]) / dl
    if q > 0.9999:
        c = 90.0
    elif q < -0.9999:
        c = -90.0
    else:
        c = deg(math.asin(q))
    if lp[0] < sp[0]:
        if lp[1] > sp[1]:
            c = -180.0 - c
        else:
            c = 180.0 - c

    pr = ((s.MassHand * s.ForearmGrip
           + s.MassForearmHand * 0.43 * (s.ForearmGrip - s.HandLen / 2.0))
          / (s.MassHand + s.MassForearmHand) / s.ForearmGrip)

    reach = s.ForearmGrip + s.UpperArmLen
    if TIES.decide("out of reach", dl > reach, abs(dl - reach) <= 1e-12):
        ws.Ea = 180.0
        ws.Sa = 180.0 - (90.0 - ws.T) - c
        v = ((lp[0] - sp[0]) / dl, (lp[1] - sp[1]) / dl)
        p.ElbowPoint = add(sp, scale(s.UpperArmLen, v))
        p.CmUpperArm = add(sp, scale(0.436 * s.UpperArmLen, v))
        p.GripPoint = add(p.ElbowPoint, scale(s.ForearmGrip, v))
        p.CmForearm = add(p.ElbowPoint, scale(pr * s.ForearmGrip, v))
        return

    cb = ((dl * dl + s.UpperArmLen ** 2 - s.ForearmGrip ** 2)
          / (2.0 * dl * s.UpperArmLen))
    if cb > 0.9999:
        b = 0.0
    elif cb < -0.9999:
        b = 180.0
    else:
        b = arccos_by_atan(cb)
    ws.Sa = 180.0 - (90.0 - ws.T) - (c + b)
    ca = ((s.UpperArmLen ** 2 + s.ForearmGrip ** 2 - dl * dl)
          / (2.0 * s.UpperArmLen * s.ForearmGrip))
    if ca > 0.9999:
        ws.Ea = 0.0
    elif ca < -0.9999:
        ws.Ea = 180.0
    else:
        ws.Ea = arccos_by_atan(ca)
    phi = c + b
    u = (cosd(phi), -sind(phi))
    p.ElbowPoint = add(sp, scale(s.UpperArmLen, u))
    p.CmUpperArm = add(sp, scale(0.436 * s.UpperArmLen, u))
    sv = 180.0 - c - b
    f = (cosd(ws.Ea - sv), -sind(ws.Ea - sv))
    p.GripPoint = add(p.ElbowPoint, scale(s.ForearmGrip, f))
    p.CmForearm = add(p.ElbowPoint, scale(pr * s.ForearmGrip, f))


def calc_contact_points(ws, p):
    p.Contact1Point = (0.0, 0.0)
    if ws.GPoint1 == 0:
        p.Contact1Point = p.FloorPoint
    elif ws.GPoint1 == 1:
        p.Contact1Point = p.KneePoint
    p.Contact2Point = (0.0, 0.0)
    code = ws.GPoint2
    if code in (1, 2):
        p.Contact2Point = p.GripPoint
    elif code in (3, 4):
        p.Contact2Point = p.ElbowPoint
    elif code == 5:
        p.Contact2Point = p.ShoulderPoint
    elif code == 6:
        p.Contact2Point = p.L5S1Point
    elif code == 7:
        p.Contact2Point = p.KneePoint
    elif code == 0 and ws.Stnd == 2 and ws.BackRest == 1 and ws.T < 0:
        p.Contact2Point = p.CmTrunk


# ---------------------------------------------------------------- contacts

def calc_gravity(ws, s, p):
    """Centres of gravity of the whole body, the upper body and the trunk."""
    lv = ws.Lw * cosd(ws.La)
    lh = ws.Lw * sind(ws.La)
    y = p.LoadPoint[1] if abs(lh) >= 0.001 else 0.0

    trunk_terms = (s.MassTrunk * p.CmTrunk[0] + s.MassNeck * p.CmNeck[0]
                   + s.MassHead * p.HeadCentre[0]
                   + 2 * s.MassUpperArm * p.CmUpperArm[0]
                   + 2 * s.MassForearmHand * p.CmForearm[0]
                   + lv * p.LoadPoint[0])
    pelvis_term = s.MassPelvis * p.CmPelvis[0]
    leg_terms = (2 * s.MassFoot * p.CmFoot[0] + 2 * s.MassShank * p.CmShank[0]
                 + 2 * s.MassThigh * p.CmThigh[0])

    w_whole = ws.Bw + lv
    w_upper = ws.Bw - 2 * s.MassFoot - 2 * s.MassShank - 2 * s.MassThigh + lv
    w_trunk = (ws.Bw - 2 * s.MassFoot - 2 * s.MassShank - 2 * s.MassThigh
               - s.MassPelvis + lv)

    def body(w, moment):
        x = moment / w if abs(w) >= 0.001 else 0.0
        return Obj(W=w, X=x, H=lh, Y=y)

    whole = body(w_whole, leg_terms + pelvis_term + trunk_terms)
    upper = body(w_upper, pelvis_term + trunk_terms)
    trunk = body(w_trunk, trunk_terms)
    return Obj(whole=whole, upper=upper, trunk=trunk,
               ACGx=whole.X, ACGWy=whole.W,
               ACGux=upper.X - p.HipPoint[0],
               ACGbux=trunk.X - p.L5S1Point[0])


def lever_share(f, g, pv, c, r, label):
    """Share of force f (acting at g) taken by a contact at c, pivot pv."""
    if abs(c - pv) > 0.01 and sign(g - pv) == sign(c - pv):
        reach = abs(r - pv)
        within = TIES.decide(label + " reach", abs(g - pv) <= reach,
                             abs(abs(g - pv) - reach) <= 1e-12 * reach)
        if within:
            return -f * (g - pv) / (c - pv), True
    return 0.0, False


def calc_contact_forces(ws, p, cg):
    cf = Obj(F1h=0.0, F1v=0.0, F2h=0.0, F2v=0.0, F2hUpper=0.0, F2vUpper=0.0,
             RestH=0.0, RestV=0.0, BackRestActive=0)
    wb = cg.whole
    c1 = p.Contact1Point
    c2 = p.Contact2Point
    if ws.GPoint1 == 1 and ws.GPoint2 > 0:
        cf.F1v = lever_share(wb.W, wb.X, c2[0], c1[0], c1[0], "F1v")[0]
        cf.F1h = lever_share(wb.H, wb.Y, c2[1], c1[1], c1[1], "F1h")[0]
    if ws.GPoint2 > 0:
        cf.F2v = lever_share(wb.W, wb.X, c1[0], c2[0], c2[0], "F2v")[0]
        cf.F2h = lever_share(wb.H, wb.Y, c1[1], c2[1], c2[1], "F2h")[0]
    if 1 <= ws.GPoint2 <= 5:
        ub = cg.upper
        hp = p.HipPoint
        cf.F2vUpper = lever_share(ub.W, ub.X, hp[0], c2[0], c2[0],
                                  "F2vUpper")[0]
        cf.F2hUpper = lever_share(ub.H, ub.Y, hp[1], c2[1], c2[1],
                                  "F2hUpper")[0]
    tb = cg.trunk
    l5 = p.L5S1Point
    sh = p.ShoulderPoint
    if (ws.Stnd == 2 and ws.BackRest == 1 and ws.T < 0
            and tb.W * (tb.X - l5[0]) + tb.H * (tb.Y - l5[1]) < 0):
        cf.RestV, taken_v = lever_share(tb.W, tb.X, l5[0], c2[0], sh[0],
                                        "RestV")
        cf.RestH, taken_h = lever_share(tb.H, tb.Y, l5[1], c2[1], sh[1],
                                        "RestH")
        if taken_v or taken_h:
            cf.BackRestActive = 1
    if ws.Stnd == 2:
        if ws.GPoint2 > 0:
            cf.F2h = cf.F2hUpper
            cf.F2v = cf.F2vUpper
        else:
            cf.F2h = cf.RestH
            cf.F2v = cf.RestV
    return cf


# ---------------------------------------------------------------- loads

def upper_contact(ws):
    return 1 <= ws.GPoint2 <= 5


def calc_loads(ws, s, p, cf):
    """Lumbar load, muscle forces, disc forces, friction and neck load."""
    r = Obj()
    r.Uw = (s.MassTrunk + s.MassNeck + s.MassHead + 2 * s.MassUpperArm
            + 2 * s.MassForearmHand)
    lx = p.L5S1Point[0]
    r.B = ((p.CmTrunk[0] - lx) * s.MassTrunk + (p.CmNeck[0] - lx) * s.MassNeck
           + (p.HeadCentre[0] - lx) * s.MassHead
           + 2 * (p.CmUpperArm[0] - lx) * s.MassUpperArm
           + 2 * (p.CmForearm[0] - lx) * s.MassForearmHand) / r.Uw
    r.Ld1 = p.LoadPoint[0] - p.L5S1Point[0]
    r.LoadRise = p.LoadPoint[1] - p.L5S1Point[1]
    r.Ld2 = p.LoadPoint[0]

    cla = cosd(ws.La)
    sla = sind(ws.La)
    m = (r.B * r.Uw * G + r.Ld1 * ws.Lw * cla * G
         + r.LoadRise * ws.Lw * sla * G)
    if upper_contact(ws) or cf.BackRestActive == 1:
        m += (cf.F2v * (p.Contact2Point[0] - p.L5S1Point[0]) * G
              + cf.F2h * (p.Contact2Point[1] - p.L5S1Point[1]) * G)
    r.ML5S1 = m

    ap = 0.0001 * (42.64 - 0.3564 * (180.0 - ws.Rh)) * abs(m) ** 1.8
    ap = min(150.0, max(0.0, ap))
    r.AbdominalPressure = ap
    r.Fa = ap * 13.5951 * G * 0.0465
    r.D = 0.067 + 0.082 * sind(180.0 - ws.Rh)

    mnet = m - r.D * r.Fa
    if mnet >= 0:
        r.Fm = mnet / E_ARM
        r.Fmab = 0.0
    else:
        r.Fmab = -mnet / EAB_ARM
        r.Fm = 0.0

    ra = p.Ra
    fc = (cosd(ra) * r.Uw * G + cosd(ra + ws.La) * ws.Lw * G - r.Fa + r.Fm
          + r.Fmab)
    if upper_contact(ws):
        fc += cosd(ra) * cf.F2v * G + sind(ra) * cf.F2h * G
    r.Fc = fc if fc > 0 else 0.0
    fs = sind(ra) * r.Uw * G + sind(ra + ws.La) * ws.Lw * G
    if upper_contact(ws):
        fs += sind(ra) * cf.F2v * G + cosd(ra) * cf.F2h * G
    r.Fs = fs

    vsum = ws.Lw * cla + ws.Bw + cf.F2v
    if vsum <= 0.01:
        r.Frc = 0.0
    else:
        frc = abs(ws.Lw * sla + cf.F2h) / vsum
        if frc <= 0:
            frc = 0.0
        if frc >= 1:
            frc = 1.0
        r.Frc = frc

    c7 = p.C7Point
    r.MomHead = ((p.HeadCentre[0] - c7[0]) * s.MassHead * G
                 + (p.CmNeck[0] - c7[0]) * s.MassNeck * G)
    r.Fmnk = abs(r.MomHead) / NECK_ARM
    r.Fcnk = (s.MassHead + s.MassNeck) * G * cosd(p.Tu + 15.0) + r.Fmnk

    if ws.Criterion == 1:
        r.FcLim = 3400.0
    elif ws.Criterion == 2:
        if ws.Sex == 1:
            r.FcLim = (7.8 - 0.092 * ws.Age) * 1000.0
        else:
            r.FcLim = (5.74 - 0.065 * ws.Age) * 1000.0
    else:
        r.FcLim = -805.18 + 0.74554 * (-13331.2 - 73.7 * ws.Age
                                       - 962.6 * ws.Sex + 19344.0
                                       + 79.8 * ws.Bw)
    return r


# ---------------------------------------------------------------- moments

def load_moment(force, point, joint):
    h, v = force
    return (point[0] - joint[0]) * v + (point[1] - joint[1]) * h


# A joint moment below this (Nm) is rounding noise around an exact 0: the program
# takes it as +0 after the whole chain, so that the noise's sign picks no strength row.
MOMENT_NOISE = 1e-9
NOISY_MOMENTS = ["MomElbow", "MomElbowL", "MomElbowG", "MomShoulder",
                 "MomShoulderL", "MomShoulderG", "MomL5S1", "MomHip", "MomKnee",
                 "MomAnkle"]


def zero_rounding_noise(m):
    for key in NOISY_MOMENTS:
        if abs(getattr(m, key)) < MOMENT_NOISE:
            setattr(m, key, 0.0)


def fsum(*forces):
    return (sum(f[0] for f in forces), sum(f[1] for f in forces))


def calc_moments(ws, s, p, cf, loads):
    """Joint moments down the body, hands to feet (link-segment model)."""
    code = ws.GPoint2
    forearm = (0.0, s.MassForearmHand * G)
    load = (ws.Lw * G * sind(ws.La), ws.Lw * G * cosd(ws.La))
    half_load = (load[0] / 2.0, load[1] / 2.0)
    f2 = (cf.F2h * G, cf.F2v * G)
    half_f2 = (f2[0] / 2.0, f2[1] / 2.0)
    f1 = (cf.F1h * G, cf.F1v * G)
    half_f1 = (f1[0] / 2.0, f1[1] / 2.0)
    upper_arm = (0.0, s.MassUpperArm * G)
    c2 = p.Contact2Point
    ep = p.ElbowPoint
    sp = p.ShoulderPoint
    m = Obj(MomElbowL=0.0, MomElbowG=0.0, MomShoulderL=0.0,
            MomShoulderG=0.0)

    def arm(forces):
        mom = sum(load_moment(f, pt, ep) for f, pt in forces)
        return mom, fsum(*[f for f, _ in forces])

    if code in (1, 3):
        mom_l, jl_l = arm([(forearm, p.CmForearm), (load, p.LoadPoint)])
        if code == 1:
            mom_g, jl_g = arm([(forearm, p.CmForearm), (f2, c2)])
        else:
            mom_g, jl_g = arm([(forearm, p.CmForearm)])
        m.MomElbowL = mom_l
        m.MomElbowG = mom_g
        m.MomElbow = (mom_l + mom_g) / 2.0
        # shoulder of each side
        sh_l = (load_moment(upper_arm, p.CmUpperArm, sp)
                + load_moment(jl_l, ep, sp) + mom_l)
        jsh_l = fsum(jl_l, upper_arm)
        sh_g = (load_moment(upper_arm, p.CmUpperArm, sp)
                + load_moment(jl_g, ep, sp) + mom_g)
        jsh_g = fsum(jl_g, upper_arm)
        if code == 3:
            sh_g += load_moment(f2, c2, sp)
            jsh_g = fsum(jsh_g, f2)
        m.MomShoulderL = sh_l
        m.MomShoulderG = sh_g
        m.MomShoulder = (sh_l + sh_g) / 2.0
        j_sh = ((jsh_l[0] + jsh_g[0]) / 2.0, (jsh_l[1] + jsh_g[1]) / 2.0)
    else:
        if code == 2:
            mom_e, jl_e = arm([(forearm, p.CmForearm),
                               (half_load, p.LoadPoint), (half_f2, c2)])
        else:
            mom_e, jl_e = arm([(forearm, p.CmForearm),
                               (half_load, p.LoadPoint)])
        m.MomElbow = mom_e
        sh = (load_moment(upper_arm, p.CmUpperArm, sp)
              + load_moment(jl_e, ep, sp) + mom_e)
        j_sh = fsum(jl_e, upper_arm)
        if code == 4:
            sh += load_moment(half_f2, c2, sp)
            j_sh = fsum(j_sh, half_f2)
        m.MomShoulder = sh

    l5 = p.L5S1Point
    mom_l5 = (load_moment((0.0, s.MassTrunk * G), p.CmTrunk, l5)
              + load_moment((0.0, s.MassNeck * G), p.CmNeck, l5)
              + load_moment((0.0, s.MassHead * G), p.HeadCentre, l5)
              + 2.0 * load_moment(j_sh, sp, l5) + 2.0 * m.MomShoulder)
    j_l5 = (2.0 * j_sh[0],
            2.0 * j_sh[1] + (s.MassTrunk + s.MassNeck + s.MassHead) * G)
    if code == 5 or cf.BackRestActive == 1:
        mom_l5 += load_moment(f2, c2, l5)
        j_l5 = fsum(j_l5, f2)
    m.MomL5S1 = mom_l5

    hp = p.HipPoint
    half_l5 = (j_l5[0] / 2.0, j_l5[1] / 2.0)
    mom_hip = (load_moment((0.0, s.MassPelvis * G / 2.0), p.CmPelvis, hp)
               + load_moment(half_l5, l5, hp) + mom_l5 / 2.0)
    j_hip = fsum(half_l5, (0.0, s.MassPelvis * G / 2.0))
    if code == 6:
        mom_hip += load_moment(half_f2, c2, hp)
        j_hip = fsum(j_hip, half_f2)
    m.MomHip = mom_hip

    kp = p.KneePoint
    mom_knee = (load_moment((0.0, s.MassThigh * G), p.CmThigh, kp)
                + load_moment(j_hip, hp, kp) + mom_hip)
    j_knee = fsum(j_hip, (0.0, s.MassThigh * G))
    if code == 7:
        mom_knee += load_moment(half_f2, c2, kp)
        j_knee = fsum(j_knee, half_f2)
    elif ws.GPoint1 == 0:
        pass
    elif ws.GPoint1 == 1:
        mom_knee += load_moment(half_f1, p.Contact1Point, kp)
        j_knee = fsum(j_knee, half_f1)
    m.MomKnee = mom_knee

    if ws.GPoint1 == 0:
        ap = p.AnklePoint
        m.MomAnkle = (load_moment((0.0, s.MassShank * G), p.CmShank, ap)
                      + load_moment(j_knee, kp, ap) + mom_knee)
    else:
        m.MomAnkle = 0.0

    zero_rounding_noise(m)
    m.MomHead = loads.MomHead
    if code in (1, 3):
        total = (abs(m.MomElbowL) + abs(m.MomElbowG) + abs(m.MomShoulderL)
                 + abs(m.MomShoulderG))
    else:
        total = 2.0 * abs(m.MomElbow) + 2.0 * abs(m.MomShoulder)
    total += abs(m.MomL5S1) + 2.0 * abs(m.MomHip) + abs(m.MomHead)
    if ws.Stnd == 1:
        total += 2.0 * abs(m.MomKnee) + 2.0 * abs(m.MomAnkle)
    m.MomTotal = total
    return m


# ---------------------------------------------------------------- capacity

def forward(label, mom):
    """Whether a moment counts as forward (>= 0); near zero it is a tie."""
    return TIES.decide(label, mom >= 0, abs(mom) < 1e-9)


def strength_row(joint, ws, to, pos):
    """(formula, men coefficient, men CV, women coefficient, women CV) of
    the row for a joint and the direction of its moment."""
    ea, sa, rh, k, v = ws.Ea, ws.Sa, ws.Rh, ws.K, ws.V
    if joint == "elbow":
        if pos:
            return (336.29 + 1.544 * abs(ea) - 0.0085 * ea * ea
                    - 0.5 * abs(sa),
                    0.1913, 0.2458, 0.1005, 0.2629)
        return (264.153 - 0.575 * abs(ea) - 0.425 * abs(sa),
                0.2126, 0.2013, 0.1153, 0.3227)
    if joint == "shoulder":
        if pos:
            return (227.338 + 0.525 * abs(ea) - 0.296 * abs(sa),
                    0.2845, 0.2311, 0.1495, 0.2634)
        return (204.562 - 0.099 * abs(sa), 0.4954, 0.3132, 0.2485, 0.382)
    if joint == "l5s1":
        a = rh - to
        if ws.Stnd == 1:
            if pos:
                return (3894.0 - 13.9 * abs(a), 0.1559, 0.3152, 0.1016, 0.3455)
            return (17.17 * abs(a) - 0.0796 * a * a,
                    0.2146, 0.2939, 0.1129, 0.3962)
        if pos:
            return (3365.123 - 23.947 * abs(a), 0.3381, 0.3152, 0.189, 0.3455)
        return (141.179 + 3.694 * abs(a), 0.2796, 0.2932, 0.1654, 0.3965)
    if joint == "hip":
        if pos:
            return (3338.1 - 15.711 * abs(rh) + 0.04626 * rh * rh,
                    0.0977, 0.4016, 0.0516, 0.3779)
        return (-820.21 + 34.29 * abs(rh) - 0.11426 * rh * rh,
                0.1304, 0.2729, 0.0871, 0.3364)
    if joint == "knee":
        if pos:
            return (-94.437 + 6.3672 * abs(k), 0.1429, 0.2934, 0.0851, 0.3212)
        return (1091.9 - 0.0996 * abs(k) + 0.17308 * k * k
                - 0.00097 * abs(k) ** 3, 0.0898, 0.3503, 0.0603, 0.3466)
    if joint == "ankle":
        return (3356.8 - 18.4 * abs(v), 0.0816, 0.3307, 0.0489, 0.2745)
    raise ValueError(joint)


def calc_age_factor(ws):
    a = ws.Age
    if ws.Sex == 1:
        f = (4.94923e-9 * a ** 5 - 1.30699e-6 * a ** 4 + 1.293874e-4 * a ** 3
             - 0.006173295 * a ** 2 + 0.1352603 * a - 0.08567644)
    else:
        f = (-1.551171e-7 * a ** 4 + 2.726197e-5 * a ** 3 - 0.00186383 * a ** 2
             + 0.04937716 * a + 0.5618604)
    if f <= 0:
        f = 0.0
    if f >= 1:
        f = 1.0
    return f


def upper_tail(z):
    """Probability that a standard normal variable exceeds z."""
    if z == 0:
        return 0.5
    x = abs(z)
    if x > 10:
        pv = 1.0
    else:
        d1, d2, d3 = 0.049867347, 0.0211410061, 0.0032776263
        d4, d5, d6 = 3.80036e-5, 4.88906e-5, 5.383e-6
        t = 1.0 + x * (d1 + x * (d2 + x * (d3 + x * (d4 + x * (d5 + x * d6)))))
        pv = 1.0 - 0.5 * t ** -16
    return 1.0 - pv if z > 0 else pv


def holding_time(x):
    if x < 16:
        return 20.0
    t = 16.1819 / (x - 15.1976) + 130.589 / (x + 1.35628) - 1.3948
    return min(t, 20.0)


def calc_capacity(ws, p, cf, m):
    """Strength, acceptance, %MVC and holding time of every joint."""
    men = ws.Sex == 1
    magf = calc_age_factor(ws)
    sex_scale = 326.6 / 411.2 if men else 220.1 / 210.6
    one_hand = ws.GPoint2 in (1, 3)
    standing = ws.Stnd == 1
    moms = {"Elbow": m.MomElbow, "ElbowL": m.MomElbowL,
            "ElbowG": m.MomElbowG, "Shoulder": m.MomShoulder,
            "ShoulderL": m.MomShoulderL, "ShoulderG": m.MomShoulderG,
            "L5S1": m.MomL5S1, "Hip": m.MomHip, "Knee": m.MomKnee,
            "Ankle": m.MomAnkle, "Head": m.MomHead}
    kinds = {"Elbow": "elbow", "ElbowL": "elbow", "ElbowG": "elbow",
             "Shoulder": "shoulder", "ShoulderL": "shoulder",
             "ShoulderG": "shoulder", "L5S1": "l5s1", "Hip": "hip",
             "Knee": "knee", "Ankle": "ankle"}
    if one_hand:
        arm_joints = ["ElbowL", "ElbowG", "ShoulderL", "ShoulderG"]
    else:
        arm_joints = ["Elbow", "Shoulder"]
    evaluated = arm_joints + ["L5S1", "Hip", "Knee", "Ankle"]

    pos = {j: forward("sign of " + j, moms[j])
           for j in evaluated + ["Head"]}
    mean = {j: 0.0 for j in STRENGTH_JOINTS}
    sd = {j: 0.0 for j in STRENGTH_JOINTS}
    for j in evaluated:
        if j == "Ankle" and not pos[j]:
            continue
        formula, cm, cvm, cw, cvw = strength_row(kinds[j], ws,
                                                 p.TrunkOffset, pos[j])
        raw = formula * (cm if men else cw)
        mean[j] = raw * magf * sex_scale
        sd[j] = (cvm if men else cvw) * mean[j]
    if pos["Head"]:
        hm, hs = 25.9, 13.4
    else:
        hm, hs = 10.4, 6.3
    hm = hm / 0.911
    hs = hs / 0.911
    if ws.Sex == 2:
        hm = hm * 0.6
        hs = hs * 0.6
    mean["Head"] = hm * magf
    sd["Head"] = hs * magf

    acc = {j: 0.0 for j in JOINTS}
    for j in evaluated + ["Head"]:
        if abs(sd[j]) < 1e-10:
            acc[j] = 0.0
        else:
            z = (abs(moms[j]) - abs(mean[j])) / abs(sd[j])
            acc[j] = upper_tail(z)
    if not pos["Ankle"]:
        acc["Ankle"] = 1.0
    if one_hand:
        acc["Elbow"] = min(acc["ElbowL"], acc["ElbowG"])
        acc["Shoulder"] = min(acc["ShoulderL"], acc["ShoulderG"])

    def mvc(j):
        # No strength at all (age factor 0): every demand is 100 %, except the
        # ankle's negative moment, which its own row carries without strength.
        if magf == 0 and not (j == "Ankle" and not pos["Ankle"]):
            return 100.0
        if abs(mean[j]) > 0:
            return min(abs(moms[j] / mean[j]) * 100.0, 100.0)
        return 0.0

    pmvc = {j: 0.0 for j in JOINTS}
    ttm = {j: 0.0 for j in JOINTS}
    mvc_joints = arm_joints + ["L5S1", "Hip", "Head"]
    if standing:
        mvc_joints += ["Knee", "Ankle"]
    for j in mvc_joints:
        pmvc[j] = mvc(j)
        ttm[j] = holding_time(pmvc[j])
    if one_hand:
        pmvc["Elbow"] = max(pmvc["ElbowL"], pmvc["ElbowG"])
        pmvc["Shoulder"] = max(pmvc["ShoulderL"], pmvc["ShoulderG"])
        ttm["Elbow"] = min(ttm["ElbowL"], ttm["ElbowG"])
        ttm["Shoulder"] = min(ttm["ShoulderL"], ttm["ShoulderG"])

    base = ["Elbow", "Shoulder", "L5S1", "Hip", "Head"]
    legs = ["Knee", "Ankle"] if standing else []
    acc["Total"] = min(acc[j] for j in base + legs)
    ttm["Total"] = min(ttm[j] for j in base + legs)
    mv = ["Elbow", "Shoulder"]
    if not (ws.Stnd == 2 and cf.BackRestActive == 1):
        mv += ["L5S1", "Hip"]
    mv += ["Head"] + legs
    pmvc["Total"] = max(pmvc[j] for j in mv)
    return Obj(MAgf=magf, mean=mean, sd=sd, acc=acc, mvc=pmvc, ttm=ttm)


# ---------------------------------------------------------------- searches

def step_search(x, lo, hi, limit, err):
    """Steps x by 0.1 towards the smallest err (three candidates a step)."""
    counter = limit
    while True:
        cands = [x - 0.1, x, x + 0.1]
        if cands[0] < lo:
            cands[0] = lo
        if cands[2] > hi:
            cands[2] = hi
        errs = [err(c) for c in cands]
        chosen = 0
        if TIES.decide("search middle", errs[1] <= errs[0],
                       cands[1] != cands[0]
                       and abs(errs[1] - errs[0]) <= 1e-13):
            chosen = 1
        if TIES.decide("search upper", errs[2] < errs[chosen],
                       cands[2] != cands[chosen]
                       and abs(errs[2] - errs[chosen]) <= 1e-13):
            chosen = 2
        x = cands[chosen]
        if errs[chosen] < 1e-4 or chosen == 1:
            return x
        counter -= 1
        if counter < 0:
            return x


def balance_by_ankle(ws, seg, x0):
    def err(v):
        ws.V = v
        ws.Rh = 90.0 - ws.T + ws.K - ws.V
        post = calc_posture(ws, seg)
        return abs(calc_gravity(ws, seg, post).ACGx - x0)

    ws.V = step_search(ws.V, -45.0, 135.0, 1500, err)
    ws.Rh = 90.0 - ws.T + ws.K - ws.V


# ---------------------------------------------------------------- pipeline

def run_model(ws, method):
    seg = calc_segments(ws, method)
    post = calc_posture(ws, seg)
    cg = calc_gravity(ws, seg, post)
    cf = calc_contact_forces(ws, post, cg)
    loads = calc_loads(ws, seg, post, cf)
    moms = calc_moments(ws, seg, post, cf, loads)
    cap = calc_capacity(ws, post, cf, moms)
    return Obj(seg=seg, post=post, cg=cg, cf=cf, loads=loads, moms=moms,
               cap=cap)


def calc_fm_lim(form, ws, method):
    """Back-muscle force of the back-strength test posture.

    Standing on both feet with straight knees and hanging arms, the hands
    pulled down by the back strength; the trunk is then inclined 30 degrees
    with the load following the shoulder, and the ankle rebalances the
    centre of gravity.  Load height and distance stay unrounded (the text
    boxes would only display them).
    """
    test = InputForm()
    test.male = form.male
    test.standing = True
    test.back_rest_checked = False
    test.criterion = form.criterion
    test.text = dict(form.text)
    test.text.update({"Nk": "0", "T": "0", "Rh": "180", "K": "180",
                      "V": "90", "Lw": repr(ws.Lmax), "Ld": "0", "Lh": "0",
                      "La": "0"})
    test.gp1 = 0
    test.gp2 = 0
    t = Obj()
    # upright: the load where straight hanging arms hold it
    read_inputs(test, t)
    seg = calc_segments(t, method)
    post = calc_posture(t, seg)
    lh = post.ShoulderPoint[1] - seg.UpperArmLen - seg.ForearmGrip

    read_inputs(test, t)
    t.Lh = lh
    seg = calc_segments(t, method)
    post = calc_posture(t, seg)
    cg = calc_gravity(t, seg, post)
    cf = calc_contact_forces(t, post, cg)
    calc_loads(t, seg, post, cf)
    x0 = cg.ACGx
    dx0 = post.LoadPoint[0] - post.ShoulderPoint[0]
    y0 = post.LoadPoint[1]
    s0 = post.ShoulderPoint[1]

    # trunk inclined, the load moving with the shoulder
    test.text["T"] = "30"
    read_inputs(test, t)
    t.Lh = lh
    seg = calc_segments(t, method)
    post = calc_posture(t, seg)
    t.Ld = dx0 + (post.ShoulderPoint[0] - post.HipPoint[0])
    t.Lh = y0 - s0 + post.ShoulderPoint[1]

    # keep the upright centre of gravity by the ankle angle
    balance_by_ankle(t, seg, x0)
    t.Rh = 90.0 - t.T - t.V + t.K

    seg = calc_segments(t, method)
    post = calc_posture(t, seg)
    cg = calc_gravity(t, seg, post)
    cf = calc_contact_forces(t, post, cg)
    return calc_loads(t, seg, post, cf).Fm


def evaluate(stored, method=2, criterion=1, fmlim=None, flips=()):
    """Evaluates a stored set as the main window shows it; returns a dict.

    flips: tie keys (see Ties) to decide the other way.  The ties met are
    left in TIES.seen.
    """
    global TIES
    TIES = Ties(flips)
    full = dict(DEFAULT_SET)
    full.update(stored)
    form = show_set(full, criterion)
    ws = Obj()
    tag, msg = read_inputs(form, ws)
    if tag:
        return {"error": {"tag": tag, "message": msg}}
    run = run_model(ws, method)
    if fmlim is None:
        fmlim = calc_fm_lim(form, ws, method)
    return make_output(ws, run, fmlim)


def make_output(ws, run, fmlim):
    ld, m, cap, cf, cg, post = (run.loads, run.moms, run.cap, run.cf,
                                run.cg, run.post)
    res = {"Fc": ld.Fc, "Fs": ld.Fs, "Fm": ld.Fm, "Fmab": ld.Fmab,
           "Fcnk": ld.Fcnk, "Fmnk": ld.Fmnk, "Frc": ld.Frc,
           "ACGx": cg.ACGx, "ACGWy": cg.ACGWy, "FcLim": ld.FcLim,
           "FmLim": fmlim}
    moms = {"Elbow": m.MomElbow, "ElbowL": m.MomElbowL,
            "ElbowG": m.MomElbowG, "Shoulder": m.MomShoulder,
            "ShoulderL": m.MomShoulderL, "ShoulderG": m.MomShoulderG,
            "L5S1": m.MomL5S1, "Hip": m.MomHip, "Knee": m.MomKnee,
            "Ankle": m.MomAnkle, "Head": m.MomHead, "Total": m.MomTotal}
    for j in JOINTS:
        res["Mom" + j] = moms[j]
    for j in JOINTS:
        res["MomP" + j] = cap.acc[j]
    for j in JOINTS:
        res["MomMVC" + j] = cap.mvc[j]
    for j in JOINTS:
        res["MomTTM" + j] = cap.ttm[j]
    inter = {"Uw": ld.Uw, "B": ld.B, "Ld1": ld.Ld1, "Ld2": ld.Ld2,
             "LoadRise": ld.LoadRise, "ML5S1": ld.ML5S1,
             "AbdominalPressure": ld.AbdominalPressure, "Fa": ld.Fa,
             "D": ld.D, "Ra": post.Ra, "Tu": post.Tu,
             "TrunkOffset": post.TrunkOffset, "Sa": ws.Sa, "Ea": ws.Ea,
             "MAgf": cap.MAgf, "ACGux": cg.ACGux, "ACGbux": cg.ACGbux,
             "F1h": cf.F1h, "F1v": cf.F1v, "F2h": cf.F2h, "F2v": cf.F2v,
             "RestH": cf.RestH, "RestV": cf.RestV,
             "BackRestActive": cf.BackRestActive}
    segs = {k: getattr(run.seg, k) for k in SEGMENT_FIELDS}
    strength = {"StrengthMean": dict(cap.mean), "StrengthSD": dict(cap.sd)}
    posture = {k: list(getattr(post, k)) for k in POSTURE_POINTS}
    return {"results": res, "intermediates": inter, "segments": segs,
            "strength": strength, "posture": posture}


if __name__ == "__main__":
    import json
    import sys
    args = dict(a.split("=", 1) for a in sys.argv[1:])
    stored = {k: float(v) for k, v in args.items()}
    print(json.dumps(evaluate(stored)))
