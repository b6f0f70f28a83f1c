"""The embedded name tables of data/ and the weighted draw over them, in Python, for the golden
scripts that pick names. Shared so every script reads the tables the same way."""
import bisect
import pathlib

from pcg32 import uniform

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"


def rows(text):
    return [line.rstrip() for line in text.split("\n") if line.strip()]


def weighted(pairs):
    items, cumulative, total, last = [], [], 0.0, 0
    for i, (item, w) in enumerate(pairs):
        total += w
        items.append(item)
        cumulative.append(total)
        if w > 0:
            last = i
    return items, cumulative, last


def names(file):
    return weighted([(r.split(",", 1)[0], float(r.split(",", 1)[1])) for r in rows((DATA / file).read_text())])


def draw_index(table, rng):
    _, cumulative, last = table
    x = uniform(rng) * cumulative[-1]
    return min(bisect.bisect_right(cumulative, x), last)


def draw_name(table, rng):
    return table[0][draw_index(table, rng)]
