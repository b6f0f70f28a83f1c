import { describe, expect, it } from "vitest";
import { sortRows } from "../tables/tableMath";
import {
  advancedBatting,
  advancedPitching,
  advancedSort,
  battingFormulas,
  fieldingFormulas,
  formatAdvanced,
  formatFraming,
  pitchingFormulas,
  ratio,
  sumFields,
  type BattingCounts,
  type PitchingCounts,
} from "./statFormulas";

const bat = (l: Partial<BattingCounts>): BattingCounts => ({
  pa: 0,
  ab: 0,
  h: 0,
  doubles: 0,
  triples: 0,
  hr: 0,
  bb: 0,
  so: 0,
  hbp: 0,
  sf: 0,
  ...l,
});
const arm = (l: Partial<PitchingCounts>): PitchingCounts => ({
  outs: 0,
  h: 0,
  er: 0,
  bb: 0,
  so: 0,
  hr: 0,
  hbp: 0,
  fip_base: 0,
  ...l,
});
const adv = <L>(list: readonly { key: string; formula: (l: L) => number | null }[], key: string) =>
  list.find((s) => s.key === key)!.formula;

describe("batting formulas", () => {
  it.each([
    // Walks only: no at bat, yet on base every time; SLG, and so OPS, has no divisor.
    [bat({ pa: 2, bb: 2 }), "---", "1.000", "---", "---"],
    // No plate appearance at all: no rate has a divisor, so none reads ".000" beside AVG "---".
    [bat({}), "---", "---", "---", "---"],
    // Hitless in three at bats: zeros that were earned.
    [bat({ pa: 3, ab: 3 }), ".000", ".000", ".000", ".000"],
    // 130 AB, 40 H, 8 2B, 1 3B, 5 HR: SLG 65/130.
    [
      bat({ pa: 140, ab: 130, h: 40, doubles: 8, triples: 1, hr: 5, bb: 10 }),
      ".308",
      ".357",
      ".500",
      ".857",
    ],
    [bat({ pa: 4, ab: 4, h: 3, hr: 1, doubles: 1 }), ".750", ".750", "1.750", "2.500"],
  ])("%o shows AVG %s, OBP %s, SLG %s, OPS %s", (line, avg, obp, slg, ops) => {
    expect(battingFormulas.AVG.show(line)).toBe(avg);
    expect(battingFormulas.OBP.show(line)).toBe(obp);
    expect(battingFormulas.SLG.show(line)).toBe(slg);
    expect(battingFormulas.OPS.show(line)).toBe(ops);
  });

  it("sorts a line without at bats at 0 for AVG and SLG", () => {
    const line = bat({ pa: 1, bb: 1 });
    expect(battingFormulas.AVG.sort(line)).toBe(0);
    expect(battingFormulas.SLG.sort(line)).toBe(0);
    expect(battingFormulas.OBP.sort(line)).toBe(1);
  });
});

describe("pitching formulas", () => {
  it("reads 12 ER in 108 outs as a 3.00 ERA, K/9 to one decimal", () => {
    const line = arm({ outs: 108, er: 12, so: 40, h: 30, bb: 6 });
    expect(pitchingFormulas.ERA.show(line)).toBe("3.00");
    expect(pitchingFormulas.ERA.sort(line)).toBe(3);
    expect(pitchingFormulas.WHIP.show(line)).toBe("1.00");
    expect(pitchingFormulas["K/9"].show(line)).toBe("10.0");
    expect(pitchingFormulas.IP.show(line)).toBe("36.0");
  });

  it("shows a line without outs as --- and sorts it as the worst ERA and WHIP", () => {
    const line = arm({ h: 2, er: 2, bb: 1 });
    expect(pitchingFormulas.ERA.show(line)).toBe("---");
    expect(pitchingFormulas.WHIP.show(line)).toBe("---");
    expect(pitchingFormulas.ERA.sort(line)).toBe(99);
    expect(pitchingFormulas.WHIP.sort(line)).toBe(99);
    expect(pitchingFormulas["K/9"].sort(line)).toBe(0);
    for (const s of advancedPitching) expect(formatAdvanced(s.formula(line), s.format)).toBe("---");
  });
});

describe("advanced statistics", () => {
  it.each([
    ["ISO", bat({ ab: 10, h: 3, doubles: 1, hr: 1 }), ".400"],
    ["BABIP", bat({ ab: 10, h: 4, hr: 1, so: 2, sf: 1 }), ".375"],
    ["BB%", bat({ pa: 12, bb: 1 }), "8.3%"],
    ["K%", bat({ pa: 4, so: 1 }), "25.0%"],
    ["BB%", bat({}), "---"],
  ])("%s of %o shows %s", (key, line, text) => {
    const stat = advancedBatting.find((s) => s.key === key)!;
    expect(formatAdvanced(stat.formula(line), stat.format)).toBe(text);
  });

  it.each([
    // 3 × (13 + 3 × 3 − 2 × 9 + 20) / 27 = 2.67
    ["FIP", arm({ outs: 27, hr: 1, bb: 2, hbp: 1, so: 9, fip_base: 20 }), "2.67"],
    ["FIP", arm({ outs: 3, so: 9 }), "\u221218.00"],
    ["BB/9", arm({ outs: 27, bb: 3 }), "3.00"],
    ["HR/9", arm({ outs: 54, hr: 1 }), "0.50"],
    ["K/BB", arm({ outs: 30, so: 7, bb: 2 }), "3.50"],
    ["K/BB", arm({ outs: 30, so: 7 }), "---"],
  ])("%s of %o shows %s", (key, line, text) => {
    const stat = advancedPitching.find((s) => s.key === key)!;
    expect(formatAdvanced(stat.formula(line), stat.format)).toBe(text);
  });

  it("sorts a missing value below every number, also negative ones", () => {
    const fip = adv(advancedPitching, "FIP");
    const rows = [arm({}), arm({ outs: 3, so: 9 }), arm({ outs: 27, hr: 2 })];
    const sorted = sortRows(
      rows,
      [{ key: "FIP", label: "FIP", sort: (l: PitchingCounts) => advancedSort(fip(l)) }],
      { key: "FIP", desc: true },
    );
    expect(sorted.map((l) => l.outs)).toEqual([27, 3, 0]);
  });
});

describe("fielding formulas", () => {
  it("reads no chances as --- sorting at 0, and framing only for catchers", () => {
    expect(fieldingFormulas.FPct.show({ po: 0, a: 0, e: 0 })).toBe("---");
    expect(fieldingFormulas.FPct.sort({ po: 0, a: 0, e: 0 })).toBe(0);
    expect(fieldingFormulas.FPct.show({ po: 45, a: 3, e: 2 })).toBe(".960");
    expect(formatFraming("C", 2.34)).toBe("2.3");
    expect(formatFraming("C", -0.04)).toBe("0.0");
    expect(formatFraming("1B", 2.34)).toBe("");
  });
});

describe("ratio and sumFields", () => {
  it("has no ratio over a zero or negative divisor", () => {
    expect(ratio(3, 0)).toBeNull();
    expect(ratio(3, -1)).toBeNull();
    expect(ratio(3, 4)).toBe(0.75);
  });

  it("sums every numeric field, counting a missing one from the lines that have it", () => {
    const total = sumFields<{ ab: number; h: number; sf?: number; name?: string }>([
      { ab: 4, h: 2, name: "A" },
      { ab: 3, h: 1, sf: 1 },
    ]);
    expect(total).toEqual({ ab: 7, h: 3, sf: 1 });
  });
});
