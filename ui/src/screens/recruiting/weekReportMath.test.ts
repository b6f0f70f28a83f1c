import { describe, expect, it } from "vitest";
import type { WeekMove } from "../../api/replies/recruiting";
import {
  reportButton,
  reportEyebrow,
  reportStep,
  reportTimes,
  resultTiles,
  weekMoveGroups,
} from "./weekReportMath";

const move = (id: number, before: number, after: number): WeekMove => ({
  recruit_id: id,
  name: `R ${id}`,
  position: "C",
  stars: 3,
  before,
  after,
  passed: 0,
  passed_by: [],
});

describe("weekMoveGroups", () => {
  it("puts each move in exactly one group", () => {
    const groups = weekMoveGroups([
      move(1, 1, 3),
      move(2, 4, 4),
      move(3, 3, 1),
      move(4, 2, 5),
      move(5, 6, 2),
      move(6, 1, 1),
    ]);
    expect(groups.map((g) => [g.label, g.moves.map((m) => m.recruit_id)])).toEqual([
      ["Lost the lead", [1]],
      ["Took the lead", [3]],
      ["Slipped", [4]],
      ["Moved up", [5]],
      ["Traded places", [2]],
    ]);
  });

  it.each([
    [80, 20],
    [4, 120],
    [0, 120],
  ])("%i moves are %i ms apart", (n, step) => expect(reportStep(n)).toBe(step));

  it("starts each group 150 ms after the last row of the one before", () => {
    const groups = weekMoveGroups([move(1, 1, 3), move(2, 1, 2), move(3, 4, 4)]);
    const t = reportTimes(groups, 1);
    expect(t.groupTimes[0]).toEqual([200, 320]);
    expect(t.groupTimes[4]).toEqual([470]);
    expect(t.rivalTimes).toEqual([620]);
  });

  it.each([
    [3, "Week 3 report", "Week 4"],
    [4, "Week 4 · Lists locked", "Signing Day"],
  ])("week %i reads %s and closes with %s", (week, eyebrow, button) =>
    expect([reportEyebrow(week), reportButton(week)]).toEqual([eyebrow, button]),
  );
});

describe("resultTiles", () => {
  it("sums the staff's week", () => {
    const base = { recruit_id: 1, name: "R", position: "C", stars: 3, coach: "C" };
    expect(
      resultTiles({
        scouted: [{ recruit_id: 2, name: "S", position: "SP", stars: 4 }],
        pitches: [
          { ...base, gain: 7, before: 3, after: 1 },
          { ...base, recruit_id: 3, gain: 4, before: 2, after: 2 },
        ],
      }),
    ).toEqual({ pitches: 2, interest: 11, movedUp: 1, scouted: 1 });
    expect(resultTiles({ scouted: [], pitches: [] })).toEqual({
      pitches: 0,
      interest: 0,
      movedUp: 0,
      scouted: 0,
    });
  });
});
