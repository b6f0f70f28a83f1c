import { describe, expect, it } from "vitest";
import { defaultRules } from "../../api";
import type { PreviewProjection } from "./SeasonPreview.data";
import {
  chanceOfAtLeast,
  lastSeasonSummary,
  normalCdf,
  oddsRows,
  oddsText,
  pollText,
  seriesDays,
  unitChange,
  winChart,
} from "./seasonPreviewMath";

describe("odds text", () => {
  it.each([
    [0.75, "−300"],
    [0.55, "−120"],
    [0.5, "EVEN"],
    [0.4, "+150"],
    [0.1, "+900"],
    [0.001, "+50000"],
    [1, "−10000"],
    [0, "OTB"],
    [0.02, "+4900"],
    [0.505, "EVEN"],
  ])("%s reads %s", (p, text) => {
    expect(oddsText(p)).toBe(text);
  });
});

function projection(counts: Record<number, number>, length = 57): PreviewProjection {
  const win_counts = Array.from({ length }, (_, n) => counts[n] ?? 0);
  const wins = win_counts.reduce((s, c, n) => s + c * n, 0);
  return {
    wins,
    losses: length - 1 - wins,
    conf_wins: 0,
    conf_losses: 0,
    conf_place: 1,
    win_counts,
    conf_title: 0,
    conf_tournament: 0,
    field: 0,
    national_seed: 0,
    super_regional: 0,
    cws: 0,
    champion: 0,
  };
}

describe("win chart", () => {
  it("spreads a narrow distribution at least 2 wide", () => {
    const chart = winChart(projection({ 30: 1 }), null);
    expect(chart.spread).toBe(2);
    expect([chart.low, chart.high]).toEqual([24, 36]);
    expect([chart.likelyLow, chart.likelyHigh]).toEqual([28, 32]);
    expect(chart.label).toBe("Projected 30 wins, likely 28 to 32");
  });

  it("takes the spread of a wide distribution and stays inside the counts", () => {
    const chart = winChart(projection({ 2: 0.5, 8: 0.5 }, 11), null);
    expect(chart.spread).toBe(3);
    expect([chart.low, chart.high]).toEqual([0, 10]);
  });

  it("widens the range to last season's wins", () => {
    const chart = winChart(projection({ 30: 1 }), 45);
    expect(chart.low).toBe(24);
    expect(chart.high).toBe(47);
    expect(chart.high).toBeGreaterThanOrEqual(43);
  });

  it("draws the curve from baseline to baseline with its peak at the mean", () => {
    const chart = winChart(projection({ 29: 0.25, 30: 0.5, 31: 0.25 }), null);
    expect(chart.curve).toMatch(/^M0\.00,119\.5 L0\.00,/);
    expect(chart.curve).toMatch(/L100\.00,119\.5 Z$/);
    expect(chart.y(30)).toBeCloseTo(8, 10);
    expect(chart.x(30)).toBeCloseTo(50, 10);
  });

  it("draws nothing over an empty range", () => {
    const chart = winChart(projection({ 0: 1 }, 1), null);
    expect(chart.curve).toBeNull();
    expect(chart.likelyCurve).toBeNull();
    expect(chart.label).not.toContain("NaN");
  });

  it("reads the chance of a win count or more from the curve", () => {
    const chart = { mean: 30, spread: 4 };
    expect(chanceOfAtLeast(chart, 30.5)).toBeCloseTo(0.5, 6);
    expect(normalCdf(1.96)).toBeCloseTo(0.975, 4);
    expect(normalCdf(-1.96)).toBeCloseTo(0.025, 4);
    expect(chanceOfAtLeast(chart, 0)).toBeGreaterThan(0.999);
  });
});

describe("odds rows", () => {
  it("lists every milestone under the default rules", () => {
    expect(oddsRows(defaultRules).map((r) => r.key)).toEqual([
      "conf_title",
      "conf_tournament",
      "field",
      "national_seed",
      "super_regional",
      "cws",
      "champion",
    ]);
    expect(oddsRows(defaultRules)[3].title).toBe("A top-16 seed, hosting a regional");
  });

  it("drops the conference tournament without tournaments", () => {
    const keys = oddsRows({ field: 64, conference_tournaments: "none" }).map((r) => r.key);
    expect(keys).not.toContain("conf_tournament");
  });

  it.each([
    [32, false, "A top-8 seed, hosting a regional", "Made the field of 32"],
    [16, true, "A top-8 seed", "Made the field of 16"],
    [8, false, "A top-8 seed", "Made the field of 8"],
  ])("field of %s", (field, superRow, seedTitle, fieldTitle) => {
    const rows = oddsRows({ field, conference_tournaments: "standard" });
    expect(rows.some((r) => r.key === "super_regional")).toBe(superRow);
    expect(rows.find((r) => r.key === "national_seed")!.title).toBe(seedTitle);
    expect(rows.find((r) => r.key === "field")!.title).toBe(fieldTitle);
  });
});

describe("tile texts", () => {
  it.each([
    [25, "No. 25"],
    [26, "NR"],
    [null, "NR"],
  ])("poll rank %s reads %s", (rank, text) => {
    expect(pollText(rank)).toBe(text);
  });

  it.each([
    [{ finish: "none", rpi_rank: 40, w: 30, l: 25 }, 12, "RPI 40 · Preseason No. 12"],
    [{ finish: "none", rpi_rank: null, w: 30, l: 25 }, 26, ""],
    [{ finish: "super", rpi_rank: 9, w: 40, l: 18 }, null, "Super Regional"],
    [null, 3, "First season"],
  ])("last season %#", (last, poll, text) => {
    expect(lastSeasonSummary(last, poll)).toBe(text);
  });

  it.each([
    [50.4, 50, { even: true, change: 0 }],
    [50, 50.44, { even: true, change: 0 }],
    [51.2, 50, { even: false, change: 1.2 }],
    [48, 50, { even: false, change: -2 }],
  ])("unit %s against %s", (value, last, change) => {
    expect(unitChange(value, last)).toEqual(change);
  });

  it("joins a series' first and last day", () => {
    expect(seriesDays(["Tue", "Fri", "Sat", "Sun"])).toBe("Tue–Sun");
    expect(seriesDays(["Wed"])).toBe("Wed");
  });
});
