import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import { bracket } from "./bracketFixtures";
import { fieldTree, slotGap, slotHeight, slotName } from "./fieldTreeMath";

afterEach(() => setNaming(null));

const numbers = (field: number) =>
  fieldTree(field, []).map((c) => [c.stage, c.slots.map((s) => s.number)]);

describe("the field tree", () => {
  it.each([
    [
      64,
      [
        ["regional", [1, 16, 4, 13, 5, 12, 8, 9, 2, 15, 3, 14, 6, 11, 7, 10]],
        ["super", [1, 4, 5, 8, 2, 3, 6, 7]],
        ["cws", [1, 2]],
        ["final", [1]],
      ],
    ],
    [
      32,
      [
        ["regional", [1, 4, 5, 8, 2, 3, 6, 7]],
        ["cws", [1, 2]],
        ["final", [1]],
      ],
    ],
    [
      16,
      [
        ["super", [1, 4, 5, 8, 2, 3, 6, 7]],
        ["cws", [1, 2]],
        ["final", [1]],
      ],
    ],
    [
      8,
      [
        ["cws", [1, 2]],
        ["final", [1]],
      ],
    ],
  ])("a field of %i feeds each slot from the round before", (field, columns) => {
    expect(numbers(field)).toEqual(columns);
  });

  it("centres each slot on its feeders", () => {
    const [regionals, cws, final] = fieldTree(32, []);
    const step = slotHeight + slotGap;
    expect(regionals.slots.map((s) => s.top)).toEqual(
      [0, 1, 2, 3, 4, 5, 6, 7].map((i) => i * step),
    );
    expect(cws.slots.map((s) => s.top)).toEqual([1.5 * step, 5.5 * step]);
    expect(final.slots[0].top).toBe(3.5 * step);
  });

  it("fills slots with the brackets that exist and leaves placeholders for the rest", () => {
    setNaming({ series_short: "Classic", series_trip: "the Classic" });
    const r3 = bracket("regional", 3);
    const s2 = bracket("super", 2);
    const tree = fieldTree(64, [r3, s2, bracket("conference", 10)]);
    const slots = tree.flatMap((c) => c.slots);
    expect(slots.find((s) => s.stage === "regional" && s.number === 3)?.bracket).toBe(r3);
    expect(slots.find((s) => s.stage === "super" && s.number === 2)?.bracket).toBe(s2);
    expect(slots.filter((s) => s.bracket).length).toBe(2);
    const placeholders = Object.fromEntries(
      slots.map((s) => [`${s.stage}${s.number}`, s.placeholder]),
    );
    expect(placeholders).toMatchObject({
      regional3: "Regional 3",
      super2: "Super 2",
      cws1: "Classic 1",
      final1: "National Champion",
    });
    expect(tree.map((c) => c.head)).toEqual(["Regionals", "Supers", "the Classic", "Champion"]);
  });

  it("shortens a super regional's name", () => {
    expect(slotName("Austin Super Regional")).toBe("Austin Super");
    expect(slotName("Austin Regional")).toBe("Austin Regional");
  });
});
