import { describe, expect, it } from "vitest";
import {
  baseDirection,
  closingIsolates,
  isolated,
  lineDirection,
  linePieces,
} from "./textDirection";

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

describe("the start of a cut title closes the isolates it opened", () => {
  const [FSI, PDI] = ["\u2068", "\u2069"];
  it.each([
    // start shown, as drawn before its "…"
    [`Reach ${FSI}אוניב`, `Reach ${FSI}אוניב${PDI}`],
    [`Reach ${FSI}${FSI}אוני`, `Reach ${FSI}${FSI}אוני${PDI}${PDI}`],
    [`${isolated("אוניב")} and ${FSI}Lake`, `${isolated("אוניב")} and ${FSI}Lake${PDI}`],
    ["Lake State", "Lake State"],
    [`stray${PDI} end`, `stray${PDI} end`],
  ])("%s", (start, drawn) => {
    expect(closingIsolates(start)).toBe(drawn);
  });
});
