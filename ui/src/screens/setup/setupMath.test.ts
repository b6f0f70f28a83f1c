import { afterEach, describe, expect, it } from "vitest";
import joiners from "../../../../tests/data/joiners.json";
import { setNaming } from "../../naming/naming";
import {
  automaticBidsText,
  fieldChoices,
  fieldForUniverse,
  fieldText,
  fitField,
  nationalSeeds,
  roundsFor,
  seasonLength,
} from "./rulesMath";
import {
  assembleUniverse,
  changeKind,
  conferenceProblems,
  conferenceTextProblems,
  newConferenceAbbrev,
  programForm,
  programFromForm,
  programProblems,
  sameProgram,
  tieredLists,
  workingLists,
  type ConferenceEntry,
  type MemberEntry,
} from "./universeMath";
import type { UniverseDetail, UniverseProgram } from "./LeagueSetup.data";
import { defaultNaming } from "../../naming/naming";
import { universeProgram } from "./universeFixtures";

afterEach(() => setNaming(null));

function detail(groups: Record<string, number>): UniverseDetail {
  const programs: UniverseProgram[] = [];
  for (const [abbrev, n] of Object.entries(groups))
    for (let i = 0; i < n; i++) programs.push(universeProgram(`${abbrev} School ${i}`, abbrev));
  return {
    name: "Test",
    naming: { ...defaultNaming },
    conferences: Object.keys(groups).map((abbrev) => ({ abbrev, name: `${abbrev} Conf` })),
    programs,
  };
}

const member = (key: string, conference: string): MemberEntry => ({
  key,
  school: key,
  nickname: "",
  prestige: 1,
  primary: "#000000",
  secondary: "#000000",
  conference,
});

describe("postseason field", () => {
  it.each([
    [64, ["regional", "super", "cws"], 16, "16 Regionals → 8 Supers → Championship Series"],
    [32, ["regional", "cws"], 8, "8 Regionals → Championship Series"],
    [16, ["super", "cws"], 8, "8 Supers → Championship Series"],
    [8, ["cws"], 8, "Championship Series"],
  ])("a field of %i", (field, rounds, seeds, text) => {
    expect(roundsFor(field)).toEqual(rounds);
    expect(nationalSeeds(field)).toBe(seeds);
    expect(fieldText(field)).toBe(text);
  });

  it("names the series in the universe's words", () => {
    setNaming({ series_short: "Finals Week" });
    expect(fieldText(16)).toBe("8 Supers → Finals Week");
  });

  it.each([
    [50, [32, 16, 8], 64, 32],
    [24, [16, 8], 64, 16],
    [20, [16, 8], 64, 16],
    [7, [], 64, 8],
    [100, [64, 32, 16, 8], 32, 32],
  ])("%i programs offer %j and fit %i as %i", (programs, choices, field, fitted) => {
    expect(fieldChoices(programs)).toEqual(choices);
    expect(fitField(field, programs)).toBe(fitted);
  });

  // Each row walks a run of universe switches; the field is checked after each.
  it.each([
    ["the default returns with a large universe", null, [12, 310], [8, 64]],
    ["each universe gets its own default", null, [20, 50, 7, 100], [16, 32, 8, 64]],
    ["a field set by hand is kept where it fits", 32, [310, 20, 310], [32, 16, 32]],
    ["a small field set by hand stays", 8, [12, 310], [8, 8]],
  ])("%s", (_, handField, programs, fields) => {
    expect(programs.map((n) => fieldForUniverse(handField, n))).toEqual(fields);
  });

  it("describes bids and season length", () => {
    expect(automaticBidsText(true, 16, 31)).toBe("Best 16 of 31 champions by RPI");
    expect(automaticBidsText(true, 64, 11)).toBe("11 conference champions");
    expect(automaticBidsText(false, 32, 11)).toBe("RPI top 32");
    expect(seasonLength(true)).toBe(56);
    expect(seasonLength(false)).toBe(42);
  });
});

