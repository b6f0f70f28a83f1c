#!/usr/bin/env python3
"""Writes booster_golden.json: local boosters generated one after another for one program from
a fixed generator, computed independently of the C++ code from the embedded name tables.
Run it from anywhere: python3 tests/data/finance/make_booster_golden.py"""
import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from pcg32 import normal, range_inclusive, uniform, with_stream  # noqa: E402
from world_tables import draw_name, names  # noqa: E402

STREAM_FACILITIES_BOOSTERS = 0xB0D6E700
OLDER = names("older_first_names.csv")
SURNAMES = names("surnames.csv")

TEMPLATES = [
    "Owns six car dealerships across {state}", "Retired orthopedic surgeon",
    "Built the largest roofing company in {state}", "Third-generation cattle rancher",
    "Founded a regional grocery chain", "Former minor league catcher, now in commercial real estate",
    "Runs a statewide chain of barbecue restaurants", "Oil and gas operator",
    "Class of '82, made it in software", "Owns the biggest law firm in town", "Timber and land holdings",
    "Retired investment banker", "Family owns the local bottling plant",
    "Builds hospitals across the Southeast", "Runs a trucking company with 400 rigs",
    "Heir to a {state} furniture fortune", "Owns a string of hotels near campus",
    "Pediatric dentist with a practice in every county", "Former pitcher, now a hedge fund partner",
    "Sold a pest control company to a national chain", "Farm equipment dealer",
    "Owns the minor league team downtown", "Insurance agency founder", "Semi-retired homebuilder",
    "Runs the family's pecan orchards", "Made it in medical devices", "Owns radio stations across {state}",
    "Longtime season-ticket holder, behind the dugout", "Sporting goods retailer",
    "Cardiologist and former walk-on",
]


def round_away(x):
    r = math.floor(abs(x))
    if abs(x) - r >= 0.5:
        r += 1
    return int(math.copysign(r, x))


def wish(prestige, facilities, rng):
    u = uniform(rng)
    if u < 0.4:
        weights = [0.0 if level > 5 else 5.0 - level for _, level in facilities]
        total = sum(weights)
        if total > 0:
            left = uniform(rng) * total
            chosen = None
            for (kind, _), w in zip(facilities, weights):
                if w > left:
                    chosen = kind
                    break
                left -= w
            if chosen is None:
                chosen = [kind for (kind, _), w in zip(facilities, weights) if w > 0][-1]
            return "project:" + chosen
    if u < 0.55:
        return "conference_title"
    if u < 0.75:
        return "cws" if prestige >= 55 else "postseason"
    return "wins:%d" % min(int(prestige / 4) + 28, 45)


def booster(current, prestige, state, facilities, rng):
    taken = {b["last_name"] for b in current}
    for _ in range(9):
        first, last = draw_name(OLDER, rng), draw_name(SURNAMES, rng)
        if last not in taken:
            break
    held = {b["background"] for b in current}
    texts = [t.replace("{state}", state) for t in TEMPLATES]
    candidates = [t for t in texts if t not in held] or texts
    background = candidates[range_inclusive(rng, 0, len(candidates) - 1)]
    capacity = round_away(math.exp(0.7 * normal(rng)) * (1500 * prestige + 8000) / 1000) * 1000
    enthusiasm = range_inclusive(rng, 40, 80)
    return {"first_name": first, "last_name": last, "background": background, "capacity": capacity,
            "enthusiasm": enthusiasm, "wish": wish(prestige, facilities, rng)}


def main():
    seed, prestige, state = 20300101, 61, "GA"
    facilities = [("stadium", 2), ("clubhouse", 5), ("indoor", 0), ("dev_center", 3), ("field", 4)]
    rng = with_stream(seed, STREAM_FACILITIES_BOOSTERS)
    # A current booster holds the surname of the first draw and two of the backgrounds, so the
    # names are drawn again and those backgrounds are passed over.
    peek = list(rng)
    draw_name(OLDER, peek)
    existing = [{"last_name": draw_name(SURNAMES, peek), "background": TEMPLATES[0].replace("{state}", state)},
                {"last_name": "Quill", "background": TEMPLATES[7]}]
    current = list(existing)
    made = []
    for _ in range(6):
        made.append(booster(current, prestige, state, facilities, rng))
        current.append(made[-1])
    golden = {"seed": seed, "prestige": prestige, "state": state,
              "facilities": [[kind, level] for kind, level in facilities], "existing": existing,
              "boosters": made, "generator_after": str(rng[0])}
    (HERE / "booster_golden.json").write_text(json.dumps(golden, indent=2, ensure_ascii=False) + "\n")


main()
