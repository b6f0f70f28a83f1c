#!/usr/bin/env python3
"""Writes generated_people.json: a few roster players, recruits, local players, a staff and pool coaches
from fixed seeds, computed independently of the C++ code from the embedded tables in data/.
Run it from anywhere: python3 tests/data/world/make_generated_people_golden.py"""
import json
import math
import pathlib
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent

sys.path.insert(0, str(HERE.parent))
from pcg32 import derive, normal, range_inclusive, step, uniform, with_stream  # noqa: E402
from world_tables import DATA, draw_index, draw_name, names, rows, weighted  # noqa: E402

TAG_RECRUIT_CLASS = 0xC1A55000
TAG_WALK_ONS = 0x3A1C0000
STREAM_NEW_WORLD = 0x770E1D
STREAM_GLOVES = 0x676C6F766573


def round_away(x):
    r = math.floor(abs(x))
    if abs(x) - r >= 0.5:
        r += 1
    return int(math.copysign(r, x))


# --- tables -------------------------------------------------------------------------------

CITIES = []
for r in rows((DATA / "cities.csv").read_text().split("\n", 1)[1]):
    f = r.split(",")
    CITIES.append({"city": f[0], "state": f[1], "lat": float(f[2]), "lon": float(f[3]), "weight": float(f[4])})
NATIONAL = weighted([(None, c["weight"]) for c in CITIES])
YOUNG = names("young_first_names.csv")
OLDER = names("older_first_names.csv")
SURNAMES = names("surnames.csv")


def miles(lat1, lon1, lat2, lon2):
    k = 0.017453292519943295
    p1, p2 = lat1 * k, lat2 * k
    a = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin((lon2 * k - lon1 * k) / 2) ** 2
    return 7917.6 * math.asin(math.sqrt(a))


def local_table(lat, lon):
    return weighted([(None, c["weight"] * math.exp(-miles(lat, lon, c["lat"], c["lon"]) / 250)) for c in CITIES])


def hometown(local, rng):
    table = local if uniform(rng) < 0.7 else NATIONAL
    return CITIES[draw_index(table, rng)]


def template_rosters():
    data = (DATA / "template_rosters.bin").read_bytes()
    pos, rosters = 8, []
    for _ in range(1860):
        key = data[pos]
        pos += 1
        players = []
        for _ in range(34):
            year, position, potential = data[pos], data[pos + 1], data[pos + 2]
            pos += 3
            n = 5 if position >= 9 else 8
            ratings = list(struct.unpack_from("<%dH" % n, data, pos))
            pos += 2 * n
            players.append((year, position, potential, ratings))
        rosters.append((key, players))
    assert pos == len(data)
    return sorted(rosters, key=lambda r: r[0])  # sorted() is stable


# --- people -------------------------------------------------------------------------------

POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "SP", "RP"]
GRADES = ["A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D+", "D", "D-"]
LEFT = [0, 0.25, 0, 0, 0, 0.25, 0.25, 0.25, 0.25, 0.3, 0.3]
WEIGHTS = [
    [25, 19, 14, 13, 17, 0, 0, 12], [30, 22, 17, 15, 0, 16, 0, 0], [26, 19, 14, 16, 0, 20, 0, 5],
    [25, 18, 14, 16, 0, 17, 0, 10], [27, 20, 15, 13, 0, 15, 0, 10], [28, 21, 16, 17, 0, 0, 14, 4],
    [25, 18, 14, 18, 0, 0, 20, 5], [28, 20, 15, 16, 0, 0, 14, 7], [36, 26, 20, 18, 0, 0, 0, 0],
    [8, 33, 19, 26, 14], [3, 33, 19, 30, 15],
]
# contact, power, eye, speed, glove, arm, second glove
PROFILE = [
    [-4, -4, -3, -9, 6, 4, 0], [1, 4, 4, -7, -10, -6, -10], [3, -4, -3, 2, 3, -4, 0], [3, -3, -4, 5, 5, 3, 0],
    [1, 1, 0, -1, 1, 2, 0], [0, 1, 1, 3, -3, -2, -3], [-1, -1, -2, 7, 4, 2, 0], [0, 3, 2, 3, -2, 5, -2],
    [-3, 4, 4, -7, 0, -6, 0],
]
PERCENT = [2, 3, 5, 8, 12, 14, 15, 14, 11, 8, 5, 3]
TARGETS = [3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 9]


def person(rng, position, local):
    first = draw_name(YOUNG, rng)
    last = draw_name(SURNAMES, rng)
    throws = "L" if uniform(rng) < LEFT[position] else "R"
    u = uniform(rng)
    cut = (0.88, 0.92) if throws == "L" else (0.29, 0.34)
    bats = "L" if u < cut[0] else "S" if u < cut[1] else "R"
    city = hometown(local, rng)
    return {"first_name": first, "last_name": last, "position": POSITIONS[position], "bats": bats,
            "throws": throws, "hometown": city["city"], "home_state": city["state"],
            "home_lat": city["lat"], "home_lon": city["lon"]}


