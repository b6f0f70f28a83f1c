import { describe, expect, it } from "vitest";
import { positionOrder } from "../../naming/playerTables";
import {
  boardRows,
  defaultFilters,
  leadRows,
  needLevel,
  nextUnpitched,
  passesFilters,
  reachPenalty,
  selectedRow,
  targetRows,
  targetsSummary,
  togglePositions,
  unusedActions,
  waitingRows,
  weekReportDue,
  batterGroup,
  type BoardFilters,
} from "./recruitingMath";
import { line, recruit, recruitingState } from "./testRecruits";

const filters = (over: Partial<BoardFilters>): BoardFilters => ({
  ...defaultFilters,
  pos: [],
  ...over,
});
const ids = (rows: { id: number }[]) => rows.map((r) => r.id);

describe("needLevel", () => {
  it.each([
    [1, "high"],
    [0.7, "high"],
    [0.69, "med"],
    [0.35, "med"],
    [0.34, "low"],
    [0, "low"],
  ])("%f is %s", (need, level) => expect(needLevel(need)).toBe(level));
});

describe("board filters", () => {
  it("choosing all eleven positions is the same as none", () => {
    let chosen: string[] = [];
    for (const p of positionOrder) chosen = togglePositions(chosen, [p]);
    expect(chosen).toEqual([]);
    expect(togglePositions(togglePositions([], batterGroup), ["SP", "RP"])).toEqual([]);
  });

  it("keeps the choice in board order and toggles a whole group off", () => {
    expect(togglePositions(["RP", "C"], ["1B"])).toEqual(["C", "1B", "RP"]);
    expect(togglePositions(["SP", "RP", "C"], ["SP", "RP"])).toEqual(["C"]);
  });

  it("compares the place in line on Signing Day and the rank otherwise", () => {
    const near = recruit({ rank: 40, line: line(2, 1) });
    const out = recruit({ rank: 1, line: null });
    const f = filters({ reach: 3 });
    expect([passesFilters(near, f, true), passesFilters(out, f, true)]).toEqual([true, false]);
    expect([passesFilters(near, f, false), passesFilters(out, f, false)]).toEqual([false, true]);
  });

  it.each([
    ["reed", true],
    ["SAM REED", true],
    ["reed austin", true],
    ["austin tx", true],
    ["dallas", false],
  ])("search %s", (q, kept) => expect(passesFilters(recruit(), filters({ q }), false)).toBe(kept));

  it.each([
    [{ stars: "3" }, true],
    [{ stars: "4" }, false],
    [{ range: 250 }, false],
    [{ range: 500 }, true],
    [{ need: "high" as const }, false],
    [{ need: "med" as const }, true],
    [{ pos: ["C", "SS"] }, true],
    [{ pos: ["C"] }, false],
  ])("%o keeps the row: %s", (over, kept) =>
    expect(passesFilters(recruit(), filters(over), false)).toBe(kept),
  );
});

