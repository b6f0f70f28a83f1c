import { describe, expect, it } from "vitest";
import { fitNav, rowWidth, type NavMeasure } from "./navFitMath";

// Six items of 40 px in two runs (a divider of 9 px between the third and fourth), 2 px apart;
// the "More" button is 60 px. The whole row: 6 × 40 + 5 × 2 + (9 + 2) = 261 px.
const bar: NavMeasure = {
  widths: [40, 40, 40, 40, 40, 40],
  runs: ["team", "team", "team", "league", "league", "league"],
  divider: 9,
  gap: 2,
  more: 60,
};

describe("rowWidth", () => {
  it.each([
    { indices: [0, 1, 2, 3, 4, 5], width: 261 },
    { indices: [0, 1, 2], width: 124 },
    // A divider only where the run changes between neighbours in the row.
    { indices: [0, 5], width: 93 },
    { indices: [3, 4], width: 82 },
    { indices: [], width: 0 },
  ])("the row of $indices is $width px", ({ indices, width }) => {
    expect(rowWidth(bar, indices)).toBe(width);
  });
});

describe("fitNav", () => {
  it.each([
    { case: "everything fits", current: 0, room: 261, shown: [0, 1, 2, 3, 4, 5] },
    // 260 px: the row no longer fits; beside More (62 px) the first four (177 px) do.
    { case: "a pixel short", current: 0, room: 260, shown: [0, 1, 2, 3] },
    { case: "the current item among the first", current: 1, room: 200, shown: [0, 1, 2] },
    // The current item takes the place of the last that fitted, after its divider.
    { case: "the current item past the fold", current: 5, room: 200, shown: [0, 1, 5] },
    { case: "room for the current item only", current: 4, room: 90, shown: [4] },
    { case: "less room than the current item", current: 4, room: 10, shown: [4] },
    { case: "no current item", current: -1, room: 150, shown: [0, 1] },
  ])("$case", ({ current, room, shown }) => {
    const fit = fitNav(bar, current, room);
    expect(fit.shown).toEqual(shown);
    // Every item is in the bar or in the menu, once.
    expect([...fit.shown, ...fit.hidden].sort()).toEqual([0, 1, 2, 3, 4, 5]);
    if (fit.hidden.length > 0 && fit.shown.length > 1)
      expect(rowWidth(bar, fit.shown) + bar.gap + bar.more).toBeLessThanOrEqual(room);
  });

  it("gives a wide current item the room of the items after it", () => {
    const wide = { ...bar, widths: [40, 40, 40, 40, 40, 120] };
    expect(fitNav(wide, 5, 260).shown).toEqual([0, 5]);
  });
});
