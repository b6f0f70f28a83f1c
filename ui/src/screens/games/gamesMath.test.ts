import { describe, expect, it } from "vitest";
import type { BoxTeam, GamePreview, Meeting } from "../../api/replies/results";
import { battingLine } from "../testFixtures";
import { batterNote, battingNotes, lineScoreCells, meetingLine, seriesSummary } from "./gamesMath";

const team = (id: number, innings: number[]): BoxTeam => ({
  program_id: id,
  school: `School ${id}`,
  nickname: "",
  runs: innings.reduce((a, b) => a + b, 0),
  hits: 0,
  errors: 0,
  innings,
  batting: [],
  pitching: [],
});

describe("line score", () => {
  it.each([
    [
      "home team that did not bat in the ninth",
      [0, 1, 0, 0, 0, 0, 0, 0, 0],
      [2, 0, 0, 0, 0, 0, 0, 0],
      ["2", "0", "0", "0", "0", "0", "0", "0", "x"],
    ],
    [
      "home win in the bottom of the ninth",
      [1, 0, 0, 0, 0, 0, 0, 0, 1],
      [0, 0, 0, 0, 0, 0, 0, 1, 2],
      ["0", "0", "0", "0", "0", "0", "0", "1", "2"],
    ],
    [
      "extra innings, walk-off in the eleventh",
      [0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0],
      [0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1],
      ["0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1"],
    ],
    [
      "a game called after seven keeps nine columns",
      [1, 0, 0, 0, 0, 0, 0],
      [0, 0, 0, 0, 0, 0],
      ["0", "0", "0", "0", "0", "0", "x", "", ""],
    ],
  ])("%s", (_, away, home, homeCells) => {
    const cells = lineScoreCells([team(1, away), team(2, home)]);
    expect(cells[0]).toHaveLength(Math.max(9, away.length));
    expect(cells[0].slice(0, away.length)).toEqual(away.map(String));
    expect(cells[1]).toEqual(homeCells);
  });
});

describe("batter notes", () => {
  it.each([
    [null, "SS", "SS"],
    ["pinch_runner", "1B", "PR-1B"],
    ["pinch_hitter", "DH", "PH"],
    ["pinch_hitter", "LF", "PH-LF"],
    ["defense", "CF", "CF"],
  ] as const)("entered %s at %s reads %s", (entered, position, text) => {
    expect(batterNote({ entered, position })).toBe(text);
  });

  it("lists the extra-base hits and steals, counting repeats and leaving empty keys out", () => {
    const lines = [
      battingLine("Ames", { doubles: 1, sb: 2 }),
      battingLine("Bell", { doubles: 2 }),
      battingLine("Cole", { hr: 1 }),
    ];
    expect(battingNotes(lines)).toEqual([
      ["2B", "Ames, Bell 2"],
      ["HR", "Cole"],
      ["SB", "Ames 2"],
    ]);
  });
});

const preview = (meetings: Meeting[]) =>
  ({
    teams: [
      { program_id: 1, school: "Away U" },
      { program_id: 2, school: "Home U" },
    ],
    meetings,
  }) as unknown as GamePreview;
const meeting = (id: number, homeId: number, homeRuns: number, awayRuns: number): Meeting => ({
  game_id: id,
  week: 2,
  weekday: "Fri",
  stage: "regular",
  home_id: homeId,
  home_runs: homeRuns,
  away_runs: awayRuns,
});

describe("earlier meetings", () => {
  it.each([
    [
      "three won 2-1 by the away team",
      [meeting(1, 2, 1, 4), meeting(2, 2, 5, 3), meeting(3, 1, 6, 2)],
      "Away U leads 2-1",
    ],
    ["two split", [meeting(1, 2, 3, 2), meeting(2, 1, 3, 2)], "Series tied 1-1"],
    ["one won by the home team on the road", [meeting(1, 1, 0, 9)], "Home U leads 1-0"],
  ])("%s", (_, meetings, text) => {
    expect(seriesSummary(preview(meetings))).toBe(text);
  });

  it("names the winner first with his runs first", () => {
    const p = preview([]);
    expect(meetingLine(meeting(1, 2, 1, 4), p.teams)).toEqual({
      label: "Wk 2 · Fri",
      winner: "Away U",
      loser: "Home U",
      score: "4-1",
    });
  });
});
