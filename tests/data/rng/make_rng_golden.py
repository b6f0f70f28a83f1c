#!/usr/bin/env python3
"""Writes rng_golden.json: the generator of every purpose tag and named stream, computed
independently of the C++ code from the published PCG32 and SplitMix64 definitions."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from pcg32 import DEFAULT_INC, M64, chain, range_inclusive, seeded, step, uniform  # noqa: E402


def weighted(rng, weights):
    total = 0.0
    for w in weights:
        total += w
    target = total * uniform(rng)
    for i, w in enumerate(weights):
        if w > target:
            return i
        target -= w
    raise AssertionError("fallback not expected in the golden cases")


def shuffle(rng, items):
    for i in range(len(items) - 1, 0, -1):
        j = range_inclusive(rng, 0, i)
        items[i], items[j] = items[j], items[i]
    return items


SEED = 0x0123456789ABCDEF
TAGS = [  # tag, keys after the seed and the tag
    (0x9A3E0000, [1234]),
    (0xFA716E, [1234, 56789]),
    (0x5C4ED01E, [2027]),
    (0xC1A55000, [2027]),
    (0xA17000, [2027, 5]),
    (0x4EF0000, []),
    (0x3A1C0000, [2027, 17]),
    (0x917C4000, [2027, 5, 4321]),
    (0x1E7E4E57, [4321, 17]),
    (0xF17, [4321, 17]),
    (0x5C07, [1, 4321]),
    (0x5C07, [2, 4321]),
    (0x94E71000, [2027]),
    (0x7EA10000, [2027, 56789, 3]),
    (0x7EA10001, [2027, 17]),
    (0xDE7E1000, [2027, 56789]),
    (0x41E4E00, [2027]),
    (0xC0AC4E00, [2027]),
    (0xB0057E00, [2027, 99]),
    (0x4E714E00, [2027, 42]),
    (0x7E4E0E00, [42]),
]
STREAMS = [0x770E1D, 0x70726F66696C6573, 0xB0D6E700, 0x676C6F766573]


def main():
    out = {"seed": SEED, "derive_stream": [], "rng_with_stream": []}
    for tag, keys in TAGS:
        h = chain([SEED, tag] + keys)
        rng = seeded(h, DEFAULT_INC)
        state = rng[0]
        out["derive_stream"].append({"tag": tag, "keys": keys, "hash": h, "state": state,
                                     "outputs": [step(rng) for _ in range(4)]})
    for stream in STREAMS:
        rng = seeded(SEED, ((stream << 1) | 1) & M64)
        state, inc = rng
        out["rng_with_stream"].append({"stream": stream, "state": state, "increment": inc,
                                       "outputs": [step(rng) for _ in range(4)]})

    rng = seeded(SEED, DEFAULT_INC)
    out["draws_from_seed"] = {
        "range_0_9": [range_inclusive(rng, 0, 9) for _ in range(8)],
        "range_minus_50_50": [range_inclusive(rng, -50, 50) for _ in range(8)],
        "range_0_4294967294": [range_inclusive(rng, 0, 4294967294) for _ in range(4)],
        "weighted_1_2_3_4": [weighted(rng, [1.0, 2.0, 3.0, 4.0]) for _ in range(8)],
        "normal_times_2_pow_24": [int(round((sum(uniform(rng) for _ in range(12)) - 6.0) * 2**24)) for _ in range(4)],
        "shuffle_0_9": shuffle(rng, list(range(10))),
        "final_state": rng[0],
    }

    with open(__file__.replace("make_rng_golden.py", "rng_golden.json"), "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
