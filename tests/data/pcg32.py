"""The generator in Python, written from the published PCG32 and SplitMix64 definitions,
so golden files are computed independently of the C++ code. Shared by the golden scripts."""

M64 = (1 << 64) - 1
MULT = 0x5851F42D4C957F2D
DEFAULT_INC = 0xB47C73972972B7B7
GOLDEN = 0x9E3779B97F4A7C15


def chain(keys):
    h = GOLDEN
    for k in keys:
        x = ((h ^ k) + GOLDEN) & M64
        z = ((x ^ (x >> 30)) * 0xBF58476D1CE4E5B9) & M64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & M64
        h = z ^ (z >> 31)
    return h


def seeded(seed, inc):
    return [((seed + inc) * MULT + inc) & M64, inc]


def with_stream(seed, stream):
    return seeded(seed, ((stream << 1) | 1) & M64)


def derive(seed, tag, keys):
    return seeded(chain([seed, tag] + keys), DEFAULT_INC)


def step(rng):
    old = rng[0]
    rng[0] = (old * MULT + rng[1]) & M64
    x = ((old >> 45) ^ (old >> 27)) & 0xFFFFFFFF
    r = old >> 59
    return ((x >> r) | (x << ((32 - r) & 31))) & 0xFFFFFFFF


def uniform(rng):
    return (step(rng) >> 8) * 2.0**-24


def normal(rng):
    return sum(uniform(rng) for _ in range(12)) - 6.0


def range_inclusive(rng, low, high):
    n = (high - low + 1) & 0xFFFFFFFF
    threshold = M64 - (M64 % n)
    while True:
        a = step(rng)
        b = step(rng)
        x = (a << 32) | b
        if x < threshold:
            return low + x % n
