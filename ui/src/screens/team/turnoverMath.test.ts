import { describe, expect, it } from "vitest";
import type { RosterPlayer } from "../../api/replies/programs";
import { legacyMarks, legacySort, openSlots, releaseToast, turnoverRows } from "./turnoverMath";

describe("roster turnover", () => {
  it.each([
    [34, 30, 4],
    [34, 36, 0],
    [36, 30, 6],
    [34, 34, 0],
  ])("a limit of %i with %i returning leaves %i open slots", (limit, returning, open) => {
    expect(openSlots(limit, returning)).toBe(open);
  });

  it("splits seniors from everybody else, in roster order", () => {
    const players = [
      { id: 1, class: "SR" },
      { id: 2, class: "FR" },
      { id: 3, class: "SR" },
      { id: 4, class: "IN" },
    ];
    expect(turnoverRows(players, "leaving").map((p) => p.id)).toEqual([1, 3]);
    expect(turnoverRows(players, "returning").map((p) => p.id)).toEqual([2, 4]);
  });

  it("marks legacy as the rounded score in points and the place from 1", () => {
    const marks = legacyMarks([
      { player_id: 9, score: 0.876 },
      { player_id: 4, score: 0.125 },
      { player_id: 7, score: 0.004 },
    ]);
    expect(marks.get(9)).toEqual({ score: 88, rank: 1 });
    expect(marks.get(4)).toEqual({ score: 13, rank: 2 });
    expect(marks.get(7)).toEqual({ score: 0, rank: 3 });
    expect(marks.get(5)).toBeUndefined();
    expect(legacySort(marks.get(7))).toBeGreaterThan(legacySort(undefined));
  });

  it("toasts a release with position, class and overall", () => {
    const p = { first_name: "Al", last_name: "Diaz", position: "CF", class: "JR", ovr: 61 };
    expect(releaseToast(p as RosterPlayer)).toEqual({
      title: "Released Al Diaz",
      body: "CF · JR · 61 OVR",
    });
  });
});
