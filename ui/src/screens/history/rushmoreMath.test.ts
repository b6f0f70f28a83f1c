import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import type { Carving, Face, FaceHonor } from "./history.data";
import { face } from "./historyFixtures";
import {
  careerYears,
  carvingCards,
  faceHonorLabel,
  honorList,
  legacy,
  pickable,
  summaryLine,
  titleItem,
} from "./rushmoreMath";

afterEach(() => setNaming(null));

describe("career years and legacy", () => {
  it.each([
    [2027, 2027, "2027"],
    [2027, 2030, "2027–30"],
    [2099, 2101, "2099–01"],
  ])("%i to %i reads %s", (first, last, text) => expect(careerYears(first, last)).toBe(text));

  it.each([
    [0.9999999999999999, 100],
    [0.624, 62],
    [0.625, 63],
    [0, 0],
  ])("a score of %f is a legacy of %i", (score, value) => expect(legacy(score)).toBe(value));
});

describe("honors of a face", () => {
  const honor = (kind: FaceHonor["kind"], national: boolean, count = 1): FaceHonor => ({
    kind,
    national,
    count,
  });

  it("labels each honor by kind, level and count, through the naming", () => {
    setNaming({ gold_glove: "Gold Glove", player_of_year: "Player of the Year" });
    expect(faceHonorLabel(honor("gold_glove", true, 3))).toBe("3× Gold Glove");
    expect(faceHonorLabel(honor("player_of_year", false))).toBe("Conference Player of the Year");
    setNaming({ player_of_year: "MVP", all_conference: "All-League" });
    expect(faceHonorLabel(honor("player_of_year", false))).toBe("Conference MVP");
    expect(faceHonorLabel(honor("player_of_year", true, 2))).toBe("2× MVP");
    expect(faceHonorLabel(honor("all_conference", false, 2))).toBe("2× All-League");
  });

  it.each([
    [{ titles: 1, best_year: 2031, omaha: 3 }, "2031 national champion"],
    [{ titles: 2, best_year: 2031, omaha: 2 }, "2× national champion"],
    [{ titles: 0, best_year: null, omaha: 2 }, "2 CWS trips"],
    [{ titles: 0, best_year: 2030, omaha: 1 }, "1 CWS trip"],
    [{ titles: 0, best_year: null, omaha: 0 }, null],
  ])("title item of %o", (fields, text) => {
    setNaming({ series_short: "CWS" });
    expect(titleItem(fields)).toBe(text);
  });

  it("names the final stage as the universe does, and lists honors before the title item", () => {
    setNaming({ series_short: "Finals", gold_glove: "Glove" });
    const f = face(1, {
      honors: [
        honor("gold_glove", true),
        honor("silver_slugger", false),
        honor("all_american", true),
      ],
      omaha: 2,
      war: 12.04,
    });
    expect(honorList(f)).toEqual([
      "Glove",
      expect.stringMatching(/^Conference /),
      expect.any(String),
      "2 Finals trips",
    ]);
    expect(summaryLine(f)).toMatch(/^12\.0 WAR · Glove · Conference .+ · 2 Finals trips$/);
    expect(summaryLine(face(2, { war: -0.04 }))).toBe("0.0 WAR");
  });
});

describe("carving cards", () => {
  const carving = (scope: Carving["scope"], title: string, f: Face): Carving => ({
    scope,
    title,
    rank: 1,
    face: f,
    replaced_id: null,
    replaced: null,
  });
  const mine = face(1, { program_id: 7 });
  const other = face(2, { program_id: 9 });
  const reply = [
    carving("national", "National", mine),
    carving("conference", "Lake Conference", other),
    carving("conference", "Lake Conference", mine),
    carving("program", "Oak State", mine),
    carving("program", "Oak State", face(3, { program_id: 9 })),
  ];

  it("gives the Team Review one card per player, the program's carving first, the rest as also", () => {
    const cards = carvingCards(reply, 7, true);
    expect(cards.map((c) => [c.carving.face.player_id, c.carving.scope, c.also])).toEqual([
      [1, "program", ["National", "Lake Conference"]],
      [3, "program", []],
    ]);
  });

  it("keeps a player's first carving when his program's mountain did not take him", () => {
    const cards = carvingCards(reply.slice(0, 3), 7, true);
    expect(cards.map((c) => [c.carving.scope, c.also])).toEqual([
      ["national", ["Lake Conference"]],
    ]);
  });

  it("gives the National Review every carving but the programs', each alone", () => {
    const cards = carvingCards(reply, 7, false);
    expect(cards.map((c) => [c.carving.scope, c.carving.face.player_id, c.also])).toEqual([
      ["national", 1, []],
      ["conference", 2, []],
      ["conference", 1, []],
    ]);
  });
});

describe("the picker's candidates", () => {
  it("leaves out faces on the mountain and keeps reply order for a trimmed, case-blind search", () => {
    const candidates = [
      face(1, { name: "Ann Lee" }),
      face(2, { name: "Bo Leeds" }),
      face(3, { name: "Cy Ray" }),
    ];
    expect(pickable(candidates, [face(1)], "").map((c) => c.player_id)).toEqual([2, 3]);
    expect(pickable(candidates, [], "  LEE ").map((c) => c.player_id)).toEqual([1, 2]);
    expect(pickable(candidates, [face(2)], "lee").map((c) => c.player_id)).toEqual([1]);
  });
});
