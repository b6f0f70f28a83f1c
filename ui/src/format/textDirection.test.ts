import { describe, expect, it } from "vitest";
import { baseDirection, openIsolates, isolated, lineDirection, linePieces } from "./textDirection";

describe("a name's direction", () => {
  it.each([
    ["Lake State", "ltr"],
    ["אוניברסיטת הצפון", "rtl"],
    ["Tel Aviv 2 אוניברסיטת הצפון", "ltr"],
    ["New Mexico 8 جامعة نيو", "ltr"],
    // Leading digits (Arabic ones too) and vowel points take no direction of their own.
    ["٤ جامعة الملك", "rtl"],
    ["12 אוּנִיבֶרְסִיטַת", "rtl"],
    ["אוניברסיטת 40 הצפון", "rtl"],
    ["מכללת אבגדה Tech 3", "rtl"],
  ])("%s", (name, dir) => {
    expect(baseDirection(name)).toBe(dir);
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

describe("the start of a cut title leaves isolates open", () => {
  const [FSI, PDI] = ["\u2068", "\u2069"];
  it.each([
    // start shown, isolates it leaves open
    [`Reach ${FSI}אוניב`, 1],
    [`Reach ${FSI}${FSI}אוני`, 2],
    [`${isolated("אוניב")} and ${FSI}Lake`, 1],
    ["Lake State", 0],
    [`stray${PDI} end`, 0],
  ])("%s", (start, open) => {
    expect(openIsolates(start)).toBe(open);
  });
});
