import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import type { TimelineEntry } from "./history.data";
import { honor, ledgerRow, season } from "./historyFixtures";
import {
  honorTrophies,
  honorsCount,
  ledgerConferences,
  ledgerRows,
  ledgerStatus,
  listedHonors,
  programHonorText,
  programTotals,
  repeatText,
  timelineSummary,
  trendSeries,
} from "./historyMath";

afterEach(() => setNaming(null));

function entries(champions: (number | null)[]): TimelineEntry[] {
  return champions.map((id, i) => ({
    year: 2030 - i,
    champion: id === null ? null : { program_id: id, school: `S${id}`, w: 40, l: 20 },
    runner_up: null,
    final_series: null,
    rpi_top: null,
    awards: [],
  }));
}

describe("timeline tiles", () => {
  it.each([
    [[1, 1, 2, 1], 1],
    [[1, 1, 1], 2],
    [[1, null, 1], 0],
    [[null, null], 0],
    [[2, 1, 2], 0],
  ])("champions %j count %i repeats", (champions, repeats) => {
    expect(timelineSummary(entries(champions), 1).repeats).toBe(repeats);
  });

  it("counts distinct champions, the user's titles and the most titles, the first program on a tie", () => {
    const s = timelineSummary(entries([2, 1, null, 1, 2, 3]), 1);
    expect(s).toEqual({
      seasons: 6,
      champions: 3,
      most: 2,
      mostSchool: "S2",
      yours: 2,
      repeats: 0,
    });
    expect(timelineSummary(entries([null]), 1)).toMatchObject({
      champions: 0,
      most: 0,
      mostSchool: null,
    });
  });

  it.each([
    [0, "0 repeat titles"],
    [1, "1 repeat title league-wide"],
    [2, "2 repeat titles league-wide"],
  ])("%i repeats read %s", (k, text) => expect(repeatText(k)).toBe(text));
});

describe("a program's totals and trend", () => {
  const rows = [
    season(2029, { w: 37, l: 21, finish: "champion", conf_rank: 1, rpi_rank: 120 }),
    season(2028, {
      w: 20,
      l: 30,
      finish: "conference",
      rpi_rank: null,
      prestige_before: 55,
      prestige_after: 50,
    }),
    season(2027, { w: 33, l: 25, finish: "super", conf_rank: 1 }),
  ];

  it("sums record, tournaments, final-stage trips, conference titles and titles", () => {
    expect(programTotals(rows)).toEqual({
      w: 90,
      l: 76,
      tournaments: 2,
      cws: 1,
      confTitles: 2,
      titles: 1,
    });
  });

  it("draws wins oldest first on a domain rounded up to tens", () => {
    const t = trendSeries(rows, "w");
    expect(t.points.map((p) => [p.label, p.value, p.note])).toEqual([
      ["2027", 33, "33-25"],
      ["2028", 20, "20-30"],
      ["2029", 37, "37-21"],
    ]);
    expect([t.domain, t.ticks, t.invert]).toEqual([[0, 40], [0, 10, 20, 30, 40], false]);
    expect(trendSeries([season(2027, { w: 0 })], "w").domain).toEqual([0, 10]);
  });

  it("draws the RPI rank inverted with a gap for a season without a rank", () => {
    const t = trendSeries(rows, "rpi");
    expect(t.points.map((p) => p.value)).toEqual([40, null, 120]);
    expect([t.domain, t.ticks, t.invert]).toEqual([[1, 150], [1, 50, 100, 150], true]);
    expect(trendSeries([season(2027, { rpi_rank: 7 })], "rpi").domain).toEqual([1, 50]);
  });

  it("draws prestige on 0 to 100 with the signed change as the note", () => {
    const t = trendSeries(rows, "prestige");
    expect(t.points.map((p) => p.note)).toEqual(["+2", "−5", "+2"]);
    expect([t.domain, t.ticks]).toEqual([
      [0, 100],
      [0, 25, 50, 75, 100],
    ]);
  });
});

