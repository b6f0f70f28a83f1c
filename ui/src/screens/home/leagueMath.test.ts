import { describe, expect, it } from "vitest";
import { metricText, rankBar } from "./leagueMath";

describe("national rank figures", () => {
  it.each([
    [300, 1, 100],
    [300, 300, 4],
    [300, 150, 50],
    [20, 20, 5],
    [4, 3, 50],
  ])("rank bar of %d teams, rank %d: %d%%", (teams, national, width) => {
    expect(rankBar(teams, national)).toBe(width);
  });

  it.each([
    ["avg", "rate", 0.2987, ".299"],
    ["fpct", "rate", 1, "1.000"],
    ["era", "per", 3.456, "3.46"],
    ["k9", "per", 9.04, "9.0"],
    ["rpg", "per", 6.25, "6.3"],
    ["hr", "count", 11.6, "12"],
    ["avg", "rate", null, "—"],
  ] as const)("%s (%s) %s reads %s", (key, kind, value, text) => {
    expect(metricText({ key, kind, value })).toBe(text);
  });
});
