import { describe, expect, it } from "vitest";
import { finishTitle, mandateMet, quartileTone, standouts, statValue } from "./teamReviewMath";

describe("mandate", () => {
  it.each([
    ["exceeded", true],
    ["met", true],
    ["fell_short", false],
    ["failed", false],
  ] as const)("a season whose verdict is %s met its mandate: %s", (verdict, met) => {
    expect(mandateMet(verdict)).toBe(met);
  });
});

describe("finish title and stat formats", () => {
  it.each([
    ["champion", "National Champions"],
    ["none", "No Postseason"],
    ["regional", "Regional"],
  ])("%s reads %s", (finish, title) => {
    expect(finishTitle(finish)).toBe(title);
  });

  it.each([
    ["rate", 0.2876, ".288"],
    ["per", 4.567, "4.57"],
    ["count", 41.6, "42"],
    ["rate", null, "—"],
  ])("%s %s shows %s", (kind, value, text) => {
    expect(statValue(kind, value)).toBe(text);
  });
});

describe("quartile tone", () => {
  it.each([
    [8, 32, "good"],
    [9, 32, ""],
    [24, 32, ""],
    [25, 32, "bad"],
    [1, 1, "good"],
    [3, 10, "good"],
    [8, 10, "bad"],
    [7, 10, ""],
  ])("%i of %i is %j", (rank, n, tone) => {
    expect(quartileTone(rank, n)).toBe(tone);
  });
});

describe("standouts", () => {
  const bat = (id: number, war: number | null) => ({
    player_id: id,
    name: `B${id}`,
    position: "SS",
    war,
    h: 30,
    ab: 100,
    hr: 4,
    rbi: 22,
  });
  const arm = (id: number, war: number) => ({
    player_id: id,
    name: `P${id}`,
    position: "SP",
    war,
    er: 20,
    outs: 180,
    so: 71,
  });

  it("keeps six by WAR, batting before pitching at equal WAR, a two-way player twice", () => {
    const list = standouts(
      [bat(1, 1.5), bat(2, 3), bat(3, 0.2), bat(4, 2), bat(9, 0.9)],
      [arm(5, 2), arm(6, 4), arm(9, 1)],
    );
    expect(list.map((s) => s.name)).toEqual(["P6", "B2", "B4", "P5", "B1", "P9"]);
    expect(list.filter((s) => s.playerId === 9)).toHaveLength(1);
    expect(standouts([bat(9, 2)], [arm(9, 1)]).map((s) => s.playerId)).toEqual([9, 9]);
  });

  it("writes the batting and pitching lines", () => {
    const [b, p] = standouts([bat(1, 2)], [arm(5, 1)]);
    expect(b.line).toBe(".300 · 4 HR · 22 RBI");
    expect(p.line).toBe("3.00 ERA · 71 SO · 60.0 IP");
  });

  it("puts a line without WAR at zero", () => {
    expect(standouts([bat(1, null), bat(2, -0.5)], []).map((s) => s.playerId)).toEqual([1, 2]);
  });
});
