import { describe, expect, it } from "vitest";
import { ladderWindow, pitchName, standingAfter, type PitchSnapshot } from "./pitchDialogMath";

describe("pitchName", () => {
  it.each([
    [2, 4, "Phone Call"],
    [3, 4, "Film Session"],
    [4, 6, "Campus Visit"],
    [6, 7, "Home Visit"],
    [7, 9, "Official Visit"],
  ])("%i–%i is a %s", (min, max, name) => expect(pitchName({ min, max })).toBe(name));
});

const me = 99;
const snap = (interest: number, rank: number, totals: number[]): PitchSnapshot => ({
  interest,
  rank,
  rows: [
    ...totals.map((total, i) => ({ program_id: i + 1, school: `S${i + 1}`, total })),
    { program_id: me, school: "Mine", total: interest },
  ],
});

describe("standingAfter", () => {
  it("leaves the player behind a school with an equal total", () => {
    const s = standingAfter(snap(50, 3, [70, 60, 45]), me, 10);
    expect(s.rank).toBe(3);
    expect(s.next).toEqual({ school: "S2", need: 1 });
    expect(s.rows.map((r) => r.school)).toEqual(["S1", "S2", "You", "S3"]);
  });

  it("does not know a rank outside the top ten unless lifted past the lowest shown", () => {
    const totals = Array.from({ length: 12 }, (_, i) => 100 - i * 2);
    expect(standingAfter(snap(60, 14, totals), me, 5).rank).toBeNull();
    expect(standingAfter(snap(60, 14, totals), me, 35).rank).toBe(4);
  });

  it("counts the schools passed and who the player leads", () => {
    const s = standingAfter(snap(50, 3, [58, 52, 40]), me, 12);
    expect(s.passed).toBe(2);
    expect(s.rank).toBe(1);
    expect(s.lead).toEqual({ school: "S1", by: 4 });
    expect(s.next).toBeNull();
    expect(ladderWindow(s.rows, s.passed).map((r) => r.school)).toEqual(["You", "S1", "S2", "S3"]);
  });
});
