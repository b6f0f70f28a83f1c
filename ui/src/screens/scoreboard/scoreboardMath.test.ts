import { describe, expect, it } from "vitest";
import type { NationalGame } from "../../api/replies/results";
import { detailGame, filterGames, weekdays } from "./scoreboardMath";

const game = (
  id: number,
  day: number,
  weekday: string,
  home: [number, string],
  away: [number, string],
  runs: number | null = null,
) =>
  ({
    id,
    day,
    weekday,
    home_id: home[0],
    home: home[1],
    away_id: away[0],
    away: away[1],
    home_runs: runs,
    away_runs: runs === null ? null : 0,
  }) as NationalGame;

const games = [
  game(1, 5, "Sat", [1, "Lake State"], [2, "Hill College"], 3),
  game(2, 4, "Fri", [3, "River Tech"], [4, "Bay University"], 2),
  game(3, 1, "Tue", [2, "Hill College"], [3, "River Tech"]),
];
const conferences = new Map([
  [1, "A"],
  [2, "B"],
  [3, "A"],
  [4, "C"],
]);
const shown = (day: string, conference: string, search: string) =>
  filterGames(games, { day, conference, search }, conferences).map((g) => g.id);

describe("scoreboard filters", () => {
  it.each([
    ["everything", "all", "all", "", [1, 2, 3]],
    ["one day", "Fri", "all", "", [2]],
    ["a conference on either side", "all", "B", "", [1, 3]],
    ["search in any case with spaces around", "all", "all", "  hill COLLEGE ", [1, 3]],
    ["the away school matches too", "all", "all", "bay", [2]],
    ["all three at once", "Sat", "A", "lake", [1]],
    ["nothing", "Tue", "C", "", []],
  ])("%s", (_, day, conference, search, ids) => {
    expect(shown(day, conference, search)).toEqual(ids);
  });

  it("lists the week's weekdays once each in day order", () => {
    expect(weekdays(games)).toEqual(["Tue", "Fri", "Sat"]);
  });

  it("details the selection, else the program's first played game, else the first played", () => {
    expect(detailGame(games, 3, 2)).toBe(3);
    expect(detailGame(games, null, 4)).toBe(2);
    expect(detailGame(games, null, 9)).toBe(1);
    expect(detailGame([games[2]], null, 2)).toBeNull();
  });
});
