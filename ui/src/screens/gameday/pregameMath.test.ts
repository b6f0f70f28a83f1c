import { describe, expect, it } from "vitest";
import type { Slot } from "../../api/replies/gameday";
import {
  givePosition,
  gloveAt,
  moveSlot,
  ovrAt,
  putPlayer,
  sittingRegulars,
  starterGroups,
  todaysOrder,
} from "./pregameMath";
import { makeView, player } from "./testView";

const order: Slot[] = [
  { player_id: 1, position: "CF" },
  { player_id: 2, position: "SS" },
  { player_id: 3, position: "C" },
  { player_id: 4, position: "DH" },
];

describe("order edits", () => {
  it.each([
    [0, 2, [2, 3, 1, 4]],
    [3, 0, [4, 1, 2, 3]],
    [1, 1, [1, 2, 3, 4]],
  ])("moves row %i to %i", (i, j, ids) => {
    expect(moveSlot(order, i, j).map((s) => s.player_id)).toEqual(ids);
  });

  it("swaps a hitter already in the order while positions stay with the slots", () => {
    const next = putPlayer(order, 0, 3);
    expect(next).toEqual([
      { player_id: 3, position: "CF" },
      { player_id: 2, position: "SS" },
      { player_id: 1, position: "C" },
      { player_id: 4, position: "DH" },
    ]);
    expect(putPlayer(order, 1, 9)[1]).toEqual({ player_id: 9, position: "SS" });
    expect(order[0].player_id).toBe(1);
  });

  it("swaps positions with the slot that holds the new one", () => {
    expect(givePosition(order, 0, "C").map((s) => s.position)).toEqual(["C", "SS", "CF", "DH"]);
    expect(givePosition(order, 0, "LF").map((s) => s.position)).toEqual(["LF", "SS", "C", "DH"]);
  });
});

describe("pre-game reads", () => {
  it("reads glove and overall by position", () => {
    const p = player(1, {
      ratings: [1, 2, 3, 4, 5, 6, 7, 8],
      ovr: [10, 11, 12, 13, 14, 15, 16, 17, 18],
    });
    expect([gloveAt(p, "C"), gloveAt(p, "SS"), gloveAt(p, "RF"), gloveAt(p, "DH")]).toEqual([
      5,
      6,
      7,
      null,
    ]);
    expect([ovrAt(p, "C"), ovrAt(p, "3B"), ovrAt(p, "DH"), ovrAt(undefined, "C")]).toEqual([
      10, 14, 18, 0,
    ]);
  });

  it("lists the card's regulars who sit today", () => {
    const view = makeView(
      {},
      {
        card: [
          { player_id: 201, position: "1B" },
          { player_id: 202, position: "2B" },
        ],
      },
    );
    const today = todaysOrder(view);
    expect(sittingRegulars(view, today)).toEqual([]);
    const benched = today.map((s) => (s.player_id === 201 ? { ...s, player_id: 221 } : s));
    expect(sittingRegulars(view, benched)).toEqual([{ player_id: 201, position: "1B" }]);
  });

  it("groups the starters as scheduled, rested and not ready", () => {
    const view = makeView({}, { starters: [250, 260, 261] });
    view.players[260].readiness = {
      percent: 100,
      pitches_7_days: 0,
      consecutive_days: 0,
      pitched_today: false,
      start_available: true,
      relief_available: true,
      start_ready_in: 0,
      relief_ready_in: 0,
    };
    expect(starterGroups(view, 250)).toEqual({ scheduled: [250], rested: [260], notReady: [261] });
  });
});
