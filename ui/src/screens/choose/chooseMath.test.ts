import { describe, expect, it } from "vitest";
import type { ProgramCard } from "../shell/GameShell.data";
import {
  canTakeOver,
  coachNameProblems,
  conferenceOptions,
  defaultProgram,
  listedPrograms,
  prestigeClasses,
  inConference,
  splitLeft,
  startSplit,
} from "./chooseMath";
import joiners from "../../../../tests/data/joiners.json";

const card = (id: number, school: string, conference: string, prestige: number): ProgramCard => ({
  id,
  school,
  nickname: `Nick${id}`,
  conference,
  city: `City${id}`,
  state: "OH",
  prestige,
  team_ovr: 50,
  colors: { primary: "#000000", secondary: "#ffffff" },
});

const programs = [
  card(1, "Lake State", "C10", 85),
  card(2, "Hill College", "C2", 85),
  card(3, "River Tech", "C2", 60),
  card(4, "Bay Union", "C10", 59),
];

describe("program filters", () => {
  it("filters by conference, prestige class and the trimmed search over name and place", () => {
    expect(listedPrograms(programs, "C2", "all", "").map((p) => p.id)).toEqual([2, 3]);
    expect(listedPrograms(programs, "", "contender", "").map((p) => p.id)).toEqual([3]);
    expect(listedPrograms(programs, "", "build", "").map((p) => p.id)).toEqual([4]);
    expect(listedPrograms(programs, "", "all", "  nick3 ").map((p) => p.id)).toEqual([3]);
    expect(listedPrograms(programs, "", "all", "city4 oh").map((p) => p.id)).toEqual([4]);
    expect(listedPrograms(programs, "C10", "elite", "zzz")).toEqual([]);
  });

  it("counts prestige classes over the conference filter only", () => {
    const counts = prestigeClasses.map(
      (c) => inConference(programs, "C10").filter((p) => c.test(p.prestige)).length,
    );
    expect(counts).toEqual([2, 1, 0, 1]);
  });

  it("sorts conferences naturally with their counts", () => {
    expect(conferenceOptions(programs).map((o) => [o.label, o.sub])).toEqual([
      ["All conferences", "4"],
      ["C2", "2"],
      ["C10", "2"],
    ]);
  });

  it("selects the highest prestige, first delivered among equals", () => {
    expect(defaultProgram(programs)?.id).toBe(1);
    expect(defaultProgram([])).toBeUndefined();
  });
});

describe("the rating split", () => {
  it.each([
    [startSplit, 0, false, true],
    [[40, 33, 33], 6, true, false],
    [[50, 50, 50], 50, true, false],
    [[33, 33, 33], 1, false, false],
  ])("%j leaves %i (over %s), takes over: %s", (split, n, over, ok) => {
    expect(splitLeft(split)).toEqual({ n, over });
    expect(canTakeOver("Ann", "Lee", split)).toBe(ok);
  });

  it("needs both names beyond blanks", () => {
    expect(canTakeOver("  ", "Lee", startSplit)).toBe(false);
    expect(canTakeOver("Ann", "", startSplit)).toBe(false);
  });

  it.each([
    ["Ann", ` ${"é".repeat(80)} `, []],
    ["Ann", "e\u0301".repeat(80), []],
    ["a".repeat(81), "Lee", ["First name is 80 characters at most"]],
    ["Ann", "Le\u200be", ["Last name can't hold control or invisible characters"]],
    ["Ann\u202e", "Lee", ["First name can't hold control or invisible characters"]],
    [
      "a".repeat(81),
      "b".repeat(81),
      ["First name is 80 characters at most", "Last name is 80 characters at most"],
    ],
    [
      "Ann\u200b",
      "l".repeat(90),
      [
        "First name can't hold control or invisible characters",
        "Last name is 80 characters at most",
      ],
    ],
  ])("names %j %j: %j", (first, last, problems) => {
    expect(coachNameProblems(first, last)).toEqual(problems);
    expect(canTakeOver(first, last, startSplit)).toBe(problems.length === 0);
  });

  it.each(joiners.texts)("$why: kept $kept in both names", ({ text, kept }) => {
    expect(coachNameProblems(text, text)).toEqual(
      kept
        ? []
        : [
            "First name can't hold control or invisible characters",
            "Last name can't hold control or invisible characters",
          ],
    );
  });
});
