import { describe, expect, it } from "vitest";
import type { ProgramCard } from "../../api/replies/programs";
import type { NationalGame } from "../../api/replies/results";
import { standingsRow, standingsTable } from "../testFixtures";
import {
  averageRpi,
  conferenceTable,
  matchPrograms,
  memberGames,
  members,
  rosterStrength,
  rpiPlace,
} from "./conferenceMath";

const ranked = (id: number, rank: number | null) => standingsRow(id, { rpi_rank: rank });

const card = (id: number, school: string, team_ovr: number, more: Partial<ProgramCard> = {}) =>
  ({
    id,
    school,
    nickname: "Owls",
    conference: "A",
    city: "Lakeside",
    state: "OH",
    prestige: 50,
    team_ovr,
    colors: { primary: "#123456", secondary: "#ffffff" },
    ...more,
  }) as ProgramCard;

describe("the conference's RPI", () => {
  it("averages the ranked rows only, and has no average without them", () => {
    expect(
      averageRpi(standingsTable(1, "A", [ranked(1, 10), ranked(2, null), ranked(3, 31)])),
    ).toBe(20.5);
    expect(averageRpi(standingsTable(1, "A", [ranked(1, null)]))).toBeNull();
    expect(averageRpi(standingsTable(1, "A", []))).toBeNull();
  });

  it("places the conference 1 + the number with a lower average, among those with one", () => {
    const a = standingsTable(1, "A", [ranked(1, 40), ranked(2, 60)]); // 50
    const b = standingsTable(2, "B", [ranked(3, 10)]); // 10
    const c = standingsTable(3, "C", [ranked(4, 50)]); // 50, level with A
    const d = standingsTable(4, "D", [ranked(5, null)]); // no average
    const all = [a, b, c, d];
    expect(rpiPlace(all, b)).toEqual({ place: 1, of: 3 });
    expect(rpiPlace(all, a)).toEqual({ place: 2, of: 3 });
    expect(rpiPlace(all, c)).toEqual({ place: 2, of: 3 });
    expect(rpiPlace(all, d)).toBeNull();
  });
});

describe("the conference's table and members", () => {
  const meta = [
    { id: 1, name: "A Conference", abbrev: "A" },
    { id: 7, name: "Quiet League", abbrev: "Q" },
  ];
  const tables = [standingsTable(1, "A", [standingsRow(2), standingsRow(1)])];

  it("finds the table, gives a conference without one an empty table, and knows no other", () => {
    expect(conferenceTable(tables, meta, "A")).toBe(tables[0]);
    expect(conferenceTable(tables, meta, "Q")).toEqual(
      standingsTable(7, "Q", [], { name: "Quiet League" }),
    );
    expect(conferenceTable(tables, meta, "Z")).toBeNull();
  });

  it("takes the programs with a row, each with its record", () => {
    const list = members(
      [card(1, "Ash", 60), card(2, "Birch", 70), card(3, "Cedar", 80)],
      tables[0],
    );
    expect(list.map((m) => [m.id, m.record.program_id])).toEqual([
      [1, 1],
      [2, 2],
    ]);
  });

  it("lists the strongest rosters first, ties by school", () => {
    const table = standingsTable(
      1,
      "A",
      [1, 2, 3, 4, 5, 6].map((id) => standingsRow(id)),
    );
    const list = members(
      [
        card(1, "Willow", 70),
        card(2, "Aspen", 70),
        card(3, "Maple", 80),
        card(4, "Birch", 50),
        card(5, "Cedar", 70),
        card(6, "Oak", 60),
      ],
      table,
    );
    expect(rosterStrength(list).map((m) => m.school)).toEqual([
      "Maple",
      "Aspen",
      "Cedar",
      "Willow",
      "Oak",
    ]);
  });

  it.each([
    ["", ["Ash", "Birch"]],
    ["  BIRCH ", ["Birch"]],
    ["owls", ["Ash"]],
    ["lakeside oh", ["Ash"]],
    ["dale tx", ["Birch"]],
    ["nowhere", []],
  ])("a program search for %j finds %j", (text, schools) => {
    const table = standingsTable(1, "A", [standingsRow(1), standingsRow(2)]);
    const list = members(
      [card(1, "Ash", 60), card(2, "Birch", 60, { nickname: "Hawks", city: "Dale", state: "TX" })],
      table,
    );
    expect(matchPrograms(list, text).map((m) => m.school)).toEqual(schools);
  });
});

describe("the conference's games of a week", () => {
  const game = (id: number, home: number, away: number, day: number, conference: boolean) =>
    ({ id, home_id: home, away_id: away, day, conference }) as NationalGame;
  const table = standingsTable(1, "A", [standingsRow(1), standingsRow(2)]);
  const games = [
    game(1, 1, 2, 3, true),
    game(2, 9, 1, 3, false),
    game(3, 8, 9, 3, false),
    game(4, 2, 7, 5, false),
  ];

  it.each([
    ["all", "all", [1, 2, 4]],
    ["3", "all", [1, 2]],
    ["all", "conference", [1]],
    ["5", "conference", []],
  ] as const)("day %s with %s games shows %j", (day, filter, ids) => {
    expect(memberGames(games, table, day, filter).map((g) => g.id)).toEqual(ids);
  });
});
