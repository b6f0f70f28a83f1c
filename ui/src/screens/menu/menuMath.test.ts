import { describe, expect, it } from "vitest";
import { lastPlayedText, layPennants, newestFirst, pennantTitle } from "./menuMath";
import type { Pennant } from "./MainMenu.data";

const at = (y: number, m: number, d: number, h: number, min = 0) =>
  new Date(y, m - 1, d, h, min).getTime() / 1000;

describe("last played", () => {
  const justAfterMidnight = new Date(2026, 5, 10, 0, 5);

  it("counts days between local midnights", () => {
    expect(lastPlayedText(at(2026, 6, 9, 23, 50), justAfterMidnight)).toBe("Yesterday");
    expect(lastPlayedText(at(2026, 6, 4, 8), justAfterMidnight)).toBe("6 days ago");
    expect(lastPlayedText(at(2026, 6, 3, 8), justAfterMidnight)).toBe(
      new Date(2026, 5, 3, 8).toLocaleDateString(undefined, { dateStyle: "medium" }),
    );
    expect(lastPlayedText(at(2026, 6, 10, 0, 1), justAfterMidnight)).toMatch(/^Today /);
  });

  it("orders saves newest first", () => {
    const saves = [1, 3, 2].map((n) => ({
      id: `s${n}`,
      name: "",
      year: 1,
      phase: "",
      last_played: n,
    }));
    expect(newestFirst(saves).map((s) => s.id)).toEqual(["s3", "s2", "s1"]);
  });
});

describe("pennant wall", () => {
  it("stands conference pennants two to a row, right to left", () => {
    const { placed, height } = layPennants(["conference", "conference", "conference"]);
    expect(placed.map(({ x, y }) => [x, y])).toEqual([
      [442, 48],
      [104, 48],
      [442, 166],
    ]);
    expect(height).toBe(760);
  });

  it("grows past its least height and turns pennants by their place", () => {
    const { placed, height } = layPennants(Array(16).fill("national"));
    expect(placed.at(-1)!.y).toBe(48 + 15 * (124 + 30));
    expect(height).toBe(placed.at(-1)!.y + 124 + 48);
    expect(placed.slice(0, 3).map((p) => p.turn)).toEqual(
      [-2.1, -0.7, 0.7].map((t) => expect.closeTo(t)),
    );
  });

  it("titles each kind", () => {
    const p = (kind: Pennant["kind"], conference: string | null, series_name: string | null) =>
      pennantTitle({
        kind,
        year: 1,
        school: "",
        conference,
        series_name,
        primary_color: null,
        secondary_color: null,
      });
    expect(p("national", "X", null)).toBe("National Champions");
    expect(p("cws", null, "Finals Week")).toBe("Finals Week");
    expect(p("tournament", null, null)).toBe("Conference Tournament");
    expect(p("conference", "Big Lake", null)).toBe("Big Lake Champions");
  });
});
