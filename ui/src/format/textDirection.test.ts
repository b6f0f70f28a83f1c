import { describe, expect, it } from "vitest";
import { baseDirection, directionRuns, isolated, lineDirection, linePieces } from "./textDirection";

describe("a name's runs of one direction", () => {
  it.each([
    // name, its runs (text, direction)
    ["Lake State", [["Lake State", "ltr"]]],
    ["אוניברסיטת הצפון", [["אוניברסיטת הצפון", "rtl"]]],
    [
      "Tel Aviv 2 אוניברסיטת הצפון",
      [
        ["Tel Aviv 2 ", "ltr"],
        ["אוניברסיטת הצפון", "rtl"],
      ],
    ],
    [
      "New Mexico 8 جامعة نيو",
      [
        ["New Mexico 8 ", "ltr"],
        ["جامعة نيو", "rtl"],
      ],
    ],
    // Leading digits (Arabic ones too) and vowel points take no direction of their own.
    ["٤ جامعة الملك", [["٤ جامعة الملك", "rtl"]]],
    ["12 אוּנִיבֶרְסִיטַת", [["12 אוּנִיבֶרְסִיטַת", "rtl"]]],
    // Digits after right-to-left letters read left to right, a run of their own.
    [
      "אוניברסיטת 40 הצפון",
      [
        ["אוניברסיטת ", "rtl"],
        ["40", "ltr"],
        [" הצפון", "rtl"],
      ],
    ],
    [
      "מכללת אבגדה Tech 3",
      [
        ["מכללת אבגדה ", "rtl"],
        ["Tech 3", "ltr"],
      ],
    ],
  ])("%s", (name, runs) => {
    expect(directionRuns(name).map((r) => [r.text, r.dir])).toEqual(runs);
    expect(baseDirection(name)).toBe(runs[0][1]);
  });
});

describe("names set apart in a line", () => {
  it("reads the line's words and names in order, in the direction of its own words", () => {
    const line = `Leave ${isolated("אוניברסיטת הצפון")} for ${isolated("Lake State")}`;
    expect(linePieces(line)).toEqual([
      { text: "Leave ", name: false },
      { text: "אוניברסיטת הצפון", name: true },
      { text: " for ", name: false },
      { text: "Lake State", name: true },
    ]);
    expect(lineDirection(line)).toBe("ltr");
    expect(lineDirection(`${isolated("אוניברסיטת")} · ${isolated("Lake")}`)).toBe("rtl");
  });
});