describe("conference checks", () => {
  const conf = (key: string, abbrev = key, name = `${key} Conf`): ConferenceEntry => ({
    key,
    abbrev,
    name,
  });

  it("finds small, blank, long and doubled conferences once each, in order", () => {
    const conferences = [
      conf("A"),
      conf("B", "ABC"),
      conf("C", "abc "),
      conf("D", " "),
      conf("E", "ELEVENCHARS"),
      conf("F", ""),
      conf("G"),
    ];
    const members = [
      ...["a1", "a2", "a3"].map((k) => member(k, "A")),
      ...["b1", "b2", "b3", "b4"].map((k) => member(k, "B")),
      ...["c1", "c2", "c3", "c4"].map((k) => member(k, "C")),
      member("d1", "D"),
      member("f1", "F"),
    ];
    expect(conferenceProblems(conferences, members)).toEqual([
      "A has 3; the minimum is 4",
      "Two conferences use abc",
      "D Conf: missing abbreviation",
      "A conference has 1; the minimum is 4",
      "ELEVENCHARS: 10 characters at most",
      "F Conf: missing abbreviation",
      "Two conferences use ",
    ]);
  });

  it("tells abbreviations apart by their punctuation and digits", () => {
    const members = ["a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4"].map((k) =>
      member(k, k.startsWith("a") ? "A" : "B"),
    );
    const pair = (a: string, b: string) => [conf("A", a), conf("B", b)];
    expect(conferenceProblems(pair("C#", "C"), members)).toEqual([]);
    expect(conferenceProblems(pair("C1.5", "C15"), members)).toEqual([]);
    expect(conferenceProblems(pair("C 1", "C1"), members)).toEqual([]);
    expect(conferenceProblems(pair("C\u00a01", "c 1"), members)).toEqual([
      "Two conferences use c 1",
    ]);
    expect(newConferenceAbbrev([conf("A", "NEW."), conf("B", "new")])).toBe("NEW2");
    expect(newConferenceAbbrev([conf("A", "N.E.W")])).toBe("NEW");
  });

  it("bounds conference names and refuses invisible characters in both texts", () => {
    const members = ["a1", "a2", "a3", "a4"].map((k) => member(k, "A"));
    const named = (abbrev: string, name: string) => [{ key: "A", abbrev, name }];
    expect(conferenceProblems(named("A", ` ${"n".repeat(40)} `), members)).toEqual([]);
    expect(conferenceProblems(named("A", "n".repeat(41)), members)).toEqual([
      "A name is 40 characters at most",
    ]);
    expect(conferenceProblems(named("A", "Ea\u2066st"), members)).toEqual([
      "A name can't hold control or invisible characters",
    ]);
    expect(conferenceProblems(named("A\u200b", "East"), members)).toEqual([
      "Abbreviation can't hold control or invisible characters",
    ]);
  });

  it.each(joiners.texts)("$why: kept $kept in a conference name", ({ text, kept }) => {
    const members = ["a1", "a2", "a3", "a4"].map((k) => member(k, "A"));
    expect(conferenceProblems([{ key: "A", abbrev: "A", name: text }], members)).toEqual(
      kept ? [] : ["A name can't hold control or invisible characters"],
    );
  });

  it("says the problem of each field, not the first alone", () => {
    const members = ["a1", "a2", "a3", "a4"].map((k) => member(k, "A"));
    const c = { key: "A", abbrev: "Conférences", name: "n".repeat(41) };
    expect(conferenceTextProblems(c)).toEqual({
      abbrev: "Conférences: 10 characters at most",
      name: "Conférences name is 40 characters at most",
    });
    expect(conferenceProblems([c], members)).toEqual([
      "Conférences: 10 characters at most",
      "Conférences name is 40 characters at most",
    ]);
    expect(conferenceTextProblems({ key: "A", abbrev: "", name: "" })).toEqual({
      abbrev: "A conference: missing abbreviation",
      name: "A conference: missing conference name",
    });
    expect(conferenceTextProblems({ key: "A", abbrev: " ", name: "East" }).abbrev).toBe(
      "East: missing abbreviation",
    );
    expect(conferenceTextProblems({ key: "A", abbrev: "EAST", name: "\t" }).name).toBe(
      "EAST: missing conference name",
    );
    expect(conferenceTextProblems({ key: "A", abbrev: "", name: "n".repeat(41) }).name).toBe(
      "Name is 40 characters at most",
    );
    // Ten letters typed, eleven kept: ਲ਼ is kept as two.
    const lla = "\u0A33" + "\u0A15".repeat(9);
    expect(conferenceTextProblems({ key: "A", abbrev: lla, name: "East" }).abbrev).toBe(
      `${lla}: 10 characters at most (\u0A32\u0A3C counts as two)`,
    );
  });

  it("leaves empty conferences unchecked for size", () => {
    const members = ["a1", "a2", "a3", "a4"].map((k) => member(k, "A"));
    expect(conferenceProblems([conf("A"), conf("B")], members)).toEqual([]);
  });

  it("names new conferences NEW, NEW2, NEW3", () => {
    const list: ConferenceEntry[] = [conf("X")];
    for (let i = 0; i < 3; i++) list.push(conf(`new-${i}`, newConferenceAbbrev(list)));
    expect(list.map((c) => c.abbrev)).toEqual(["X", "NEW", "NEW2", "NEW3"]);
    expect(newConferenceAbbrev([conf("a", "new"), conf("b", "New3")])).toBe("NEW2");
  });
});

