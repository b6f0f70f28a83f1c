import { describe, expect, it } from "vitest";
import {
  activePart,
  hoverIndex,
  labelStep,
  ovrBarsLayout,
  showsLabel,
  sideLabels,
  signedTenth,
  stackParts,
  stackScale,
  trendScale,
  trendSegments,
  waterfallLayout,
} from "./chartMath";
import {
  budgetCells,
  budgetPreviewText,
  bustChance,
  costText,
  riskClass,
  riskLabel,
} from "./pitchMath";

describe("waterfall", () => {
  it("runs each step from the running sum and closes with the total", () => {
    const w = waterfallLayout(
      [
        { label: "Start", value: 50 },
        { label: "Gain", value: 5.04 },
        { label: "Loss", value: -10 },
      ],
      { label: "End", value: 45.04 },
      332,
      170,
    );
    expect(w.bars.map((b) => [b.kind, b.start, b.end, b.text])).toEqual([
      ["base", 0, 50, "50.0"],
      ["up", 50, 55.04, "+5.0"],
      ["down", 55.04, 45.04, "\u221210.0"],
      ["total", 0, 45.04, "45.0"],
    ]);
    // top = 55.04, bottom = 0, plot 150: y(v) = 16 + (55.04 - v) / 55.04 * 134
    expect(w.zeroY).toBeCloseTo(150, 10);
    expect(w.bars[1].y).toBeCloseTo(16, 10);
    expect(w.bars[0].width).toBeCloseTo(30, 10);
    // No connector runs into the total.
    expect(w.links).toHaveLength(2);
    expect(w.links[0].y).toBeCloseTo(16 + ((55.04 - 50) / 55.04) * 134, 10);
    expect(w.links[1].y).toBeCloseTo(16, 10);
    expect(w.label).toBe("Start 50.0, Gain +5.0, Loss \u221210.0, End 45.0");
  });

  it("keeps a top of 1 when nothing rises above 0", () => {
    const w = waterfallLayout(
      [
        { label: "Base", value: -4 },
        { label: "Cut", value: -1 },
      ],
      { label: "Net", value: -5 },
      300,
      170,
    );
    // top 1, bottom -5: zero sits a sixth of the way down the plot, not at its top.
    expect(w.zeroY).toBeCloseTo(16 + (1 / 6) * 134, 10);
    expect(w.zeroY).toBeGreaterThan(16);
  });

  it("gives flat steps a visible height", () => {
    const w = waterfallLayout(
      [
        { label: "A", value: 10 },
        { label: "B", value: 0 },
      ],
      { label: "T", value: 10 },
      300,
      170,
    );
    expect(w.bars[1].height).toBe(1.5);
    expect(w.bars[1].kind).toBe("up");
  });

  it.each([
    [0.04, "0.0"],
    [-0.04, "0.0"],
    [0.05, "+0.1"],
    [-2.26, "\u22122.3"],
  ])("signedTenth(%d) is %s", (v, text) => {
    expect(signedTenth(v)).toBe(text);
  });
});

describe("OVR bars", () => {
  it("holds values within 20..80 and marks the last bar", () => {
    const o = ovrBarsLayout(
      [
        { label: "2027", value: 10 },
        { label: "2028", value: 50 },
        { label: "2029", value: 95 },
      ],
      300,
      96,
    );
    // plot r = 76: y(v) = 76 - (v - 20) / 60 * 58
    expect(o.bars.map((b) => b.y)).toEqual([76, 47, 18]);
    expect(o.y50).toBe(47);
    expect(o.bars.map((b) => b.last)).toEqual([false, false, true]);
    expect(o.bars[0].width).toBe(40);
    expect(o.label).toBe("OVR by season: 10, 50, 95");
  });
});

describe("trend line", () => {
  it("thins twenty labels in a 320-wide plot to every fourth, counted back from the last", () => {
    const step = labelStep(20, 320, 48);
    expect(step).toBe(4);
    const shown = Array.from({ length: 20 }, (_, i) => i).filter((i) => showsLabel(i, 20, step));
    expect(shown).toEqual([3, 7, 11, 15, 19]);
  });

  it("draws a single point in the middle and maps values, inverted or not", () => {
    const one = trendScale(400, 200, 1, [0, 100]);
    expect(one.x(0)).toBe(48 + 160);
    const s = trendScale(400, 200, 5, [0, 100]);
    expect([s.x(0), s.x(4)]).toEqual([48, 368]);
    expect([s.y(100), s.y(0), s.y(150)]).toEqual([24, 172, 24]);
    const inv = trendScale(400, 200, 5, [1, 301], true);
    expect([inv.y(1), inv.y(301)]).toEqual([24, 172]);
    // An empty domain does not divide by zero.
    expect(trendScale(400, 200, 2, [5, 5]).y(5)).toBe(172);
  });

  it("breaks the line at nulls", () => {
    const pts = [1, null, 3, 4, null, null, 7].map((v, i) => ({ label: String(i), value: v }));
    expect(trendSegments(pts)).toEqual([[0], [2, 3], [6]]);
  });

  it.each([
    [0, 320, 5, 0],
    [39, 320, 5, 0],
    [41, 320, 5, 1],
    [320, 320, 5, 4],
    [500, 320, 5, 4],
    [-20, 320, 5, 0],
    [100, 320, 1, 0],
  ])("pointer at %d over a %d plot of %d points picks %d", (x, p, n, i) => {
    expect(hoverIndex(x, p, n)).toBe(i);
  });
});

