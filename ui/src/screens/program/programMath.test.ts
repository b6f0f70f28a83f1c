import { describe, expect, it } from "vitest";
import { standingsRow, standingsTable } from "../testFixtures";
import { conferencePlace } from "./programMath";

describe("the program's conference place", () => {
  const tables = [
    standingsTable(1, "A", [standingsRow(1), standingsRow(2)]),
    standingsTable(2, "B", [standingsRow(4), standingsRow(5, { w: 30, l: 20 })]),
  ];

  it.each([
    ["in its own conference", "B", "B", 2],
    ["moved to another tier for next season", "A", "B", 2],
    ["in no table of the season", "C", undefined, null],
  ] as const)("%s", (_, abbrev, shown, place) => {
    const id = abbrev === "C" ? 9 : 5;
    const found = conferencePlace(tables, abbrev, id);
    expect(found.table?.abbrev).toBe(shown);
    expect(found.place).toBe(place);
  });

  it("reads the season's record where the program played it", () => {
    expect(conferencePlace(tables, "A", 5).row).toMatchObject({ w: 30, l: 20 });
  });
});
