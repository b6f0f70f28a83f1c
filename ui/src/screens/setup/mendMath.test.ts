import { describe, expect, it } from "vitest";
import { defaultNaming } from "../../naming/naming";
import type { UniverseDetail, UniverseProblem, UniverseProgram } from "./LeagueSetup.data";
import { listedProblems, openProblems, problemsByMember } from "./mendMath";
import { workingLists, type ProgramEdits } from "./universeMath";
import { universeProgram } from "./universeFixtures";

const long = "L".repeat(60);

// An older universe: a school too long, a city with a zero-width space, a conference name with a
// line break and a name with an isolate.
const problems: UniverseProblem[] = [
  { record: "conference", index: 1, field: "name", message: "WE: conference name can't hold …" },
  { record: "program", index: 0, field: "school", message: "school is 48 characters at most" },
  { record: "program", index: 5, field: "city", message: "School 5: city can't hold …" },
  { record: "universe", index: 0, field: "name", message: "universe name can't hold …" },
];
const older: UniverseDetail = {
  name: "Older\u2066",
  naming: { ...defaultNaming },
  conferences: [
    { abbrev: "EA", name: "East" },
    { abbrev: "WE", name: "West\nSide" },
  ],
  programs: Array.from({ length: 8 }, (_, i) =>
    universeProgram(i === 0 ? long : `School ${i}`, i < 4 ? "EA" : "WE", {
      city: i === 5 ? "To\u200bwn" : "Town",
    }),
  ),
  problems,
};

describe("an older universe's problems", () => {
  const base = workingLists(older);
  const edited = (school: string, change: Partial<UniverseProgram>): ProgramEdits => {
    const loaded = older.programs.find((p) => p.school === school)!;
    return new Map([[school, { ...loaded, ...change }]]);
  };
  const cases: [string, () => ReturnType<typeof openProblems>, number[]][] = [
    [
      "all hold as loaded",
      () => openProblems(older, base.conferences, base.members, new Map()),
      [0, 1, 2, 3],
    ],
    [
      "a school mended closes its problem only",
      () => openProblems(older, base.conferences, base.members, edited(long, { school: "Short" })),
      [0, 2, 3],
    ],
    [
      "an edit of another field of the program keeps it",
      () => openProblems(older, base.conferences, base.members, edited(long, { nickname: "Owls" })),
      [0, 1, 2, 3],
    ],
    [
      "a conference renamed closes its problem",
      () =>
        openProblems(
          older,
          base.conferences.map((c) => (c.key === "WE" ? { ...c, name: "West" } : c)),
          base.members,
          new Map(),
        ),
      [1, 2, 3],
    ],
    [
      "a conference left without members is dropped, and its problem with it",
      () =>
        openProblems(
          older,
          base.conferences,
          base.members.map((m) => ({ ...m, conference: "EA" })),
          new Map(),
        ),
      [1, 2, 3],
    ],
  ];
  it.each(cases)("%s", (_, open, expected) => {
    expect(open()).toEqual(expected.map((i) => problems[i]));
  });

  it("puts each program's problems at its member and lists the school before its own", () => {
    const open = openProblems(older, base.conferences, base.members, new Map());
    expect([...problemsByMember(older, open).keys()]).toEqual([long, "School 5"]);
    expect(listedProblems(older, open, base.conferences)).toEqual([
      // The conference checks already list the name with its line break.
      `${long}: school is 48 characters at most`,
      "School 5: city can't hold …",
      "universe name can't hold …",
    ]);
  });
});