def record(p, hs_class, potential, ratings):
    return {"first_name": p["first_name"], "last_name": p["last_name"], "position": p["position"],
            "bats": p["bats"], "throws": p["throws"], "hs_class": hs_class, "hometown": p["hometown"],
            "home_state": p["home_state"], "home_lat": p["home_lat"], "home_lon": p["home_lon"],
            "potential": potential, "ratings": ratings}


def roster_players(index, start_year, rng, lat, lon):
    local = local_table(lat, lon)
    out = []
    for year, position, potential, ratings in template_rosters()[index][1]:
        p = person(rng, position, local)
        out.append(record(p, start_year - year - 1, GRADES[potential], ratings))
    return out


def recruit(position, hs_class, local, rng, talent):
    p = person(rng, position, local)
    t = uniform(rng) * 100
    grade = 11
    for g, pct in enumerate(PERCENT):
        if t < pct:
            grade = g
            break
        t -= pct
    u = min(max(talent, 25.0), 78.0)
    weak = min(u - 22, 40.0)
    w = WEIGHTS[position]
    second = None
    if position < 9:
        peek = list(rng)
        own = with_stream((step(peek) << 32) | step(peek), STREAM_GLOVES)
        if uniform(own) < 0.12:
            candidates = [g for g in (5, 6) if w[g] == 0]
            second = candidates[range_inclusive(own, 0, len(candidates) - 1)]
    values = []
    for i in range(len(w)):
        if position >= 9:
            mean, spread = u, 7
        else:
            prof = PROFILE[position]
            if i < 4:
                mean, spread = u + prof[i], 7
            elif i == 7:
                mean, spread = u + prof[5], 7
            elif w[i] > 0:
                mean, spread = u + prof[4], 7
            elif i == 4:
                mean, spread = 22, 3
            elif i == second:
                mean, spread = u - 5 + prof[6], 7
            else:
                mean, spread = weak, 5
        values.append(min(max(normal(rng) * spread + mean, 20.0), 80.0))
    for _ in range(4):
        overall = 0.0
        for i in range(len(w)):
            overall += w[i] * values[i]
        delta = u - overall / 100
        values = [min(max(v + delta, 20.0), 80.0) if w[i] > 0 else v for i, v in enumerate(values)]
    return record(p, hs_class, GRADES[grade], [round_away(v * 10) for v in values])


def local_players(counts, n, prestige, hs_class, lat, lon, rng):
    local = local_table(lat, lon)
    positions = []
    for _ in range(n):
        score = lambda g: (TARGETS[g] - counts[g]) / max(TARGETS[g], 1)
        best = 0
        for g in range(1, 11):
            if score(g) > score(best):
                best = g
        counts[best] += 1
        positions.append(best)
    out = []
    for position in positions:
        talent = 34 + 0.08 * prestige + 4 * normal(rng)
        out.append(recruit(position, hs_class, local, rng, talent))
    return out


def coach(centre, role, rng):
    first = draw_name(OLDER, rng)
    last = draw_name(SURNAMES, rng)
    r = [min(max(round_away(centre + 12 * normal(rng)), 1), 99) for _ in range(3)]
    return {"first_name": first, "last_name": last, "recruiting": r[0], "scouting": r[1],
            "development": r[2], "role": role}


def staff(prestige, rng):
    return [coach(35 + 0.3 * prestige, "head" if i == 0 else "assistant", rng) for i in range(4)]


def main():
    golden = {}
    roster = roster_players(1859, 2027, derive(20270101, TAG_RECRUIT_CLASS, [2027]), 34.05, -118.24)
    golden["roster_players"] = [roster[i] for i in (0, 20, 33)]
    rng = derive(42, TAG_RECRUIT_CLASS, [2028])
    near = local_table(29.76, -95.37)
    golden["recruits"] = [recruit(pos, 2028, near, rng, talent)
                          for pos, talent in ((0, 55.5), (3, 70.0), (8, 40.0), (9, 62.25))]
    # This stream gives the designated hitter a second glove.
    golden["recruits"].append(recruit(8, 2028, near, derive(42, TAG_RECRUIT_CLASS, [1]), 66.0))
    golden["local_players"] = local_players([3, 2, 2, 2, 2, 2, 2, 2, 1, 6, 8], 2, 30, 2028, 40.71, -74.0,
                                            derive(42, TAG_WALK_ONS, [2028, 7]))
    golden["staff"] = staff(72, with_stream(77, STREAM_NEW_WORLD))
    rng = with_stream(78, STREAM_NEW_WORLD)
    golden["pool"] = [coach(40, "assistant", rng) for _ in range(3)]
    (HERE / "generated_people.json").write_text(json.dumps(golden, indent=2) + "\n")


if __name__ == "__main__":
    main()