describe("list orders", () => {
  it("orders the board by stars, then place in line on Signing Day, then rank", () => {
    const rows = [
      recruit({ id: 1, stars: 3, rank: 1, line: line(5, 0) }),
      recruit({ id: 2, stars: 4, rank: 9, line: null }),
      recruit({ id: 3, stars: 3, rank: 7, line: line(2, 0) }),
      recruit({ id: 4, stars: 3, rank: 2, signed_with: "Elsewhere" }),
    ];
    expect(ids(boardRows(rows, "board", "Mine", true))).toEqual([2, 3, 1]);
    expect(ids(boardRows(rows, "board", "Mine", false))).toEqual([2, 1, 3]);
  });

  it("orders leads by stars then need, waiting by place then stars", () => {
    const rows = [
      recruit({ id: 1, leading: true, stars: 3, need: 0.2 }),
      recruit({ id: 2, leading: true, stars: 3, need: 0.9 }),
      recruit({ id: 3, leading: true, stars: 4, need: 0.1, signed_with: "Mine" }),
      recruit({ id: 4, stars: 2, pitches: 1, line: line(3, 0) }),
      recruit({ id: 5, stars: 4, target: true, line: line(3, 0) }),
      recruit({ id: 6, stars: 5, target: true, line: line(2, 0) }),
      recruit({ id: 7, stars: 5, line: line(2, 0) }),
      recruit({ id: 8, stars: 5, target: true, line: null }),
    ];
    expect(ids(leadRows(rows))).toEqual([2, 1]);
    expect(ids(waitingRows(rows))).toEqual([6, 5, 4]);
  });

  it("puts targets not yet pitched this week first, then stars, then rank", () => {
    const rows = [
      recruit({ id: 1, target: true, stars: 5, pitched_this_week: true }),
      recruit({ id: 2, target: true, stars: 3, rank: 4 }),
      recruit({ id: 3, target: true, stars: 3, rank: 2 }),
      recruit({ id: 4, target: true, stars: 4, rank: 9 }),
      recruit({ id: 5, target: false, stars: 5 }),
    ];
    const targets = targetRows(rows);
    expect(ids(targets)).toEqual([4, 3, 2, 1]);
    expect(nextUnpitched(targets, 2)).toBe(4);
    expect(nextUnpitched([recruit({ id: 9 })], 9)).toBeNull();
  });

  it("falls back to an unsigned row, then the first shown, then leads or the board", () => {
    const a = recruit({ id: 1 });
    const b = recruit({ id: 2 });
    const gone = recruit({ id: 3, signed_with: "Other" });
    const rows = [a, b, gone];
    expect(selectedRow(2, [a], rows, 2, [], [], [])?.id).toBe(2);
    expect(selectedRow(2, [a], rows, 6, [], [], [])?.id).toBe(1);
    expect(selectedRow(3, [a], rows, 2, [], [], [])?.id).toBe(1);
    expect(selectedRow(null, [], rows, 5, [], [b], [a])?.id).toBe(2);
    expect(selectedRow(null, [], rows, 3, [b], [], [a])?.id).toBe(1);
  });
});

describe("the week's budget", () => {
  it("reports unused actions only for the screen's own pitching week", () => {
    const s = recruitingState();
    expect(unusedActions(s, 2)).toEqual({ pitches: 3, scouts: 2 });
    expect(unusedActions(s, 3)).toEqual({ pitches: 0, scouts: 0 });
    expect(unusedActions(recruitingState({ week: 5 }), 5)).toEqual({ pitches: 0, scouts: 0 });
    expect(unusedActions(null, 2)).toEqual({ pitches: 0, scouts: 0 });
  });

  it("fills the leads meter and counts the leads past the open spots", () => {
    const led = [1, 2, 3].map((id) => recruit({ id, target: true, rank: 1 }));
    expect(targetsSummary([...led, recruit({ id: 4, rank: 2 })], 1)).toMatchObject({
      leading: 3,
      targets: 4,
      meterValue: 1,
      meterMax: 1,
      past: "+2 past your spots",
    });
    // With no spot open the meter reads "0 / 0", as the open spots beside it do.
    expect(targetsSummary(led, 0)).toMatchObject({
      meterValue: 0,
      meterMax: 0,
      past: "+3 past your spots",
    });
    expect(targetsSummary(led, 5).past).toBeNull();
  });

  it.each([
    [85, "Prestige penalty \u221215%"],
    [100, null],
  ])("reach %i shows %s", (reach, text) => expect(reachPenalty(reach)).toBe(text));
});

describe("the week report trigger", () => {
  it.each([
    [{ year: 2027, week: 2 }, 2027, 3, true],
    [{ year: 2027, week: 4 }, 2027, 5, true],
    [{ year: 2027, week: 5 }, 2027, 6, false],
    [{ year: 2026, week: 2 }, 2027, 3, false],
    [{ year: 2027, week: 3 }, 2027, 3, false],
    [null, 2027, 3, false],
  ])("from %o to %i week %i: %s", (last, year, week, due) =>
    expect(weekReportDue(last, year, week)).toBe(due),
  );
});
