import { describe, expect, it } from "vitest";
import type { GameLogEntry, Honor } from "../api/replies/players";
import { sumFields } from "../stats/statFormulas";
import { cachedLoader } from "./profileLoader";
import {
  careerModes,
  careerRows,
  honorColumns,
  honorRows,
  logGroups,
  logSummary,
  startMode,
} from "./profileMath";
import { profileCard, seasonLine } from "./profileFixtures";

const honor = (over: Partial<Honor>): Honor => ({
  year: 2027,
  kind: "all_conference",
  conference: "LAKE",
  team: 1,
  slot: "SS",
  ...over,
});

describe("honors grid", () => {
  it("labels year columns by that season's class and adds honor-only years", () => {
    const card = {
      seasons: [seasonLine({ year: 2027, class: "FR" }), seasonLine({ year: 2028, class: "--" })],
      honors: [honor({ year: 2030 })],
    };
    expect(honorColumns(card).map((c) => c.label)).toEqual(["FR 2027", "2028", "2030"]);
  });

  it("puts national honors first in a cell and keeps the award order", () => {
    const rows = honorRows([
      honor({ kind: "player_of_year", conference: "LAKE" }),
      honor({ kind: "all_american", conference: null, team: 2 }),
      honor({ kind: "player_of_year", conference: null }),
    ]);
    expect(rows.map((r) => r.kind)).toEqual(["player_of_year", "all_american"]);
    expect(rows[0].cells.get(2027)!.map((c) => c.text)).toEqual(["Nat'l", "LAKE"]);
    expect(rows[1].cells.get(2027)!.map((c) => c.text)).toEqual(["2nd"]);
  });
});

describe("career", () => {
  it("adds a Career row only from two seasons, summing both", () => {
    const one = [seasonLine({ year: 2027 })];
    expect(careerRows(one, sumFields).map((r) => r.year)).toEqual(["2027"]);
    const two = [
      seasonLine({ year: 2027, war: 1.25, batting: { h: 10, ab: 40 } }),
      seasonLine({ year: 2028, war: 0.5, batting: { h: 20, ab: 60 } }),
    ];
    const rows = careerRows(two, sumFields);
    expect(rows.map((r) => r.year)).toEqual(["2027", "2028", "Career"]);
    expect(rows[2]).toMatchObject({ programId: null, school: "", war: 1.75 });
    expect(rows[2].batting).toMatchObject({ h: 30, ab: 100 });
  });

  it.each([
    ["SS", true, true, ["standard", "advanced", "fielding", "ratings"]],
    ["SP", true, true, ["standard", "advanced", "ratings"]],
    ["LF", false, false, ["standard", "advanced"]],
  ] as const)("offers a %s (fielding %s, history %s) %j", (position, fielding, history, modes) => {
    const card = profileCard({
      position,
      fielding: fielding ? [profileCard().fielding[0]] : [],
      rating_history: history ? profileCard().rating_history : [],
    });
    expect(careerModes(card)).toEqual(modes);
  });

  it.each([
    ["ratings", "standard"],
    ["advanced", "advanced"],
    ["bogus", "standard"],
    [null, "standard"],
  ])("starts a stored %j on %s when ratings are not offered", (stored, mode) => {
    expect(startMode(stored, ["standard", "advanced"])).toBe(mode);
  });
});

describe("game log", () => {
  const game = (over: Partial<GameLogEntry>): GameLogEntry => ({
    game_id: 1,
    week: 1,
    weekday: "Fri",
    stage: "regular",
    home: true,
    opponent: "Elm",
    opponent_id: 2,
    runs_for: 3,
    runs_against: 2,
    batting: null,
    pitching: null,
    ...over,
  });

  it("groups runs of a week or a stage with their record", () => {
    const groups = logGroups([
      game({ game_id: 1, week: 14 }),
      game({ game_id: 2, week: 14, runs_for: 1 }),
      game({ game_id: 3, week: 15, stage: "conference" }),
      game({ game_id: 4, week: 15, stage: "conference", runs_for: 0 }),
    ]);
    expect(groups.map((g) => [g.short, g.label, g.w, g.l])).toEqual([
      ["14", "Week 14", 1, 1],
      ["CT", "Conference Tournament", 1, 1],
    ]);
  });

  it("sums a hitter's line and leaves out zero counts", () => {
    const bat = {
      position: "SS",
      ab: 4,
      r: 0,
      h: 2,
      doubles: 0,
      triples: 0,
      hr: 1,
      rbi: 0,
      bb: 1,
      so: 0,
      sb: 0,
    };
    expect(logSummary([game({ batting: bat }), game({ batting: { ...bat, hr: 0 } })], false)).toBe(
      "4-for-8, 1 HR, 2 BB",
    );
    expect(logSummary([game({})], false)).toBe("");
  });

  it("sums a pitcher's innings, earned runs, strikeouts and walks", () => {
    const arm = {
      started: true,
      outs: 16,
      h: 3,
      r: 1,
      er: 1,
      bb: 2,
      so: 5,
      hr: 0,
      pitches: 90,
      decision: null,
    };
    expect(
      logSummary([game({ pitching: arm }), game({ pitching: { ...arm, outs: 3 } })], true),
    ).toBe("6.1 IP, 2 ER, 10 SO, 4 BB");
  });
});

describe("profile loader", () => {
  it("shares a request per player and forgets a failure", async () => {
    let calls = 0;
    let fail = true;
    const load = cachedLoader(async (id: number) => {
      calls += 1;
      if (fail) throw new Error("down");
      return id * 10;
    });
    await expect(load(1)).rejects.toThrow("down");
    fail = false;
    expect(await load(1)).toBe(10);
    expect(await load(1)).toBe(10);
    expect(calls).toBe(2);
  });
});