describe("working lists and assembly", () => {
  it("reads unchanged until a member moves, a conference is renamed or a program edited", () => {
    const d = detail({ A: 4, B: 4 });
    const { conferences, members } = workingLists(d);
    expect(changeKind(d, conferences, members, new Map())).toBeNull();
    const moved = members.map((m, i) => (i === 0 ? { ...m, conference: "B" } : m));
    expect(changeKind(d, conferences, moved, new Map())).toBe("realigned");
    const renamed = conferences.map((c, i) => (i === 0 ? { ...c, name: "Other" } : c));
    expect(changeKind(d, renamed, members, new Map())).toBe("realigned");
    const added = [...conferences, { key: "new-1", abbrev: "NEW", name: "New Conference" }];
    expect(changeKind(d, added, members, new Map())).toBe("realigned");
    const edits = new Map([[d.programs[0].school, { ...d.programs[0], nickname: "Hawks" }]]);
    expect(changeKind(d, conferences, moved, edits)).toBe("edited");
  });

  it("assembles members under trimmed new conferences, drops empty ones, applies edits", () => {
    const d = detail({ A: 4, B: 4 });
    const { members } = workingLists(d);
    const conferences = [
      { key: "A", abbrev: "A", name: "A Conf" },
      { key: "B", abbrev: "B", name: "B Conf" },
      { key: "new-1", abbrev: " NEW ", name: " New Conference " },
    ];
    const realigned = members.map((m) =>
      m.conference === "A" ? { ...m, conference: "new-1" } : m,
    );
    const edited = { ...d.programs[5], nickname: "Hawks" };
    const u = assembleUniverse(
      d,
      conferences,
      realigned,
      new Map([[edited.school, edited]]),
      "Mine",
    );
    expect(u.name).toBe("Mine");
    expect(u.naming).toBe(d.naming);
    expect(u.conferences).toEqual([
      { abbrev: "B", name: "B Conf" },
      { abbrev: "NEW", name: "New Conference" },
    ]);
    expect(u.programs.map((p) => p.conference)).toEqual([
      ...Array(4).fill("NEW"),
      ...Array(4).fill("B"),
    ]);
    expect(u.programs[5].nickname).toBe("Hawks");
    expect(u.programs.map((p) => p.school)).toEqual(d.programs.map((p) => p.school));
  });

  it("places members in tiers by their place in the tiered program list", () => {
    const d = detail({ A: 2, B: 2 });
    const tiered: UniverseDetail = {
      ...d,
      conferences: [
        { abbrev: "T1", name: "Tier 1" },
        { abbrev: "T2", name: "Tier 2" },
      ],
      programs: d.programs.map((p, i) => ({ ...p, conference: i % 2 ? "T2" : "T1" })),
    };
    const lists = tieredLists(workingLists(d).members, tiered);
    expect(lists.conferences.map((c) => c.key)).toEqual(["T1", "T2"]);
    expect(lists.members.map((m) => m.conference)).toEqual(["T1", "T2", "T1", "T2"]);
  });
});

