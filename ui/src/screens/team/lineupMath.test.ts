import { describe, expect, it } from "vitest";
import type { LineupCard } from "./lineup.data";
import {
  cardPositions,
  givePosition,
  isDirty,
  moveRow,
  putIntoSlot,
  setBackup,
  setDepth,
  setRole,
  setRotation,
} from "./lineupMath";

// Hitters 1-9 bat in order at C..DH; 10 and 11 sit on the bench, 10 backing up C and SS.
// Starters 20-23, closer 24, setup 25.
function card(): LineupCard {
  return {
    order: cardPositions.map((position, i) => ({ player_id: i + 1, position })),
    rotation: [20, 21, 22, 23],
    closer: 24,
    setup: 25,
    depth: [
      { position: "C", backup: 10, rest_below: 70 },
      { position: "SS", backup: 10, rest_below: 60 },
      { position: "CF", backup: 11, rest_below: 50 },
    ],
  };
}

const ids = (c: LineupCard) => c.order.map((s) => s.player_id);

describe("batting order edits", () => {
  it("a bench player put into a slot hands the former starter every backup role he held", () => {
    const next = putIntoSlot(card(), 10, 3);
    expect(ids(next)).toEqual([1, 2, 3, 10, 5, 6, 7, 8, 9]);
    expect(next.order[3].position).toBe("SS");
    expect(next.depth.map((d) => d.backup)).toEqual([4, 4, 11]);
  });

  it("a starter put into another slot swaps spots and leaves the depth chart alone", () => {
    const next = putIntoSlot(card(), 2, 6);
    expect(ids(next)).toEqual([1, 7, 3, 4, 5, 6, 2, 8, 9]);
    expect(next.order.map((s) => s.position)).toEqual([...cardPositions]);
    expect(next.depth).toEqual(card().depth);
  });

  it("a position given to a slot trades with the slot that held it", () => {
    const next = givePosition(card(), 0, "SS");
    expect(next.order[0]).toEqual({ player_id: 1, position: "SS" });
    expect(next.order[3]).toEqual({ player_id: 4, position: "C" });
    expect(givePosition(card(), 0, "C")).toEqual(card());
  });

  it.each([
    [0, 2, [2, 3, 1, 4, 5, 6, 7, 8, 9]],
    [8, 0, [9, 1, 2, 3, 4, 5, 6, 7, 8]],
    [3, 3, [1, 2, 3, 4, 5, 6, 7, 8, 9]],
    [0, -1, [1, 2, 3, 4, 5, 6, 7, 8, 9]],
    [8, 9, [1, 2, 3, 4, 5, 6, 7, 8, 9]],
  ])("moving row %i to %i", (i, j, order) => {
    expect(ids(moveRow(card(), i, j))).toEqual(order);
  });
});

describe("depth chart edits", () => {
  it("merges into an entry or appends a new one", () => {
    expect(setDepth(card(), "C", { rest_below: 40 }).depth[0]).toEqual({
      position: "C",
      backup: 10,
      rest_below: 40,
    });
    expect(setDepth(card(), "DH", { backup: 11 }).depth[3]).toEqual({
      position: "DH",
      backup: 11,
      rest_below: 0,
    });
  });

  const staff = [
    { position: "1B", backup: 11, rest_below: 55 },
    { position: "C", backup: 11, rest_below: 80 },
  ];

  it.each([
    ["the staff's backup at a spot without one brings his rest line", "1B", 11, 55],
    ["another backup keeps the line", "1B", 10, 0],
    ["the staff's backup at a spot that had one keeps its line", "C", 11, 70],
  ])("%s", (_, position, backup, line) => {
    const entry = setBackup(card(), position, backup, staff).depth.find(
      (d) => d.position === position,
    );
    expect(entry).toEqual({ position, backup, rest_below: line });
  });

  it("without a staff depth only the backup changes; none removes it", () => {
    expect(setBackup(card(), "1B", 11, null).depth[3].rest_below).toBe(0);
    expect(setBackup(card(), "C", null, staff).depth[0].backup).toBe(null);
  });
});

describe("pitching staff edits", () => {
  it("a starter moved to another turn swaps turns", () => {
    expect(setRotation(card(), 0, 22).rotation).toEqual([22, 21, 20, 23]);
  });

  it.each([
    ["closer", 24, { rotation: [24, 21, 22, 23], closer: 20, setup: 25 }],
    ["setup man", 25, { rotation: [25, 21, 22, 23], closer: 24, setup: 20 }],
  ])("the %s named a starter hands his role to the starter he replaces", (_, p, expected) => {
    expect(setRotation(card(), 0, p)).toMatchObject(expected);
  });

  it("setup made closer makes the old closer the setup man, and back", () => {
    expect(setRole(card(), "closer", 25)).toMatchObject({ closer: 25, setup: 24 });
    expect(setRole(card(), "setup", 24)).toMatchObject({ closer: 25, setup: 24 });
  });

  it("a bullpen arm takes a role alone, and none clears it", () => {
    expect(setRole(card(), "closer", 30)).toMatchObject({ closer: 30, setup: 25 });
    expect(setRole(card(), "setup", null)).toMatchObject({ closer: 24, setup: null });
  });
});

describe("dirty state", () => {
  it("differs only when the card does", () => {
    expect(isDirty(card(), card())).toBe(false);
    expect(isDirty(moveRow(card(), 0, 1), card())).toBe(true);
    expect(isDirty(moveRow(moveRow(card(), 0, 1), 1, 0), card())).toBe(false);
  });
});