describe("stacked bars", () => {
  const scale = stackScale(628, 240, 4, [-20, 0, 20, 40, 60, 80, 100]);
  // plot 400 x 196 over -20..100: y(v) = 16 + (100 - v) / 120 * 196

  it("places slots and bars", () => {
    expect(scale.slot).toBe(100);
    expect(scale.barWidth).toBe(36);
    expect(scale.centre(0)).toBe(106);
    expect(scale.y(0)).toBeCloseTo(16 + (100 / 120) * 196, 10);
  });

  it("stacks positive parts with 2-unit gaps, skips zeros and rounds only the top", () => {
    const parts = stackParts({ label: "2027", parts: [30, 0, 20], negatives: [10, 5] }, scale.y);
    const pos = parts.filter((p) => !p.negative);
    expect(pos.map((p) => p.series)).toEqual([0, 2]);
    expect(pos[0].y + pos[0].height).toBeCloseTo(scale.y(0), 10);
    expect(pos[1].y + pos[1].height).toBeCloseTo(scale.y(30) - 2, 10);
    expect(pos.map((p) => p.top)).toEqual([false, true]);
    const neg = parts.filter((p) => p.negative);
    expect(neg[0].y).toBeCloseTo(scale.y(0), 10);
    expect(neg[1].y).toBeCloseTo(scale.y(-10) + 2, 10);
    expect(neg[1].y + neg[1].height).toBeCloseTo(scale.y(-15), 10);
  });

  it("draws nothing for a bar of zeros and labels nothing beside it", () => {
    const parts = stackParts({ label: "2030", parts: [0, 0, -5] }, scale.y);
    expect(parts).toEqual([]);
    expect(sideLabels(parts, [{ name: "A", color: "" }], "Costs")).toEqual([]);
  });

  it("labels the last bar's tall parts, dropping labels that crowd earlier ones", () => {
    const series = [
      { name: "Tickets", color: "" },
      { name: "Boosters", color: "" },
      { name: "TV", color: "" },
    ];
    const parts = stackParts({ label: "2031", parts: [40, 5, 40], negatives: [20] }, scale.y);
    const labels = sideLabels(parts, series, "Costs");
    // Boosters is under 14 high; both 40s are tall enough and far apart.
    expect(labels.map((l) => l.text)).toEqual(["Costs", "Tickets", "TV"]);
    // A thin negative stack right under a just-tall-enough part crowds it out.
    const y = stackScale(628, 240, 1, [-20, 100]).y;
    const alone = stackParts({ label: "x", parts: [9] }, y);
    expect(sideLabels(alone, series, "Costs").map((l) => l.text)).toEqual(["Tickets"]);
    const crowded = stackParts({ label: "x", parts: [9], negatives: [1] }, y);
    expect(sideLabels(crowded, series, "Costs").map((l) => l.text)).toEqual(["Costs"]);
  });

  it("makes the part nearest the pointer's height active", () => {
    const parts = stackParts({ label: "2027", parts: [30, 20], negatives: [10] }, scale.y);
    expect(activePart(parts, scale.y(35))?.series).toBe(1);
    expect(activePart(parts, scale.y(-8))?.negative).toBe(true);
    expect(activePart([], 50)).toBeNull();
  });
});

describe("pitch cards", () => {
  it.each([
    [3, 5, 4, 1 / 3, "risky", "33%"],
    [3, 5, 5, 0, "safe", "Safe"],
    [3, 5, 2, 1, "bust", "Busts"],
    [3, 5, 3, 2 / 3, "risky", "67%"],
    [4, 4, 4, 0, "safe", "Safe"],
  ])("cost %d–%d with %d left", (min, max, left, chance, cls, label) => {
    const c = bustChance(min, max, left);
    expect(c).toBeCloseTo(chance, 12);
    expect(riskClass(c)).toBe(cls);
    expect(riskLabel(c)).toBe(label);
  });

  it("writes equal ends as one number", () => {
    expect(costText(4, 4)).toBe("4");
    expect(costText(3, 5)).toBe("3\u20135");
  });
});

describe("pitch budget meter", () => {
  it("marks spent, just-spent, sure and maybe cells while previewing", () => {
    const { cells, over } = budgetCells(10, 6, [1, 3], 2);
    expect(cells).toEqual([
      "spent",
      "spent",
      "spent just",
      "spent just",
      "sure",
      "maybe",
      "maybe",
      "",
      "",
      "",
    ]);
    expect(over).toBe(0);
    expect(budgetPreviewText(6, [1, 3], over)).toEqual({ text: "3\u20135 left", tone: "muted" });
  });

  it("reads busts when even the cheapest end overruns", () => {
    const { cells, over } = budgetCells(10, 2, [3, 5]);
    expect(over).toBe(3);
    expect(cells.slice(10)).toEqual(["over", "over", "over"]);
    expect(budgetPreviewText(2, [3, 5], over)).toEqual({ text: "busts", tone: "bad" });
  });

  it("reads a range or bust when only the dear end overruns", () => {
    const { over } = budgetCells(10, 4, [3, 5]);
    expect(budgetPreviewText(4, [3, 5], over)).toEqual({
      text: "0\u20131 left, or bust",
      tone: "bad",
    });
  });

  it("shows an overrun after a bust, at most eight cells", () => {
    const { cells, over } = budgetCells(10, -12, null, 15);
    expect(over).toBe(12);
    expect(cells.slice(0, 10).every((c) => c.startsWith("spent"))).toBe(true);
    expect(cells.slice(10)).toEqual(Array(8).fill("over just"));
  });
});