describe("program checks", () => {
  const loaded = universeProgram("Lake State", "A", { primary: "#ABCDEF", secondary: "#123456" });

  it.each([
    [{ city: " ", state: "" }, ["Missing city, state"]],
    [{ school: "lake north" }, ["lake north is already in the universe"]],
    [{ school: "Lake\u00a0North" }, ["Lake\u00a0North is already in the universe"]],
    [{ school: "Lake North." }, []],
    [{ school: "Hill-College" }, []],
    [{ lat: "91" }, ["Latitude runs −90 to 90"]],
    [{ lon: "", prestige: "" }, ["Longitude runs −180 to 180", "Prestige runs 0–99"]],
    [{ prestige: "7.5" }, ["Prestige runs 0–99"]],
    [{ prestige: "100" }, ["Prestige runs 0–99"]],
    [{ primary: "#12345" }, ["Colors are #rrggbb"]],
    [{ secondary: "#abcdeg" }, ["Colors are #rrggbb"]],
    [{ lat: "-90", lon: "180", prestige: "0", primary: "#aBcDeF" }, []],
    // Each text at its bound (after trimming), one past it, and with an invisible character.
    [{ school: ` ${"É".repeat(48)} `, nickname: "N".repeat(24), city: "C".repeat(32) }, []],
    [{ state: "S".repeat(24) }, []],
    [{ school: "É".repeat(49) }, ["School is 48 characters at most"]],
    [{ nickname: "N".repeat(25) }, ["Nickname is 24 characters at most"]],
    [{ city: "C".repeat(33) }, ["City is 32 characters at most"]],
    [
      { state: "S".repeat(25), city: "\u200b" },
      ["City can't hold control or invisible characters", "State is 24 characters at most"],
    ],
    [{ school: "Lake\u202eState" }, ["School can't hold control or invisible characters"]],
    [{ nickname: "Ot\nters" }, ["Nickname can't hold control or invisible characters"]],
  ])("%j gives %j", (change, problems) => {
    const form = { ...programForm(loaded), ...change };
    expect(programProblems(form, ["Lake North", "Hill College"])).toEqual(problems);
  });

  // A school, nickname or city keeps a joiner its script or emoji needs, and a school with it is
  // another school than the one without.
  it.each(joiners.texts)("$why: kept $kept in every text", ({ text, kept }) => {
    for (const [key, label] of [
      ["school", "School"],
      ["nickname", "Nickname"],
      ["city", "City"],
    ] as const) {
      const form = { ...programForm(loaded), [key]: text };
      expect(programProblems(form, ["Lake North"])).toEqual(
        kept ? [] : [`${label} can't hold control or invisible characters`],
      );
    }
  });
  it.each(joiners.pairs.filter((pair) => pair.taken))(
    "$a beside $b is already in: $alike",
    ({ a, b, alike }) => {
      const form = { ...programForm(loaded), school: b };
      expect(programProblems(form, [a])).toEqual(alike ? [`${b} is already in the universe`] : []);
    },
  );

  it("saves trimmed text, numbers and upper-case colours", () => {
    const form = { ...programForm(loaded), school: " Lake  ", lat: "41.5", primary: "#abcdef" };
    const saved = programFromForm(loaded, form);
    expect(saved).toMatchObject({ school: "Lake", lat: 41.5, primary: "#ABCDEF", conference: "A" });
  });

  it("an unchanged form saves as the loaded program when its colours are upper case", () => {
    expect(sameProgram(programFromForm(loaded, programForm(loaded)), loaded)).toBe(true);
    const lower = { ...loaded, primary: "#abcdef" };
    expect(sameProgram(programFromForm(lower, programForm(lower)), lower)).toBe(false);
  });
});