describe("program honors", () => {
  it.each([
    [honor("all_american", null, { team: 2 }), "All-American, second team"],
    [honor("all_american", null, { team: 1 }), "All-American, first team"],
    [honor("all_conference", "SEC"), "SEC All-Conference"],
    [honor("gold_glove", null), "National Gold Glove"],
    [honor("silver_slugger", "C2"), "C2 Silver Slugger"],
    [honor("player_of_year", null), "Player of the Year"],
    [honor("pitcher_of_year", "C2"), "C2 Pitcher of the Year"],
  ])("%o reads %s", (h, text) => {
    setNaming({
      all_american: "All-American",
      all_conference: "All-Conference",
      gold_glove: "Gold Glove",
      silver_slugger: "Silver Slugger",
      player_of_year: "Player of the Year",
      pitcher_of_year: "Pitcher of the Year",
    });
    expect(programHonorText(h)).toBe(text);
  });

  it("relabels the honor names", () => {
    setNaming({ all_american: "All-Land", gold_glove: "Glove" });
    expect(programHonorText(honor("all_american", null, { team: 3 }))).toBe("All-Land, third team");
    expect(programHonorText(honor("gold_glove", "C1"))).toBe("C1 Glove");
  });

  it("counts twelve trophies in order by kind and level, and lists the scope newest first", () => {
    setNaming({ player_of_year: "Player of the Year" });
    const honors = [
      honor("player_of_year", null, { year: 2027 }),
      honor("player_of_year", "C1", { year: 2027 }),
      honor("all_conference", "C1", { year: 2028 }),
      honor("all_conference", "C1", { year: 2028, player_id: 12 }),
      honor("gold_glove", null, { year: 2029 }),
      honor("silver_slugger", "C1", { year: 2029 }),
    ];
    const trophies = honorTrophies(honors);
    expect(trophies.map((t) => t.label)).toEqual([
      "National Player of the Year",
      "National Pitcher of the Year",
      "National Freshman of the Year",
      "All-National",
      "National Fielding Award",
      "National Hitting Award",
      "Conference Player of the Year",
      "Conference Pitcher of the Year",
      "Conference Freshman of the Year",
      "All-Conference",
      "Conference Fielding Award",
      "Conference Hitting Award",
    ]);
    expect(trophies.map((t) => t.count)).toEqual([1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, 1]);
    expect(listedHonors(honors, "national").map((h) => h.kind)).toEqual([
      "gold_glove",
      "player_of_year",
    ]);
    expect(listedHonors(honors, "all").map((h) => h.year)).toEqual([
      2029, 2029, 2028, 2028, 2027, 2027,
    ]);
  });

  it("names every trophy as the universe names its award", () => {
    setNaming({
      player_of_year: "Xeno MVP",
      pitcher_of_year: "Xeno Arm",
      all_american: "All-Zephyr",
    });
    expect(honorTrophies([]).map((t) => t.label)).toEqual([
      "National Xeno MVP",
      "National Xeno Arm",
      "National Freshman of the Year",
      "All-Zephyr",
      "National Fielding Award",
      "National Hitting Award",
      "Conference Xeno MVP",
      "Conference Xeno Arm",
      "Conference Freshman of the Year",
      "All-Conference",
      "Conference Fielding Award",
      "Conference Hitting Award",
    ]);
  });

  it("counts in the header every honor of the trophy case, whichever scope is listed", () => {
    const honors = [
      honor("all_conference", "C1", { year: 2028 }),
      honor("all_conference", "C1", { year: 2028, player_id: 12 }),
      honor("silver_slugger", "C1", { year: 2029 }),
      honor("gold_glove", null, { year: 2029 }),
    ];
    const cased = honorTrophies(honors).reduce((sum, t) => sum + t.count, 0);
    expect([honorsCount(honors), cased]).toEqual([4, 4]);
    expect(honorsCount([])).toBe(0);
  });
});

describe("league ledger", () => {
  const rows = [
    ledgerRow(1, { conference: "C10", school: "Oak State" }),
    ledgerRow(2, { conference: "C2", school: "Pine Tech" }),
    ledgerRow(3, { conference: "C1", school: "Oakton" }),
    ledgerRow(4, { conference: "C2", school: "Lake U" }),
  ];

  it("lists conferences with digit runs as numbers", () => {
    expect(ledgerConferences(rows)).toEqual(["C1", "C2", "C10"]);
  });

  it("filters by conference and a trimmed, case-blind school search, in reply order", () => {
    expect(ledgerRows(rows, null, " OAK ").map((r) => r.program_id)).toEqual([1, 3]);
    expect(ledgerRows(rows, "C2", "").map((r) => r.program_id)).toEqual([2, 4]);
    expect(ledgerRows(rows, "C2", "oak")).toEqual([]);
  });

  it.each([
    [1, "4 programs · 1 season"],
    [3, "4 programs · 3 seasons"],
  ])("after %i seasons the status reads %s", (seasons, text) => {
    expect(
      ledgerStatus(
        4,
        rows.map((r) => ({ ...r, seasons })),
      ),
    ).toBe(text);
  });
});
