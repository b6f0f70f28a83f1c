#!/usr/bin/env python3
"""Writes recruiting_golden.json: a small recruit class with its stars, and pitches dealt,
played and auto-played from fixed seeds, computed independently of the C++ code.
Run it from anywhere: python3 tests/data/recruiting/make_recruiting_golden.py"""
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "world"))
from pcg32 import derive, normal, range_inclusive, seeded, uniform  # noqa: E402
import make_generated_people_golden as people  # noqa: E402

TAG_RECRUIT_CLASS = 0xC1A55000
TAG_PITCH_HAND = 0x917C4000
SHARE_ENDS = [3, 5, 7, 9, 11, 13, 15, 17, 18, 25, 34]
CUTOFFS = [0.03, 0.12, 0.35, 0.70]


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


# --- class --------------------------------------------------------------------------------

def overall(position, tenths):
    points = [(t + 5) // 10 for t in tenths]
    return (sum(p * w for p, w in zip(points, people.WEIGHTS[position])) + 50) // 100


def recruit_class(seed, year, n):
    rng = derive(seed, TAG_RECRUIT_CLASS, [year])
    drawn = []
    for _ in range(n):
        x = 34 * uniform(rng)
        position = next((i for i, end in enumerate(SHARE_ENDS) if x < end), 10)
        talent = 44 + 7 * normal(rng)
        drawn.append(people.recruit(position, year, people.NATIONAL, rng, talent))
    scores = []
    for r in drawn:
        position = people.POSITIONS.index(r["position"])
        a = normal(rng)
        b = normal(rng)
        scores.append(overall(position, r["ratings"]) + 3 * a + (12 - people.GRADES.index(r["potential"])) * (1 + 0.75 * b))
    order = sorted(range(n), key=lambda i: -scores[i])  # stable: equal scores keep draw order
    ends = [people.round_away(c * n) for c in CUTOFFS]
    for place, i in enumerate(order):
        drawn[i]["stars"] = next((5 - k for k, end in enumerate(ends) if place < end), 1)
    return drawn


# --- pitches ------------------------------------------------------------------------------

def deal_hand(rating, multiplier, rng):
    scale = 70 + trunc_div(rating * 80, 100)
    hand = []
    for _ in range(3):
        base = range_inclusive(rng, 6, 14)
        spread = range_inclusive(rng, 0, 5)
        luck = range_inclusive(rng, 60, 150)
        effect_spread = range_inclusive(rng, 0, 60)
        mean = trunc_div(scale * multiplier * base * luck, 1000000)
        half = trunc_div(effect_spread * mean, 100)
        hand.append({"cost": [max(base - spread, 1), base + spread], "effect": [max(mean - half, 0), mean + half]})
    return hand


def deal_pitch(rating, multiplier, rng):
    hand = deal_hand(rating, multiplier, rng)
    budget = 20 + trunc_div(2 * rating, 10)
    return {"rating": rating, "multiplier": multiplier, "budget": budget, "remaining": budget, "gained": 0,
            "status": "open", "hand": hand, "plays": []}


def play(pitch, index, rng):
    card = pitch["hand"][index]
    cost = range_inclusive(rng, card["cost"][0], card["cost"][1])
    effect = range_inclusive(rng, card["effect"][0], card["effect"][1])
    pitch["plays"].append({"card": card, "cost": cost, "effect": effect})
    pitch["gained"] += effect
    pitch["remaining"] -= cost
    if pitch["remaining"] < 0:
        pitch["status"] = "busted"
    elif pitch["remaining"] == 0:
        pitch["status"] = "exhausted"
    else:
        pitch["hand"] = deal_hand(pitch["rating"], pitch["multiplier"], rng)


def auto_play(pitch, rng):
    while pitch["status"] == "open":
        best = None
        for i, card in enumerate(pitch["hand"]):
            if card["cost"][1] > pitch["remaining"]:
                continue
            value = trunc_div((card["effect"][0] + card["effect"][1]) * 100, card["cost"][0] + card["cost"][1])
            if best is None or value >= best[0]:
                best = (value, i)
        if best is None:
            pitch["status"] = "banked"
        else:
            play(pitch, best[1], rng)
    return 0 if pitch["status"] == "busted" else pitch["gained"]


def main():
    golden = {"class": recruit_class(42, 2028, 14)}
    pitches = []
    for rating, multiplier, manual in ((55, 58, [1, 0]), (100, 100, [2, 2, 2, 2]), (0, 30, [])):
        rng = derive(7, TAG_PITCH_HAND, [2028, 2, 311])
        pitch = deal_pitch(rating, multiplier, rng)
        for index in manual:
            if pitch["status"] == "open":
                play(pitch, index, rng)
        result = auto_play(pitch, rng)
        pitches.append({"pitch": pitch, "result": result})
    golden["pitches"] = pitches
    (HERE / "recruiting_golden.json").write_text(json.dumps(golden, indent=2) + "\n")


main()
