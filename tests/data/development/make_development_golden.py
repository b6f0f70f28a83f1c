#!/usr/bin/env python3
"""Writes development_golden.json: training picks, yearly development and training choices
computed independently of the C++ code, on generators derived like the game derives them."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rng"))
from make_rng_golden import DEFAULT_INC, chain, seeded, uniform, weighted  # noqa: E402

SPREAD, OFFSET, SCALE, SOFT_CAP, TOP_RATE = 0.5, 5.0, 2.5, 65.0, 0.2
WEIGHTS = {
    "C": [25, 19, 14, 13, 17, 0, 0, 12], "1B": [30, 22, 17, 15, 0, 16, 0, 0],
    "2B": [26, 19, 14, 16, 0, 20, 0, 5], "SS": [25, 18, 14, 16, 0, 17, 0, 10],
    "3B": [27, 20, 15, 13, 0, 15, 0, 10], "LF": [28, 21, 16, 17, 0, 0, 14, 4],
    "CF": [25, 18, 14, 18, 0, 0, 20, 5], "RF": [28, 20, 15, 16, 0, 0, 14, 7],
    "DH": [36, 26, 20, 18, 0, 0, 0, 0], "SP": [8, 33, 19, 26, 14], "RP": [3, 33, 19, 30, 15],
}
GRADES = ["A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D+", "D", "D-"]
SEED = 0x5EED0F0123456789
YEAR = 2028


def derive(tag, *keys):
    return seeded(chain([SEED, tag] + list(keys)), DEFAULT_INC)


def round_away(x):
    if math.isnan(x):
        return 0
    whole = math.floor(abs(x))
    if abs(x) - whole >= 0.5:
        whole += 1
    return int(whole) * (1 if x >= 0 else -1)


def apply_growth(rating, raw):
    top, cap = 800.0, 10.0 * SOFT_CAP
    end = top - TOP_RATE * (top - cap)
    e = float(rating)
    d = raw if raw > 0 else 0.0
    f = min(d, max(cap - e, 0.0))
    e += f
    d -= f
    if d > 0 and e < end:
        ratio = (top - e) / (top - end)
        to_end = math.log(ratio) * (top - cap) if ratio > 0 else float("nan")
        used = d if math.isnan(to_end) else min(d, to_end)
        e = top - math.exp(-used / (top - cap)) * (top - e)
        d -= used
    x = e + TOP_RATE * d
    return max(min(max(round_away(x), 200), 800), rating)


def train(rating, grade, factor, rng):
    u1 = uniform(rng)
    u2 = uniform(rng)
    roll = (u1 + u2 - 1.0) * SPREAD + 1.0
    gf = float(12 - GRADES.index(grade)) * 0.1 + 0.5
    return apply_growth(rating, roll * gf * SCALE * factor * 10.0)


def develop(ratings, position, grade, factor, rng):
    w = WEIGHTS[position]
    u1 = uniform(rng)
    u2 = uniform(rng)
    roll = 1.0 + (u1 + u2 - 1.0) * SPREAD
    b = [wi + OFFSET for wi in w]
    u = 0.0
    for wi, bi in zip(w, b):
        u += wi * bi
    t = factor * float(12 - GRADES.index(grade)) * 0.5 * roll
    a = 100.0 * t / u
    new = [apply_growth(r, bi * a * 10.0) for r, bi in zip(ratings, b)]
    gains = [n - r for n, r in zip(new, ratings)]
    ceiling = sum(wi * g for wi, g in zip(w, gains)) / 1000.0 - t
    return new, gains, roll, ceiling


def points_overall(position, tenths):
    pts = [(r + 5) // 10 for r in tenths]
    return (sum(p * wi for p, wi in zip(pts, WEIGHTS[position])) + 50) // 100


def choose(players, n, rng):
    ordered = sorted(players, key=lambda p: -points_overall(p["position"], p["ratings"]))  # stable
    out = []
    for p in ordered[:n]:
        w = WEIGHTS[p["position"]]
        g = [float((apply_growth(r, SCALE * 10.0) - r) * wi) for r, wi in zip(p["ratings"], w)]
        total = 0.0
        for x in g:
            total += x
        pick = weighted(rng, g) if total > 0 else w.index(max(w))
        out.append([p["id"], pick])
    return out


def main():
    out = {"seed": SEED, "year": YEAR, "training": [], "development": []}
    for player_id, rating, grade, factor in [(11, 450, "A+", 1.0), (12, 640, "C", 1.3), (13, 700, "D-", 0.8),
                                             (14, 765, "B", 2.0), (15, 200, "C-", 0.0)]:
        for index in range(2):
            rng = derive(0x7EA10000, YEAR, player_id, index)
            out["training"].append({"player_id": player_id, "rating_index": index, "rating": rating,
                                    "grade": grade, "factor": factor, "trained": train(rating, grade, factor, rng)})
    for player_id, position, grade, factor, ratings in [
        (21, "SS", "A", 1.15, [520, 480, 610, 700, 200, 640, 300, 560]),
        (22, "C", "D+", 0.9, [640, 655, 770, 799, 800, 420, 200, 610]),
        (23, "SP", "B+", 1.1, [500, 690, 640, 560, 610]),
        (24, "RP", "C", 1.0, [800, 800, 800, 800, 800]),
    ]:
        rng = derive(0xDE7E1000, YEAR, player_id)
        new, gains, roll, ceiling = develop(ratings, position, grade, factor, rng)
        out["development"].append({"player_id": player_id, "position": position, "grade": grade, "factor": factor,
                                    "ratings": ratings, "after": new, "gains": gains, "roll": roll,
                                    "ceiling": ceiling})
    roster = [
        {"id": 31, "position": "CF", "ratings": [600, 550, 500, 700, 200, 300, 650, 500]},
        {"id": 32, "position": "SP", "ratings": [640, 700, 650, 600, 620]},
        {"id": 33, "position": "1B", "ratings": [700, 720, 640, 400, 200, 500, 200, 300]},
        {"id": 34, "position": "RP", "ratings": [800, 800, 800, 800, 800]},
        {"id": 35, "position": "C", "ratings": [450, 430, 420, 380, 600, 200, 200, 550]},
        {"id": 36, "position": "2B", "ratings": [451, 431, 419, 380, 600, 200, 200, 550]},
    ]
    rng = derive(0x7EA10001, YEAR, 7)
    out["choices"] = {"program_id": 7, "roster": roster, "picks": 5, "chosen": choose(roster, 5, rng),
                      "final_state": rng[0]}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "development_golden.json"), "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
