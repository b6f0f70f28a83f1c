#!/usr/bin/env python3
"""Writes schedule_golden.json: regular seasons drawn for a small hand-made league and for the
shipped 310-program universe, computed independently of the C++ code from the rules of the
schedule generator. Run it from anywhere: python3 tests/data/schedule/make_schedule_golden.py"""
import csv
import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parents[2] / "data"

sys.path.insert(0, str(HERE.parent))
from pcg32 import derive, range_inclusive, uniform  # noqa: E402

TAG_SCHEDULE = 0x5C4ED01E
WEEKS = 14


def miles(a, b):
    rad = 0.017453292519943295
    phi1 = a["lat"] * rad
    phi2 = b["lat"] * rad
    half_dlat = math.sin((phi2 - phi1) / 2)
    half_dlon = math.sin((b["lon"] * rad - a["lon"] * rad) / 2)
    h = half_dlat * half_dlat + math.cos(phi1) * math.cos(phi2) * half_dlon * half_dlon
    return 7917.6 * math.asin(math.sqrt(min(h, 1.0)))


def shuffle(rng, items):
    for i in range(len(items) - 1, 0, -1):
        j = range_inclusive(rng, 0, i)
        items[i], items[j] = items[j], items[i]


def greedy(rng, items, base):
    items = list(items)
    if len(items) % 2 == 1:
        items.pop()
    pairs = []
    while len(items) >= 2:
        p = items.pop()
        best, best_score = None, None
        for i, c in enumerate(items):
            score = 150 * uniform(rng) + base(p, c)
            if best is None or score < best_score:
                best, best_score = i, score
        pairs.append((p, items[best]))
        items[best] = items[-1]
        items.pop()
    return pairs


def pick_home(rng, home_count, first, second):
    """Fewer home games hosts; level counts draw, u >= 0.5 giving the second. (home, away)."""
    if home_count[first] != home_count[second]:
        home = first if home_count[first] < home_count[second] else second
    else:
        home = second if uniform(rng) >= 0.5 else first
    return home, (second if home == first else first)


