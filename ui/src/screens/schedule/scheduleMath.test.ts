import { describe, expect, it } from "vitest";
import type { ScheduleGame, SlateSeries } from "../../api/replies/results";
import {
  matchOptions,
  scheduleRows,
  selectedSeries,
  shownGame,
  slateSummary,
} from "./scheduleMath";

const game = (id: number, rf: number | null, ra: number | null, stage = "regular") =>
  ({ id, runs_for: rf, runs_against: ra, stage }) as ScheduleGame;

describe("schedule rows", () => {
  it("runs the record over played games only, postseason games counting as they come", () => {
    const rows = scheduleRows([
      game(1, 5, 2),
      game(2, null, null),
      game(3, 1, 4),
      game(4, 6, 0),
      game(5, 3, 2, "conference"),
      game(6, null, null),
    ]);
    expect(rows.map((r) => [r.won, r.record])).toEqual([
      [true, "1-0"],
      [null, ""],
      [false, "1-1"],
      [true, "2-1"],
      [true, "3-1"],
      [null, ""],
    ]);
  });

  it("shows the selected played game, else the last played, else none", () => {
    const rows = scheduleRows([game(1, 5, 2), game(2, 1, 4), game(3, null, null)]);
    expect(shownGame(rows, null)).toBe(2);
    expect(shownGame(rows, 1)).toBe(1);
    expect(shownGame(rows, 3)).toBe(2);
    expect(shownGame(scheduleRows([game(1, null, null)]), null)).toBeNull();
  });
});

const series = (
  id: number,
  change: Partial<SlateSeries>,
  opponent: Partial<SlateSeries["opponent"]> = {},
): SlateSeries => ({
  game_id: id,
  week: id,
  midweek: false,
  home: true,
  conference: false,
  games: 3,
  ...change,
  opponent: {
    program_id: id + 100,
    school: `Team ${id}`,
    conference: "C1",
    rank: null,
    power: null,
    miles: 100,
    ...opponent,
  },
});

describe("the non-conference slate", () => {
  it("sums games, weights power by games, counts the top 25 and home games", () => {
    const slate = [
      series(1, {}, { power: 60, rank: 25 }),
      series(2, { midweek: true, games: 1, home: false }, { power: 40, rank: 26 }),
      series(3, { conference: true }, { power: 99, rank: 1 }),
      series(4, { games: 3 }, { power: null, rank: 3 }),
    ];
    expect(slateSummary(slate)).toEqual({ games: 7, power: "55.0", top25: 6, home: 6 });
  });

  it("reads 0 games and no power when every series is a conference one", () => {
    const slate = [series(1, { conference: true }), series(2, { conference: true })];
    expect(slateSummary(slate)).toEqual({ games: 0, power: "—", top25: 0, home: 0 });
    expect(selectedSeries(slate, null)).toBeNull();
  });

  it("selects the chosen non-conference series, else the first", () => {
    const slate = [series(1, { conference: true }), series(2, {}), series(3, {})];
    expect(selectedSeries(slate, 3)?.game_id).toBe(3);
    expect(selectedSeries(slate, 1)?.game_id).toBe(2);
    expect(selectedSeries(slate, null)?.game_id).toBe(2);
  });

  it("finds options by school or conference in any case", () => {
    const options = [
      { school: "Lake State", conference: "Big Lakes" },
      { school: "Hill College", conference: "Mountain" },
    ] as never[];
    expect(matchOptions(options, "LAKE")).toHaveLength(1);
    expect(matchOptions(options, "mount")).toEqual([options[1]]);
    expect(matchOptions(options, "")).toHaveLength(2);
  });
});
