import { describe, expect, it } from "vitest";
import { gradeScore, offRatings } from "./playerTables";

describe("gradeScore", () => {
  it.each([
    ["A+", 12],
    ["A", 11],
    ["A-", 10],
    ["B+", 9],
    ["C", 5],
    ["D-", 1],
    ["F+", 2],
    ["Z", 1],
  ])("%s scores %i", (grade, score) => {
    expect(gradeScore(grade)).toBe(score);
  });

  it("sorts A- below A and above B+", () => {
    const sorted = ["B+", "A", "A-"].sort((a, b) => gradeScore(b) - gradeScore(a));
    expect(sorted).toEqual(["A", "A-", "B+"]);
  });
});

describe("offRatings", () => {
  it.each([
    // Hitter list: Con Pow Eye Spd CGl IFGl OFGl Arm.
    ["C", 8, [3, 5, 6]],
    ["DH", 8, [3, 4, 5, 6, 7]],
    ["1B", 8, [3, 4, 6, 7]],
    ["CF", 8, [4, 5]],
    ["SS", 8, [4, 6]],
    ["SP", 5, []],
    ["XX", 8, []],
  ])("at %s a list of %i has %j off", (position, count, off) => {
    expect(offRatings(position, count)).toEqual(off);
  });
});
