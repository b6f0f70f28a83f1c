import { describe, expect, it } from "vitest";
import type { AwardRow, LeaderRow } from "./records.data";
import {
  ceremonySteps,
  formatStat,
  honorOrder,
  honorText,
  pageCount,
  parseStatLine,
  rankingRows,
  scopeOf,
  startFilter,
  stepCandidates,
  stepWaits,
  yoursText,
} from "./recordsMath";

describe("formatStat", () => {
  it.each([
    ["avg", 0.312, ".312"],
    ["avg", 1.05, "1.050"],
    ["pct", 0.094, "9.4%"],
    ["era", 2.1, "2.10"],
    ["dec1", -0.44, "-0.4"],
    ["ip", 100, "33.1"],
    ["count", 27, "27"],
  ])("%s of %s reads %s", (format, value, text) => {
    expect(formatStat(format, value)).toBe(text);
  });
});

describe("scopeOf", () => {
  it.each([
    ["c:4", { kind: "conference", id: 4 }],
    ["p:17", { kind: "program", id: 17 }],
    ["x:3", { kind: "national" }],
    ["n", { kind: "national" }],
  ])("%s", (text, scope) => {
    expect(scopeOf(text)).toEqual(scope);
  });
});

describe("parseStatLine", () => {
  it.each([
    [
      ".345, 12 HR, 45 RBI",
      [
        [".345", "AVG"],
        ["12", "HR"],
        ["45", "RBI"],
      ],
    ],
    [
      "8-2, 2.10 ERA, 90 SO",
      [
        ["8-2", "W-L"],
        ["2.10", "ERA"],
        ["90", "SO"],
      ],
    ],
    [
      "3 SV · 1.80 ERA",
      [
        ["3", "SV"],
        ["1.80", "ERA"],
      ],
    ],
    // No average could be taken: still the AVG figure, not a won-lost record.
    [
      "---, 0 HR, 0 RBI",
      [
        ["---", "AVG"],
        ["0", "HR"],
        ["0", "RBI"],
      ],
    ],
    [
      "+3.1 Fld, -0.4 OAA, .977 FPCT",
      [
        ["+3.1", "Fld"],
        ["-0.4", "OAA"],
        [".977", "FPCT"],
      ],
    ],
  ])("%s", (line, pairs) => {
    expect(parseStatLine(line)).toEqual(pairs);
  });
});

const award = (change: Partial<AwardRow>): AwardRow => ({
  year: 2027,
  kind: "player_of_year",
  conference_id: null,
  conference: null,
  team: 1,
  slot: null,
  player_id: 1,
  name: "Jo Day",
  position: "SS",
  class: "JR",
  program_id: 1,
  school: "Ames",
  nickname: "Owls",
  colors: { primary: "#111111", secondary: "#eeeeee" },
  line: ".300, 1 HR, 2 RBI",
  ...change,
});

// Texts under the default naming, which renames the glove, bat and All-American awards.
describe("honors", () => {
  const conf = { conference_id: 4, conference: "LAKE" };
  it.each([
    [award({}), 0, "National Player of the Year"],
    [award({ ...conf }), 0.5, "LAKE Player of the Year"],
    [award({ kind: "pitcher_of_year" }), 1, "National Pitcher of the Year"],
    [award({ kind: "freshman_of_year", ...conf }), 2.5, "LAKE Freshman of the Year"],
    [award({ kind: "all_american", team: 2, slot: "SS" }), 5, "All-National, second team, SS"],
    [award({ kind: "all_conference", slot: "SP", ...conf }), 6.5, "LAKE All-Conference, SP"],
    [award({ kind: "gold_glove", slot: "CF" }), 7, "National Fielding Award, CF"],
    [award({ kind: "silver_slugger", slot: "C" }), 8, "National Hitting Award, C"],
    [award({ kind: "gold_glove", slot: "CF", ...conf }), 9, "LAKE Fielding Award, CF"],
    [award({ kind: "silver_slugger", slot: "C", ...conf }), 10, "LAKE Hitting Award, C"],
  ])("%# orders %s and reads %s", (a, order, text) => {
    expect(honorOrder(a)).toBe(order);
    expect(honorText(a)).toBe(text);
  });
});

