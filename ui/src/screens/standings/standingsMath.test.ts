import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../api/replies/results";
import {
  cutPlace,
  oddsMove,
  oddsPercent,
  diffBar,
  gamesBehind,
  remainingSeries,
  rpiMove,
  shownTable,
  widestDiff,
} from "./standingsMath";

describe("games behind", () => {
  it.each([
    ["the leader himself", [8, 2], [8, 2], "—"],
    ["level with the leader", [8, 2], [8, 2], "—"],
    ["half a game behind", [8, 2], [8, 3], "0.5"],
    ["one win fewer, one loss more", [8, 2], [7, 3], "1"],
    ["two and a half behind", [9, 1], [7, 4], "2.5"],
    ["ahead of the first row on games played", [5, 3], [6, 3], "—"],
  ])("%s", (_, [lw, ll], [w, l], text) => {
    expect(gamesBehind({ conf_w: lw, conf_l: ll }, { conf_w: w, conf_l: l })).toBe(text);
  });
});

describe("cut line", () => {
  const rows = (n: number) => Array.from({ length: n }, () => ({}));
  it.each([
    [10, 10, null],
    [10, 0, null],
    [10, 12, null],
    [10, 6, 6],
    [12, 1, 1],
  ])("%i rows with %i berths: cut under %s", (n, berths, cut) => {
    expect(cutPlace({ berths, rows: rows(n) as never })).toBe(cut);
  });
});

describe("run differential bars", () => {
  it("draws no bar before any game instead of a NaN width", () => {
    const rows = [
      { runs_for: 0, runs_against: 0 },
      { runs_for: 0, runs_against: 0 },
    ];
    expect(widestDiff(rows)).toBe(0);
    expect(diffBar(0, widestDiff(rows))).toBeNull();
  });

  it("scales to the widest difference, losses to the left", () => {
    const rows = [
      { runs_for: 30, runs_against: 10 },
      { runs_for: 12, runs_against: 22 },
    ];
    expect(widestDiff(rows)).toBe(20);
    expect(diffBar(20, 20)).toEqual({ width: 50, left: false });
    expect(diffBar(-10, 20)).toEqual({ width: 25, left: true });
    expect(diffBar(0, 20)).toEqual({ width: 0, left: false });
  });
});

describe("conference and RPI", () => {
  it("falls back to the first table for an unknown conference", () => {
    const tables = [{ abbrev: "A" }, { abbrev: "B" }] as never[];
    expect(shownTable(tables, "B")).toBe(tables[1]);
    expect(shownTable(tables, "Z")).toBe(tables[0]);
  });

  it.each([
    [5, 9, { text: "↑4", tone: "good" }],
    [9, 5, { text: "↓4", tone: "bad" }],
    [5, 5, null],
    [5, null, null],
    [null, 3, null],
  ])("rank %s after %s moves %o", (rank, prior, move) => {
    expect(rpiMove({ rpi_rank: rank, rpi_prior: prior })).toEqual(move);
  });
});

const game = (id: number, week: number, opp: number, change: Partial<ScheduleGame> = {}) =>
  ({
    id,
    day: id,
    week,
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: true,
    opponent_id: opp,
    opponent: `Team ${opp}`,
    runs_for: null,
    runs_against: null,
    managed: false,
    rival: false,
    ...change,
  }) as ScheduleGame;

describe("remaining conference series", () => {
  it("joins a weekend's games against one opponent and skips the rest", () => {
    const schedule = [
      game(1, 5, 7, { runs_for: 3, runs_against: 1 }),
      game(2, 5, 7),
      game(3, 6, 8),
      game(4, 6, 9, { conference: false }),
      game(5, 6, 8),
      game(6, 6, 8),
      game(7, 7, 8, { home: false }),
      game(8, 7, 8),
      game(9, 15, 8, { stage: "conference" }),
    ];
    expect(remainingSeries(schedule).map((s) => [s.week, s.opponentId, s.home, s.games])).toEqual([
      [5, 7, true, 1],
      [6, 8, true, 3],
      [7, 8, false, 1],
      [7, 8, true, 1],
    ]);
  });
});

describe("odds percent", () => {
  it.each([
    [0, "—"],
    [-0.1, "—"],
    [0.004, "<1%"],
    [0.005, "1%"],
    [0.425, "43%"],
    [0.996, ">99%"],
    [1, "100%"],
  ])("%s reads %s", (x, text) => {
    expect(oddsPercent(x)).toBe(text);
  });
});

describe("odds move", () => {
  it.each([
    [0.42, 0.3, "↑12", "good"],
    [0.3, 0.42, "↓12", "bad"],
    [0.304, 0.296, "—", "faint"],
  ])("%s from %s", (now, opening, text, tone) => {
    expect(oddsMove(now, opening)).toEqual({ text, tone });
  });
});
