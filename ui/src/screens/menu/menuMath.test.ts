import { describe, expect, it } from "vitest";
import {
  fitPennantLine,
  lastPlayedText,
  layPennants,
  newestFirst,
  pennantRoom,
  pennantSizes,
  pennantTitle,
} from "./menuMath";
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

  // Where the stitching runs at a line's height, for the pennant's upper or lower half.
  const stitchAt = (w: number, h: number, y: number) => {
    const sleeve = 0.25 * h;
    return sleeve + 6 + (w - 20 - sleeve) * (1 - Math.abs(y - h / 2) / (h / 2 - 6));
  };

  it.each(Object.entries(pennantSizes))(
    "keeps each line of a %s pennant inside its stitching",
    (_, { w, h }) => {
      const small = Math.max(11, 0.1 * h);
      const lines: [number, number, string][] = [
        [0.42 * h, 0.4 * h, "2031"],
        [0.42 * h + small + 4, small, "Conference Champions of the Agricultural Forty"],
        [0.42 * h + 2 * small + 8, small, "California Saint Bartholomew Polytechnic Agricul"],
      ];
      for (const [y, size, value] of lines) {
        const fit = fitPennantLine(value, size, pennantRoom(w, h, y, size));
        const width = fit.length ?? fit.text.length * 0.56 * size;
        const end = 0.25 * h + 14 + width;
        expect(fit.text.startsWith(value.slice(0, 4))).toBe(true);
        // The line's baseline below the middle, the middle of its capitals above it.
        const edge = y > h / 2 ? y : y - 0.35 * size;
        expect(end).toBeLessThan(stitchAt(w, h, edge));
      }
    },
  );

  it.each([
    ["a short name stays whole", "Rice", 100, "Rice", undefined],
    ["a name a little long is set narrower", "Wake Forest", 58, "Wake Forest", 58],
    [
      "a long name is cut with an ellipsis",
      "Saint Bartholomew Polytechnic",
      80,
      "Saint Bartholom…",
      80,
    ],
  ])("%s", (_, value, room, text, length) => {
    expect(fitPennantLine(value, 10, room)).toEqual({ text, length });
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
