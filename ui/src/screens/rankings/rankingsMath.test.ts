import { describe, expect, it } from "vitest";
import type { PowerRating } from "../../api/replies/results";
import { standingsRow, standingsTable } from "../testFixtures";
import { rpiMove } from "../standings/standingsMath";
import { defaultList, detailRow, listChoices, listedRows, rankedRows } from "./rankingsMath";

const power = (rank: number): PowerRating => ({
  rank,
  rating: 0,
  off: 0,
  def: 0,
  sos: 0,
  sos_rank: 1,
  luck: 0,
});

const tables = [
  standingsTable(1, "AAA", [
    standingsRow(1, { school: "Zeta", rpi_rank: 3, power: power(2) }),
    standingsRow(2, { school: "Beta", rpi_rank: null }),
    standingsRow(3, { school: "Alpha", rpi_rank: 26, power: power(1) }),
  ]),
  standingsTable(2, "BBB", [
    standingsRow(4, { school: "Gamma", rpi_rank: 1 }),
    standingsRow(5, { school: "Aardvark", rpi_rank: null, power: power(3) }),
    standingsRow(6, { school: "Delta", rpi_rank: 25 }),
  ]),
];

describe("ranked rows", () => {
  const rows = rankedRows(tables, [
    { program_id: 4, now: { conf_title: 0.5, field: 0.9, cws: 0.2 }, opening: null },
  ]);

  it("orders by RPI rank, unranked last by school, and keeps conference place and odds", () => {
    expect(rows.map((r) => r.school)).toEqual([
      "Gamma",
      "Zeta",
      "Delta",
      "Alpha",
      "Aardvark",
      "Beta",
    ]);
    const gamma = rows[0];
    expect([gamma.place, gamma.conference, gamma.odds?.field]).toEqual([1, "BBB", 0.9]);
    expect(rows.find((r) => r.school === "Delta")?.place).toBe(3);
    expect(rows.find((r) => r.school === "Zeta")?.odds).toBeUndefined();
  });

  it.each([
    ["25", ["Gamma", "Zeta", "Delta"]],
    ["all", ["Gamma", "Zeta", "Delta", "Alpha", "Aardvark", "Beta"]],
    ["cp", ["Alpha", "Zeta", "Aardvark"]],
  ] as const)("list %s shows %j", (list, schools) => {
    expect(listedRows(list, rows).map((r) => r.school)).toEqual(schools);
  });

  it("details the clicked row even when the list no longer shows it", () => {
    const top25 = listedRows("25", rows);
    expect(detailRow(rows, top25, 3, 4)?.school).toBe("Alpha");
    expect(detailRow(rows, top25, null, 6)?.school).toBe("Delta");
    expect(detailRow(rows, top25, null, 2)?.school).toBe("Gamma");
  });
});

describe("list choices", () => {
  it.each([
    ["no poll", null, 0, "25", 3],
    ["a poll before any RPI rank", [{ rpi_rank: null }], 50, "poll25", 5],
    ["a poll once ranks exist", [{ rpi_rank: null }, { rpi_rank: 1 }], 50, "25", 5],
    ["standings not yet in", null, 50, "25", 5],
    ["no poll and no ranks", [{ rpi_rank: null }], 0, "25", 3],
  ] as const)("%s", (_, rows, poll, list, choices) => {
    expect(defaultList(rows, poll)).toBe(list);
    expect(listChoices(poll)).toHaveLength(choices);
  });

  it("names the five lists", () => {
    expect(listChoices(1).map((c) => [c.value, c.label])).toEqual([
      ["25", "RPI Top 25"],
      ["all", "RPI, all programs"],
      ["cp", "Computer Poll"],
      ["poll25", "Preseason Top 25"],
      ["poll", "Preseason, all programs"],
    ]);
  });
});

it("shows a climb from 12th to 8th as up 4", () => {
  expect(rpiMove({ rpi_rank: 8, rpi_prior: 12 })).toEqual({ text: "↑4", tone: "good" });
});
