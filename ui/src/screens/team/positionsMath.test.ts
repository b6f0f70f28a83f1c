import { describe, expect, it } from "vitest";
import {
  bestPosition,
  isThin,
  listedCounts,
  moveNote,
  moveToast,
  movedText,
} from "./positionsMath";
import type { BoardRow } from "./team.data";

// A hitter listed at SS whose overall is 60 everywhere but where `at` says otherwise.
function hitter(at: Record<string, number>, listed = "SS", original = listed): BoardRow {
  const positions = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];
  return {
    id: 1,
    name: "Al Diaz",
    class: "JR",
    potential: "B",
    listed,
    original,
    ovr_at: positions.map((p) => at[p] ?? 60),
    trained: false,
  };
}

describe("bestPosition", () => {
  it.each([
    ["2 better at 2B is no suggestion", { "2B": 62 }, null],
    ["3 better at 2B is suggested", { "2B": 63 }, "2B"],
    ["the best of several wins", { "2B": 64, CF: 67 }, "CF"],
    ["DH 3 better counts as level", { DH: 63 }, null],
    ["DH only 3 above the best other spot leaves that spot", { DH: 66, "2B": 63 }, "2B"],
    ["DH far above everything is suggested", { DH: 67, "2B": 63 }, "DH"],
    ["worse everywhere keeps him", { SS: 70 }, null],
  ])("%s", (_, at, best) => {
    expect(bestPosition(hitter(at))).toBe(best);
  });

  it("a listed DH is judged 3 down, so a field spot level with his DH rating is no gain", () => {
    expect(bestPosition(hitter({ DH: 60, "1B": 61 }, "DH"))).toBe(null);
    expect(bestPosition(hitter({ DH: 60, "1B": 63 }, "DH"))).toBe("1B");
  });
});

describe("thin positions", () => {
  it.each([
    ["C", 1, true],
    ["C", 2, false],
    ["SS", 0, true],
    ["SS", 1, false],
    ["SP", 4, true],
    ["SP", 5, false],
    ["RP", 5, true],
    ["RP", 6, false],
    ["DH", 0, false],
  ])("%s with %i listed: thin %s", (position, listed, thin) => {
    expect(isThin(position, listed)).toBe(thin);
  });

  it("counts only the group's own positions", () => {
    const rows = [hitter({}, "C"), hitter({}, "C"), hitter({}, "SS")];
    const counts = listedCounts(rows, "hitters");
    expect(counts.get("C")).toBe(2);
    expect(counts.get("SS")).toBe(1);
    expect(counts.get("DH")).toBe(0);
    expect([...listedCounts(rows, "pitchers").keys()]).toEqual(["SP", "RP"]);
  });
});

describe("moves", () => {
  it("counts moved players", () => {
    expect(movedText([hitter({})])).toBe("No changes");
    expect(movedText([hitter({}, "2B", "SS"), hitter({})])).toBe("1 moved");
  });

  it("notes each position against the listed one", () => {
    const row = hitter({ "2B": 64, "3B": 55, CF: 60 }, "2B", "SS");
    expect(moveNote(row, "2B")).toBe("Listed");
    expect(moveNote(row, "SS")).toBe("Original");
    expect(moveNote(row, "CF")).toBe("\u22124");
    expect(moveNote(row, "3B")).toBe("\u22129");
    expect(moveNote(hitter({ "2B": 64 }), "2B")).toBe("+4");
    expect(moveNote(hitter({}), "CF")).toBe("");
  });

  it("toasts a move away and a move back", () => {
    const away = hitter({ "2B": 64 });
    expect(moveToast(away, "2B")).toEqual({
      title: "Moved to 2B",
      body: "Al Diaz · 64 OVR there",
    });
    expect(moveToast(hitter({}, "2B", "SS"), "SS").title).toBe("Back to SS");
  });
});
