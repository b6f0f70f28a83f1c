#!/usr/bin/env python3
"""Writes war_golden.json: league contexts and WAR breakdowns computed independently of the
C++ code from the formulas of the WAR model, for a few league totals and player lines."""
import json
import os

POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "SP", "RP"]
ADJUST = {"C": 9.4, "1B": -6.2, "2B": 1.0, "SS": 3.8, "3B": -1.0, "LF": -2.3, "CF": 4.2,
          "RF": -2.8, "DH": -6.1}


def lw(b):
    singles = max(b["h"] - (b["doubles"] + b["triples"] + b["hr"]), 0)
    outs = max(b["ab"] - b["h"], 0)
    runs = 0.549 * singles
    runs += 0.883 * b["doubles"]
    runs += 1.115 * b["triples"]
    runs += 1.495 * b["hr"]
    runs += 0.454 * (b["bb"] + b["hbp"])
    runs += 0.165 * b["sb"]
    runs -= 0.565 * b["cs"]
    runs -= 0.39 * outs
    return runs


def context(totals):
    b, p, fielding = totals
    outs = {pos: 0 for pos in POSITIONS}
    sums = {pos: [0.0] * 5 for pos in POSITIONS}
    for f in fielding:
        outs[f["position"]] += f["outs"]
        for i, key in enumerate(["oaa", "fld", "rng", "arm", "frm"]):
            sums[f["position"]][i] += f[key]
    rates = []
    for pos in POSITIONS:
        rates.append([s / outs[pos] for s in sums[pos]] if outs[pos] else [0.0] * 5)
    ctx = {"lw_per_pa": lw(b) / b["pa"] if b["pa"] else 0.0,
           "run_scale": (p["r"] / b["pa"]) / 0.1645 if b["pa"] and p["r"] else 1.0}
    if p["outs"]:
        ctx["ra9"] = 27 * p["r"] / p["outs"]
        ctx["def_per_out"] = p["def"] / p["outs"]
        raw = 13.0 * p["hr"] + 3.0 * (p["bb"] + p["hbp"]) - 2.0 * p["so"]
        ctx["fip_constant"] = (27.0 * p["er"] - 3.0 * raw) / p["outs"]
    else:
        ctx.update(ra9=6.0, def_per_out=0.0, fip_constant=0.0)
    ctx["fielding_rates"] = rates
    return ctx


def war(ctx, player):
    fielding, b, p, position = player["fielding"], player["batting"], player["pitching"], \
        player["position"]
    rate = lambda f, i: ctx["fielding_rates"][POSITIONS.index(f["position"])][i]
    fld = sum(f["fld"] - f["outs"] * rate(f, 1) for f in fielding)
    arm = sum(f["arm"] - f["outs"] * rate(f, 3) for f in fielding)
    frm = sum(f["frm"] - f["outs"] * rate(f, 4) for f in fielding)
    if fielding:
        positional = sum(f["pa"] * ADJUST.get(f["position"], -6.1) / 600 for f in fielding)
    else:
        positional = b["pa"] * ADJUST.get(position, 0.0) / 600 if position not in ("SP", "RP") \
            else 0.0
    batting = ctx["run_scale"] * (lw(b) - ctx["lw_per_pa"] * b["pa"])
    share = p["gs"] / p["g"] if p["g"] else 0.0
    league = ctx["ra9"] * p["outs"] / 27
    pitching = league - ((p["def"] - p["outs"] * ctx["def_per_out"]) + p["r"])
    replacement = league * (0.28 * share + 0.14 * (1 - share)) + 30 * b["pa"] / 600
    total = ((((batting + fld) + positional) + pitching) + replacement) / (ctx["ra9"] * 4 / 1.55)
    return {"batting": batting, "fielding": fld, "positional": positional, "pitching": pitching,
            "replacement": replacement, "war": total, "arm": arm, "framing": frm}


def batting(pa=0, ab=0, h=0, doubles=0, triples=0, hr=0, bb=0, hbp=0, sb=0, cs=0):
    return dict(pa=pa, ab=ab, h=h, doubles=doubles, triples=triples, hr=hr, bb=bb, hbp=hbp,
                sb=sb, cs=cs)


def pitching(g=0, gs=0, outs=0, r=0, er=0, hr=0, bb=0, hbp=0, so=0, def_=0.0):
    return {"g": g, "gs": gs, "outs": outs, "r": r, "er": er, "hr": hr, "bb": bb, "hbp": hbp,
            "so": so, "def": def_}


def fielding(position, pa, outs, oaa, fld, rng, arm, frm):
    return dict(position=position, pa=pa, outs=outs, oaa=oaa, fld=fld, rng=rng, arm=arm, frm=frm)


LEAGUE = [
    batting(pa=61234, ab=54321, h=14567, doubles=2890, triples=301, hr=1456, bb=5432, hbp=789,
            sb=1234, cs=456),
    pitching(g=5321, gs=1700, outs=45900, r=8123, er=7012, hr=1456, bb=5432, hbp=789, so=11234,
             def_=-12.345),
    [fielding("SS", 6800, 5100, 12.5, 8.25, 5.5, 2.75, 0.0),
     fielding("C", 6700, 5100, -3.0, 4.5, 0.0, 1.5, 3.0),
     fielding("SS", 1200, 900, -1.5, -2.125, -1.0, -1.125, 0.0),
     fielding("CF", 6900, 5100, 7.0, 6.0, 5.0, 1.0, 0.0),
     fielding("RP", 0, 0, 0.5, 0.25, 0.25, 0.0, 0.0)],
]

PLAYERS = [
    {"name": "shortstop with two positions",
     "fielding": [fielding("SS", 410, 780, 4.25, 3.5, 2.0, 1.5, 0.0),
                  fielding("2B", 90, 160, -0.5, -0.25, -0.25, 0.0, 0.0)],
     "batting": batting(pa=500, ab=440, h=130, doubles=28, triples=4, hr=12, bb=48, hbp=7, sb=15,
                        cs=4),
     "pitching": pitching(), "position": "SS"},
    {"name": "catcher without fielding lines",
     "fielding": [], "batting": batting(pa=320, ab=290, h=70, doubles=15, hr=9, bb=25, hbp=5),
     "pitching": pitching(), "position": "C"},
    {"name": "two-way starter",
     "fielding": [fielding("SP", 40, 0, 0.0, 0.0, 0.0, 0.0, 0.0)],
     "batting": batting(pa=40, ab=36, h=9, doubles=2, hr=1, bb=3, hbp=1),
     "pitching": pitching(g=16, gs=12, outs=255, r=38, er=33, hr=7, bb=30, hbp=4, so=80,
                          def_=1.75),
     "position": "SP"},
    {"name": "reliever",
     "fielding": [], "batting": batting(),
     "pitching": pitching(g=30, gs=0, outs=120, r=14, er=12, hr=2, bb=14, hbp=2, so=50,
                          def_=-0.5),
     "position": "RP"},
    {"name": "odd line",
     "fielding": [fielding("RP", 0, 30, 0.5, 0.25, 0.25, 0.0, 0.0)],
     "batting": batting(pa=10, ab=5, h=6, doubles=4, triples=2, hr=1, cs=2),
     "pitching": pitching(), "position": "DH"},
]


def main():
    ctx = context(LEAGUE)
    out = {"league": {"batting": LEAGUE[0], "pitching": LEAGUE[1], "fielding": LEAGUE[2]},
           "context": ctx,
           "players": [dict(player, expected=war(ctx, player)) for player in PLAYERS]}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "war_golden.json")
    with open(path, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