def generate(programs, weekends, midweek, rng):
    n = len(programs)
    dist = [[miles(programs[i], programs[j]) for j in range(n)] for i in range(n)]
    k = max(0, min(WEEKS, weekends))
    busy = [[False] * WEEKS for _ in range(n)]
    met = set()
    series = []

    conferences = {}
    for i, p in enumerate(programs):
        conferences.setdefault(p["conference"], []).append(i)
    for conf in sorted(conferences):
        members = list(conferences[conf])
        shuffle(rng, members)
        slots = members + ([None] if len(members) % 2 else [])
        m = len(slots)
        rounds = min(k, m - 1) if m > 1 else 0
        for i in range(rounds):
            week = (WEEKS - k) + (i * k) // rounds
            for w in range(m // 2):
                a, b = slots[w], slots[m - 1 - w]
                if a is None or b is None:
                    continue
                busy[a][week] = busy[b][week] = True
                met.add(frozenset((a, b)))
                series.append((a, b, week, True))
            slots = [slots[0], slots[-1]] + slots[1:-1]

    for week in range(WEEKS):
        free = [i for i in range(n) if not busy[i][week]]
        shuffle(rng, free)

        def weekend_score(p, c):
            same = 2000.0 if programs[p]["conference"] == programs[c]["conference"] else 0.0
            return (same + dist[p][c]) + (5000.0 if frozenset((p, c)) in met else 0.0)

        for p, c in greedy(rng, free, weekend_score):
            met.add(frozenset((p, c)))
            series.append((p, c, week, False))

    series.sort(key=lambda s: s[2])
    home_count = [0] * n
    opponent = [[None] * WEEKS for _ in range(n)]
    games = []
    for a, b, week, conf in series:
        opponent[a][week] = b
        opponent[b][week] = a
        home, away = pick_home(rng, home_count, a, b)
        home_count[home] += 3
        for day in range(7 * week + 4, 7 * week + 7):
            games.append((programs[home]["id"], programs[away]["id"], day, conf))

    if midweek:
        mid = set()
        for week in range(WEEKS):
            everyone = list(range(n))
            shuffle(rng, everyone)

            def midweek_score(p, c):
                s = 1.5 * dist[p][c]
                s = s + (10000.0 if opponent[p][week] == c else 0.0)
                pair = frozenset((p, c))
                s = s + (5000.0 if pair in mid or pair in met else 0.0)
                return s + (500.0 if programs[p]["conference"] == programs[c]["conference"] else 0.0)

            for p, c in greedy(rng, everyone, midweek_score):
                mid.add(frozenset((p, c)))
                home, away = pick_home(rng, home_count, p, c)
                home_count[home] += 1
                games.append((programs[home]["id"], programs[away]["id"], 7 * week + 1, False))

    games.sort(key=lambda g: g[2])
    return games


def fnv1a(games):
    h = 0xCBF29CE484222325
    for home, away, day, conf in games:
        for byte in f"{home},{away},{day},{int(conf)}\n".encode():
            h = ((h ^ byte) * 0x100000001B3) & ((1 << 64) - 1)
    return h


SMALL = [
    # id, conference, lat, lon: a conference of four, one of five and a lone program.
    (3, 1, 41.66, -91.53), (5, 1, 42.03, -93.62), (8, 1, 40.81, -96.70), (9, 1, 39.10, -94.58),
    (12, 2, 33.75, -84.39), (14, 2, 35.23, -80.84), (15, 2, 36.16, -86.78), (17, 2, 30.33, -81.66),
    (20, 2, 32.08, -81.09), (23, 7, 47.61, -122.33),
]


def small_league():
    return [{"id": i, "conference": c, "lat": lat, "lon": lon} for i, c, lat, lon in SMALL]


def shipped_league():
    with open(DATA / "universes" / "builtin" / "conferences.csv", newline="") as f:
        abbrevs = [row["abbrev"] for row in csv.DictReader(f)]
    with open(DATA / "universes" / "builtin" / "programs.csv", newline="") as f:
        rows = list(csv.DictReader(f))
    return [{"id": i + 1, "conference": abbrevs.index(r["conference"]) + 1, "lat": float(r["lat"]),
             "lon": float(r["lon"])} for i, r in enumerate(rows)]


def main():
    cases = []
    for weekends, midweek in [(10, True), (3, False), (20, True)]:
        rng = derive(42, TAG_SCHEDULE, [2027])
        games = generate(small_league(), weekends, midweek, rng)
        cases.append({"weekends": weekends, "midweek": midweek,
                      "games": [[h, a, d, int(c)] for h, a, d, c in games]})
    shipped = generate(shipped_league(), 10, True, derive(42, TAG_SCHEDULE, [2027]))
    out = {
        "seed": 42, "year": 2027, "small_league": [list(p) for p in SMALL], "small": cases,
        "shipped": {"seed": 42, "year": 2027, "weekends": 10, "midweek": True, "count": len(shipped),
                    "fnv1a": f"{fnv1a(shipped):016x}"},
    }
    # One game per line keeps the file readable and its diffs small.
    lines = ["{", f' "seed": {out["seed"]}, "year": {out["year"]},',
             f' "small_league": {json.dumps(out["small_league"])},', ' "small": [']
    for n, case in enumerate(cases):
        lines.append(f'  {{"weekends": {case["weekends"]}, "midweek": {json.dumps(case["midweek"])}, "games": [')
        lines += ["   " + json.dumps(g) + ("," if i + 1 < len(case["games"]) else "") for i, g in enumerate(case["games"])]
        lines.append("  ]}" + ("," if n + 1 < len(cases) else ""))
    lines += [" ],", f' "shipped": {json.dumps(out["shipped"])}', "}"]
    (HERE / "schedule_golden.json").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