describe("ceremony steps", () => {
  it("are seven national then seven conference steps", () => {
    expect(ceremonySteps(4).map((s) => s.key)).toEqual([
      "n-player_of_year",
      "n-pitcher_of_year",
      "n-freshman_of_year",
      "n-coach_of_year",
      "n-all_american",
      "n-gold_glove",
      "n-silver_slugger",
      "4-player_of_year",
      "4-pitcher_of_year",
      "4-freshman_of_year",
      "4-coach_of_year",
      "4-all_conference",
      "4-gold_glove",
      "4-silver_slugger",
    ]);
  });

  const coach = (id: number, rank: number, conference_id: number | null) => ({
    year: 2027,
    conference_id,
    rank,
    coach_id: id,
    name: `Coach ${id}`,
    program_id: id,
    school: "S",
    nickname: "N",
    colors: { primary: "#111111", secondary: "#eeeeee" },
    w: 30,
    l: 20,
    rpi_rank: null,
    finish: "none",
    poll_rank: null,
  });
  const reply = {
    awards: [
      award({ player_id: 1, name: "Al Zed" }),
      award({ kind: "pitcher_of_year", player_id: 7 }),
      award({ kind: "all_american", player_id: 2, slot: "SS" }),
    ],
    finalists: [
      award({ player_id: 1, name: "Al Zed" }),
      award({ player_id: 3, name: "Bo Adams" }),
      award({ kind: "pitcher_of_year", player_id: 7 }),
    ],
    coach_finalists: [coach(1, 1, null), coach(2, 2, null), coach(3, 1, 4)],
  };

  it.each([
    // step index, candidates, waits before the reveal
    [0, 2, true], // two finalists
    [1, 1, false], // one finalist: the winner at once
    [2, 0, false], // not awarded
    [3, 2, true], // two national coaches
    [4, 1, false], // a team award never waits
    [10, 1, false], // one conference coach
  ])("step %i has %i candidates and waits: %s", (index, count, waits) => {
    const step = ceremonySteps(4)[index];
    const c = stepCandidates(step, reply);
    expect(c.players.length + c.coaches.length).toBe(count);
    expect(stepWaits(step, c, false)).toBe(waits);
    expect(stepWaits(step, c, true)).toBe(false);
  });

  it("sorts the candidates by last name", () => {
    const c = stepCandidates(ceremonySteps(4)[0], reply);
    expect(c.players.map((p) => p.name)).toEqual(["Bo Adams", "Al Zed"]);
  });
});

describe("rankings", () => {
  const row = (rank: number, name: string, school: string, program_id = 2): LeaderRow => ({
    rank,
    pa: 100,
    outs: 0,
    player_id: rank,
    name,
    position: "SS",
    program_id,
    school,
    years: "2027",
    value: 1,
  });
  const rows = [
    row(1, "Cy Bell", "Birch", 1),
    row(2, "Al Ames", "Cedar"),
    row(2, "Bo Cole", "Alder"),
  ];

  it.each([
    [{}, ["Cy Bell", "Al Ames", "Bo Cole"]],
    [{ sort: "name" }, ["Al Ames", "Bo Cole", "Cy Bell"]],
    [{ sort: "school" }, ["Bo Cole", "Cy Bell", "Al Ames"]],
    [{ mine: true }, ["Cy Bell"]],
    [{ search: "  ALDER " }, ["Bo Cole"]],
    [{ search: "2027" }, ["Cy Bell", "Al Ames", "Bo Cole"]],
    [{ search: "zzz" }, []],
  ])("%o", (change, names) => {
    const shown = rankingRows(rows, { ...startFilter, ...change } as typeof startFilter, 1);
    expect(shown.map((r) => r.name)).toEqual(names);
  });

  it.each([
    [0, 25, 1],
    [25, 25, 1],
    [26, 25, 2],
    [120, 50, 3],
  ])("%i rows at %i a page make %i pages", (n, per, pages) => {
    expect(pageCount(n, per)).toBe(pages);
  });

  it("counts the user's picks", () => {
    const picks = [1, 2, 1, 3, 4, 5, 6, 7, 8].map((program_id) => ({ program_id }));
    expect(yoursText(picks, 1)).toBe("2 of 9 yours");
    expect(yoursText(picks, 99)).toBe("");
  });
});
