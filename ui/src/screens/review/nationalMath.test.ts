import { describe, expect, it } from "vitest";
import type { SeasonRow } from "../history/history.data";
import { season } from "../history/historyFixtures";
import { seasonColumns } from "./seasonColumns";
import { sortRows } from "../../tables/tableMath";
import {
  conferencesOf,
  filterRows,
  finalStage,
  finishChoices,
  movers,
  noFilters,
  reviewOrder,
} from "./nationalMath";

const row = (school: string, change: Partial<SeasonRow> = {}): SeasonRow =>
  season(2027, {
    program_id: school.charCodeAt(0),
    school,
    rpi_rank: null,
    prestige_after: 50,
    ...change,
  });

describe("review order", () => {
  it("puts the deeper finish first, then RPI rank with the unranked after, then school", () => {
    const rows = [
      row("Delta", { finish: "regional", rpi_rank: 30 }),
      row("Echo", { finish: "regional" }),
      row("Bravo", { finish: "regional", rpi_rank: 12 }),
      row("Alpha", { finish: "regional" }),
      row("Zulu", { finish: "champion", rpi_rank: 40 }),
      row("Kilo", { finish: "none", rpi_rank: 1 }),
    ];
    expect(reviewOrder(rows).map((r) => r.school)).toEqual([
      "Zulu",
      "Bravo",
      "Delta",
      "Alpha",
      "Echo",
      "Kilo",
    ]);
  });

  it("keeps cws, finals and champion in the final stage", () => {
    const finishes = ["none", "conference", "regional", "super", "cws", "finals", "champion"];
    const rows = finishes.map((f, i) => row(`S${i}`, { finish: f }));
    expect(finalStage(rows).map((r) => r.finish)).toEqual(["cws", "finals", "champion"]);
  });
});

describe("prestige movers", () => {
  const rows = reviewOrder([
    row("A", { prestige_after: 53, rpi_rank: 1 }),
    row("B", { prestige_after: 55, rpi_rank: 2 }),
    row("C", { prestige_after: 53, rpi_rank: 3 }),
    row("D", { prestige_after: 53, rpi_rank: 4 }),
    row("E", { prestige_after: 48, rpi_rank: 5 }),
    row("F", { prestige_after: 50, rpi_rank: 6 }),
  ]);

  it("lists at most three gainers, ties in review order, and only real drops", () => {
    expect(movers(rows, "gains").map((r) => r.school)).toEqual(["B", "A", "C"]);
    expect(movers(rows, "drops").map((r) => r.school)).toEqual(["E"]);
    expect(movers([row("Z")], "gains")).toEqual([]);
  });
});

describe("filters", () => {
  const finishes = ["none", "conference", "regional", "super", "cws", "finals", "champion"];
  const rows = finishes.map((f, i) =>
    row(`School ${f}`, { finish: f, conference: i % 2 ? "BBB" : "AAA" }),
  );
  const finishOf = (filter: string) =>
    filterRows(rows, { ...noFilters, finish: filter as never }).map((r) => r.finish);

  it.each([
    ["omaha", ["cws", "finals", "champion"]],
    ["tournament", ["regional", "super", "cws", "finals", "champion"]],
    ["is:super", ["super"]],
    ["is:none", ["none"]],
    ["all", finishes],
  ])("finish %s keeps %j", (filter, kept) => {
    expect(finishOf(filter)).toEqual(kept);
  });

  it("searches school names without case and with the conference", () => {
    const search = (conference: string) =>
      filterRows(rows, { search: "  SCHOOL C ", conference, finish: "all" }).map((r) => r.finish);
    expect(search("all")).toEqual(["conference", "cws", "champion"]);
    expect(search("BBB")).toEqual(["conference"]);
  });

  it("offers the finishes from the champion down", () => {
    expect(finishChoices().map((c) => c.value)).toEqual([
      "all",
      "tournament",
      "omaha",
      "is:champion",
      "is:finals",
      "is:cws",
      "is:super",
      "is:regional",
      "is:conference",
      "is:none",
    ]);
  });
});

describe("season columns on the review's rows", () => {
  it("lists the fewest runs allowed per game first on the first click, a 0-0 row over one game", () => {
    const rows = [
      row("A", { w: 10, l: 10, runs_against: 100 }),
      row("B", { w: 0, l: 0, runs_for: 0, runs_against: 0 }),
      row("C", { w: 10, l: 10, runs_against: 60 }),
    ];
    const ra = seasonColumns.find((c) => c.key === "ra")!;
    const first = sortRows(rows, seasonColumns, { key: "ra", desc: true });
    expect(first.map((r) => r.school)).toEqual(["B", "C", "A"]);
    expect(ra.render!(rows[1])).toBe("0.0");
  });
});

describe("conference filter", () => {
  it("lists each conference once, tiers by number", () => {
    const rows = ["T2", "T10", "T1", "T2", "BIG", "T19"].map((c, i) =>
      row(`S${i}`, { conference: c }),
    );
    expect(conferencesOf(rows)).toEqual(["BIG", "T1", "T2", "T10", "T19"]);
  });
});
