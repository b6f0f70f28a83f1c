import { describe, expect, it } from "vitest";
import type { ScheduleGame, WeekGame } from "../../api/replies/results";
import { battingLine } from "../testFixtures";
import {
  diffColumns,
  playedGames,
  sparkPoints,
  splitWeek,
  starLine,
  starOf,
  standingsWindow,
  streak,
  teamSummary,
} from "./homeMath";

const weekGame = (id: number, opponent: number, weekday: string): WeekGame =>
  ({ game_id: id, opponent_id: opponent, weekday }) as WeekGame;

describe("the week's series", () => {
  it.each([
    [
      "a three-game series and a midweek game",
      [weekGame(1, 9, "Tue"), weekGame(2, 4, "Fri"), weekGame(3, 4, "Sat"), weekGame(4, 4, "Sun")],
      [2, 3, 4],
      [1],
    ],
    [
      "equal counts: the opponent met last",
      [weekGame(1, 9, "Tue"), weekGame(2, 4, "Wed")],
      [2],
      [1],
    ],
    [
      "two and two: the one met last",
      [weekGame(1, 4, "Fri"), weekGame(2, 4, "Sat"), weekGame(3, 9, "Sun"), weekGame(4, 9, "Mon")],
      [3, 4],
      [1, 2],
    ],
    ["one game", [weekGame(1, 4, "Fri")], [1], []],
  ])("%s", (_, games, series, others) => {
    const split = splitWeek(games);
    expect(split.series.map((g) => g.game_id)).toEqual(series);
    expect(split.others.map((g) => g.game_id)).toEqual(others);
  });
});

describe("the conference window", () => {
  const shown = (n: number, index: number) =>
    standingsWindow(n, index).map((e) => (e === "gap" ? "···" : e + 1));
  it.each([
    ["12 rows, program 10th", 12, 9, [1, 2, 3, 4, "···", 8, 9, 10, 11, 12]],
    ["12 rows, program 12th", 12, 11, [1, 2, 3, 4, "···", 8, 9, 10, 11, 12]],
    ["12 rows, program 7th: the window joins the top four", 12, 6, [1, 2, 3, 4, 5, 6, 7, 8, 9]],
    ["12 rows, program 2nd", 12, 1, [1, 2, 3, 4, 5]],
    ["14 rows, program 8th", 14, 7, [1, 2, 3, 4, "···", 6, 7, 8, 9, 10]],
    ["9 rows show whole", 9, 8, [1, 2, 3, 4, 5, 6, 7, 8, 9]],
  ])("%s", (_, n, index, places) => {
    expect(shown(n, index)).toEqual(places);
  });
});

const played = (id: number, rf: number | null, ra: number | null) =>
  ({ id, runs_for: rf, runs_against: ra, stage: "regular", home: true }) as ScheduleGame;

describe("record and form", () => {
  it("counts the streak back from the last played game only", () => {
    const games = playedGames([
      played(1, 5, 1),
      played(2, 1, 2),
      played(3, 0, 4),
      played(4, null, null),
    ]);
    expect(games).toHaveLength(3);
    expect(streak(games)).toBe("L2");
    expect(streak([])).toBeNull();
  });

  it("scales run-differential columns to the largest, no bar at 0 and at least 8", () => {
    const cols = diffColumns(playedGames([played(1, 10, 0), played(2, 3, 3), played(3, 2, 3)]));
    expect(cols).toEqual([
      { height: 100, up: true },
      { height: 0, up: false },
      { height: 10, up: false },
    ]);
    expect(diffColumns(playedGames([played(1, 4, 3)]))[0].height).toBe(100);
    expect(diffColumns(playedGames([played(1, 40, 0), played(2, 1, 0)]))[1].height).toBe(8);
  });

  it.each([
    [null, "0-0"],
    [{ w: 3, l: 1, conf_w: 0, conf_l: 0, rpi_rank: null }, "3-1"],
    [{ w: 3, l: 1, conf_w: 2, conf_l: 1, rpi_rank: 14 }, "3-1 · 2-1 conf · RPI 14"],
  ])("summary of %o", (row, text) => {
    expect(teamSummary(row as never)).toBe(text);
  });
});

describe("the RPI path", () => {
  it("puts better ranks higher and a lone point at the right", () => {
    expect(sparkPoints([40])).toEqual([[115, 22]]);
    expect(sparkPoints([10, 10])).toEqual([
      [5, 22],
      [115, 22],
    ]);
    expect(sparkPoints([30, 10, 20])).toEqual([
      [5, 39],
      [60, 5],
      [115, 22],
    ]);
  });
});

describe("the star of a game", () => {
  it("scores extra bases and the halves, the first of equals winning", () => {
    const a = battingLine("Ames", { h: 2, doubles: 1 });
    const b = battingLine("Bell", { h: 1, hr: 1 });
    const c = battingLine("Cole", { h: 1, hr: 1 });
    expect(starOf([a, b, c])).toBe(b);
    const walker = battingLine("Dunn", { h: 1, r: 1, bb: 1, sb: 1 });
    expect(starOf([battingLine("Eddy", { h: 2 }), walker])).toBe(walker);
  });

  it.each([
    [{ h: 2, ab: 4 }, "2-4"],
    [{ h: 3, ab: 4, hr: 1, doubles: 2, rbi: 3, sb: 1 }, "3-4, HR, 2 2B, 3 RBI, SB"],
    [{ h: 2, ab: 5, hr: 2, triples: 1, sb: 2 }, "2-5, 2 HR, 3B, 2 SB"],
  ])("%o reads %s", (change, text) => {
    expect(starLine(battingLine("X", change))).toBe(text);
  });
});
