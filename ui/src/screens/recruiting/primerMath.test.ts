import { afterEach, describe, expect, it, vi } from "vitest";
import type { ProgramCard } from "../../api/replies/programs";
import { markPrimerSeen, primerDue, primerSchools } from "./primerMath";

const program = (id: number, conference: string, prestige: number): ProgramCard => ({
  id,
  school: `School ${id}`,
  nickname: "",
  conference,
  city: "",
  state: "",
  prestige,
  team_ovr: 50,
  colors: { primary: "#000", secondary: "#fff" },
});

describe("primerSchools", () => {
  it("takes conference mates first, each part by prestige, with 2, 1 and 3 open spots", () => {
    const list = [
      program(1, "A", 50),
      program(2, "A", 40),
      program(3, "A", 70),
      program(4, "B", 90),
      program(5, "A", 60),
    ];
    expect(primerSchools(list, 1).map((s) => [s.school, s.open])).toEqual([
      ["School 3", 2],
      ["School 5", 1],
      ["School 2", 3],
    ]);
  });

  it("fills up with the most prestigious programs elsewhere", () => {
    const list = [
      program(1, "A", 50),
      program(2, "A", 10),
      program(3, "B", 70),
      program(4, "C", 90),
      program(5, "B", 20),
    ];
    expect(primerSchools(list, 1).map((s) => s.school)).toEqual([
      "School 2",
      "School 4",
      "School 3",
    ]);
  });

  it("draws no examples with fewer than three other programs", () => {
    expect(
      primerSchools([program(1, "A", 50), program(2, "A", 10), program(3, "B", 5)], 1),
    ).toEqual([]);
  });
});

describe("primer seen flags", () => {
  afterEach(() => {
    vi.restoreAllMocks();
    localStorage.clear();
  });

  it("opens each primer in its own weeks until it is seen", () => {
    expect([primerDue(1), primerDue(4), primerDue(5), primerDue(6)]).toEqual([
      "recruiting",
      "recruiting",
      "signing",
      null,
    ]);
    markPrimerSeen("recruiting");
    expect([primerDue(2), primerDue(5)]).toEqual([null, "signing"]);
  });

  it("counts an unreadable store as not seen", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    expect(primerDue(1)).toBe("recruiting");
  });
});
