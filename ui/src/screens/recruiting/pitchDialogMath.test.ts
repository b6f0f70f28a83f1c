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
// Every school here wins a tie with the player.
const snap = (interest: number, rank: number, totals: number[]): PitchSnapshot => ({
  interest,
  rank,
  rows: [
    ...totals.map((total, i) => ({
      program_id: i + 1,
      school: `S${i + 1}`,
      total,
      rank: i + 1,
      tie: 900 - i,
    })),
    { program_id: me, school: "Mine", total: interest, rank, tie: 0 },
  ],
});

describe("standingAfter", () => {
  it("leaves the player behind a school with an equal total", () => {
    const s = standingAfter(snap(50, 3, [70, 60, 45]), me, 10);
    expect(s.rank).toBe(3);
    expect(s.next).toEqual({ school: "S2", need: 1 });
    expect(s.rows.map((r) => r.school)).toEqual(["S1", "S2", "You", "S3"]);
  });

  // The back end breaks a tie in interest with a seeded order; its rank is the one to keep.
  it.each([
    { rank: 2, head: 2, next: { school: "S1", need: 51 }, ladder: ["S1", "You", "S2"] },
    { rank: 3, head: 3, next: { school: "S2", need: 1 }, ladder: ["S1", "S2", "You"] },
  ])("keeps the back end's order with a school tied now (rank $rank)", (c) => {
    const tied: PitchSnapshot = {
      interest: 102,
      rank: c.rank,
      rows:
        c.rank === 2
          ? [
              { program_id: 1, school: "S1", total: 152, rank: 1, tie: 10 },
              { program_id: me, school: "Mine", total: 102, rank: 2, tie: 700 },
              { program_id: 2, school: "S2", total: 102, rank: 3, tie: 400 },
            ]
          : [
              { program_id: 1, school: "S1", total: 152, rank: 1, tie: 10 },
              { program_id: 2, school: "S2", total: 102, rank: 2, tie: 700 },
              { program_id: me, school: "Mine", total: 102, rank: 3, tie: 400 },
            ],
    };
    const s = standingAfter(tied, me, 0);
    expect(s.rank).toBe(c.head);
    expect(s.next).toEqual(c.next);
    expect(s.rows.map((r) => r.school)).toEqual(c.ladder);
    // One point more passes S2 only when it was ahead.
    const up = standingAfter(tied, me, 1);
    expect([up.rank, up.passed]).toEqual([2, c.rank === 3 ? 1 : 0]);
  });

  // A stake of 10 draws the player (tie 500) level at 60 with S2 (tie 800) and S3 (tie 200).
  it.each([
    {
      added: 10,
      rank: 3,
      next: { school: "S2", need: 1 },
      passed: 1,
      ladder: ["S1", "S2", "You", "S3", "S4"],
    },
    {
      added: 11,
      rank: 2,
      next: { school: "S1", need: 10 },
      passed: 2,
      ladder: ["S1", "You", "S2", "S3", "S4"],
    },
    {
      added: 9,
      rank: 4,
      next: { school: "S3", need: 2 },
      passed: 0,
      ladder: ["S1", "S2", "S3", "You", "S4"],
    },
  ])("orders a tie the stake makes by the back end's tie-break (+$added)", (c) => {
    const level: PitchSnapshot = {
      interest: 50,
      rank: 4,
      rows: [
        { program_id: 1, school: "S1", total: 70, rank: 1, tie: 100 },
        { program_id: 2, school: "S2", total: 60, rank: 2, tie: 800 },
        { program_id: 3, school: "S3", total: 60, rank: 3, tie: 200 },
        { program_id: me, school: "Mine", total: 50, rank: 4, tie: 500 },
        { program_id: 4, school: "S4", total: 40, rank: 5, tie: 900 },
      ],
    };
    const s = standingAfter(level, me, c.added);
    expect(s.rank).toBe(c.rank);
    expect(s.next).toEqual(c.next);
    expect(s.passed).toBe(c.passed);
    expect(s.rows.map((r) => r.school)).toEqual(c.ladder);
  });

  it("does not know a rank outside the top ten unless lifted past the lowest shown", () => {
    const totals = Array.from({ length: 12 }, (_, i) => 100 - i * 2);
    expect(standingAfter(snap(60, 14, totals), me, 5).rank).toBeNull();
    expect(standingAfter(snap(60, 14, totals), me, 35).rank).toBe(4);
  });

  // The board lists the player 9th when he wins the tie with the 9th and 10th schools.
  it("knows the rank a stake reaches by winning a tie with the lowest schools shown", () => {
    const rows = [90, 89, 88, 87, 86, 85, 84, 83, 80, 80].map((total, i) => ({
      program_id: i + 1,
      school: `S${i + 1}`,
      total,
      rank: i + 1,
      tie: i < 8 ? 900 : 100,
    }));
    const level: PitchSnapshot = {
      interest: 60,
      rank: 14,
      rows: [...rows, { program_id: me, school: "Mine", total: 60, rank: 14, tie: 500 }],
    };
    expect(standingAfter(level, me, 20).rank).toBe(9);
    expect(standingAfter(level, me, 19).rank).toBeNull();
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
