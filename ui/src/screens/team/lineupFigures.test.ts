import { describe, expect, it } from "vitest";
import type { LineupCard, Pitcher } from "./lineup.data";
import {
  availability,
  bullpenOvr,
  conditionChip,
  dayName,
  fieldingRuns,
  formatAverage,
  ops,
  restLineText,
  restMarks,
  rotationOvr,
  sitsTile,
  startsText,
  weekOf,
  weeklyStarts,
  whoSits,
} from "./lineupFigures";
import { cardPositions } from "./lineupMath";

// Hitters 1-9 start at C..DH; the depth chart is given per test.
function card(depth: LineupCard["depth"]): LineupCard {
  return {
    order: cardPositions.map((position, i) => ({ player_id: i + 1, position })),
    rotation: [20, 21, 22, 23],
    closer: 24,
    setup: 25,
    depth,
  };
}

describe("who sits", () => {
  const conditions: Record<number, number> = { 1: 60, 4: 50, 7: 90, 10: 95, 11: 80, 12: 40 };
  const condition = (id: number) => conditions[id] ?? 100;

  it("walks C, SS, CF first and lets one backup start only once", () => {
    const sits = whoSits(
      card([
        { position: "SS", backup: 10, rest_below: 70 },
        { position: "C", backup: 10, rest_below: 70 },
      ]),
      condition,
    );
    expect(sits).toEqual([{ position: "C", player_id: 1, replaced_by: 10 }]);
  });

  it.each([
    ["below the line with a fresher backup", { backup: 11, rest_below: 65 }, true],
    ["at the line", { backup: 11, rest_below: 60 }, false],
    ["a backup in worse shape", { backup: 12, rest_below: 65 }, false],
    ["rest line 0 never sits", { backup: 11, rest_below: 0 }, false],
    ["no backup", { backup: null, rest_below: 99 }, false],
    ["a backup who already starts", { backup: 7, rest_below: 99 }, false],
  ])("catcher: %s", (_, entry, sits) => {
    expect(whoSits(card([{ position: "C", ...entry }]), condition).length).toBe(sits ? 1 : 0);
  });

  it("reads the tile", () => {
    expect([0, 1, 2].map(sitsTile)).toEqual(["Full lineup", "1 sits", "2 sit"]);
  });
});

describe("starts and rest lines", () => {
  const table = cardPositions.map((_, i) =>
    Array.from({ length: 101 }, (_, line) => (i === 0 ? 4 - line / 100 : 4)),
  );

  it.each([
    [{ position: "C", backup: null, rest_below: 50 }, "4"],
    [{ position: "C", backup: 10, rest_below: 0 }, "4"],
    [{ position: "C", backup: 10, rest_below: 50 }, "3.5"],
    [{ position: "C", backup: 10, rest_below: 100 }, "3"],
  ])("%o starts %s a week", (depth, text) => {
    expect(startsText(weeklyStarts(table, depth))).toBe(text);
  });

  it("names the line", () => {
    expect(restLineText(0)).toBe("Never");
    expect(restLineText(65)).toBe("65%");
  });

  it.each([
    [60, 70, [{ value: 65, label: "Now · Staff" }]],
    [60, 72, [{ value: 66, label: "Now · Staff" }]],
    [
      60,
      73,
      [
        { value: 60, label: "Now" },
        { value: 73, label: "Staff" },
      ],
    ],
    [null, 70, [{ value: 70, label: "Staff" }]],
    [55, null, [{ value: 55, label: "Now" }]],
  ])("now %s and staff %s mark", (now, staff, marks) => {
    expect(restMarks(now, staff)).toEqual(marks);
  });
});

describe("formats", () => {
  const line = {
    pa: 25,
    ab: 20,
    h: 10,
    doubles: 3,
    triples: 1,
    hr: 2,
    bb: 4,
    so: 3,
    hbp: 1,
    sf: 0,
  };

  it("shows OPS with its integer part and --- on a zero divisor", () => {
    expect(formatAverage(ops(line))).toBe("1.650");
    expect(formatAverage(ops({ ...line, h: 3, doubles: 0, triples: 0, hr: 0 }))).toBe(".470");
    expect(formatAverage(ops({ ...line, ab: 0 }))).toBe("---");
  });

  it.each([
    [0.05, "+0.1"],
    [0.04, "0.0"],
    [-0.04, "0.0"],
    [-0.3, "\u22120.3"],
    [1.26, "+1.3"],
  ])("fielding runs %f read %s", (x, text) => {
    expect(fieldingRuns(x)).toBe(text);
  });

  it.each([
    [100, null],
    [101, null],
    [65, { text: "65%", low: false }],
    [64, { text: "64%", low: true }],
  ])("condition %i chips %o", (c, chip) => {
    expect(conditionChip(c)).toEqual(chip);
  });

  it("reads days", () => {
    expect(availability(0)).toBe("Available");
    expect(availability(2)).toBe("Rest 2d");
    expect(dayName(13)).toBe("Sun");
    expect(weekOf(13)).toBe(2);
    expect(dayName(7)).toBe("Mon");
    expect(weekOf(6)).toBe(1);
  });
});

describe("staff figures", () => {
  const pitcher = (id: number, sp: number, rp: number) => ({ player_id: id, sp, rp }) as Pitcher;
  const staff = [
    pitcher(20, 60, 50),
    pitcher(21, 70, 50),
    pitcher(22, 50, 40),
    pitcher(23, 41, 40),
  ];

  it("a staff of four starters has a bullpen OVR of 0, never NaN", () => {
    expect(bullpenOvr(card([]), staff)).toBe(0);
    expect(rotationOvr(card([]), staff)).toBe(55);
  });

  it("averages closer, setup man and bullpen", () => {
    const all = [...staff, pitcher(24, 30, 71), pitcher(25, 30, 60), pitcher(26, 30, 50)];
    expect(bullpenOvr(card([]), all)).toBe(60);
    expect(rotationOvr({ ...card([]), rotation: [] }, all)).toBe(0);
  });
});
