import { describe, expect, it } from "vitest";
import {
  cutLine,
  cutLines,
  graphemes,
  largestFitting,
  pieces,
  shortened,
  type ShownPiece,
} from "./cut";
import { isolated } from "./textDirection";

// Every grapheme 10 px wide, "…" too; the isolating marks take none.
const width = (text: string) => graphemes(text.replace(/[\u2068\u2069]/g, "")).length * 10;
const drawn = (line: ShownPiece[]) => line.map((p) => (p.cut ? `${p.shown}…` : p.shown)).join("");
const said = (line: ShownPiece[]) => line.map((p) => p.shown + p.hidden).join("");

describe("a name cut on one line keeps its start in reading order", () => {
  it.each([
    // name, room, what shows
    ["جامعة الملك (King Fahd) جامعة", 130, "جامعة الملك…"],
    ["جامعة الملك (King Fahd) جامعة", 190, "جامعة الملك (King…"],
    ["מכללת 40 Tech", 80, "מכללת 4…"],
    ["Tel Aviv 2 אוניברסיטת הצפון", 160, "Tel Aviv 2 אוני…"],
    // A space before the cut is not drawn before "…".
    ["Tel Aviv 7 מכללה", 90, "Tel Aviv…"],
    // An emoji sequence and a letter with its marks are one grapheme each.
    ["👨‍👩‍👧 Club", 30, "👨‍👩‍👧 …".replace(" ", "")],
    ["אוּנִיבֶרְסִיטַת", 30, "אוּ…"],
    ["Lake State", 100, "Lake State"],
  ])("%s in %i px shows %s", (name, room, shows) => {
    const line = cutLine(pieces(name), room, width);
    expect(drawn(line)).toBe(shows);
    expect(said(line)).toBe(name);
    expect(width(drawn(line))).toBeLessThanOrEqual(Math.max(room, 20));
  });

  it("gives no room less than a grapheme and its …", () => {
    const line = cutLine(pieces("T5 · plays Tel Aviv 7"), 5, width);
    expect(drawn(line)).toBe("T…");
    expect(said(line)).toBe("T5 · plays Tel Aviv 7");
  });

  it("keeps a line's words and shares what they leave between its names", () => {
    const line = `Leave ${isolated("אוניברסיטת הצפון")} for ${isolated("Lake State Tech")}`;
    // Words 110 px, names 160 and 150 px: 190 px left, shared 98 and 92; the 10 px the shares
    // leave go to the first of the two names that show as little.
    const cut = cutLine(pieces(line), 300, width);
    expect(cut.map((p) => [p.cut ? `${p.shown}…` : p.shown, p.name])).toEqual([
      ["Leave ", false],
      ["אוניברסיט…", true],
      [" for ", false],
      ["Lake Sta…", true],
    ]);
    expect(said(cut)).toBe("Leave אוניברסיטת הצפון for Lake State Tech");
  });

  it.each([
    // line, room, what shows: words of 90 px, the short name kept and the long one cut.
    [`${isolated("T8")} · plays ${isolated("Lake State Technical")}`, 200, "T8 · plays Lake Sta…"],
    [`${isolated("Lake State Technical")} · plays ${isolated("T8")}`, 200, "Lake Sta… · plays T8"],
    // What the shares leave goes to the names showing least: "Lak…" would leave 10 px unused.
    [`${isolated("Northfield College")} · ${isolated("Lake State")}`, 150, "Northf… · Lake…"],
    // Two short names, each narrower than its share, both kept.
    [
      `${isolated("T8")} · ${isolated("NM")} · ${isolated("Lake State Tech")}`,
      150,
      "T8 · NM · Lake…",
    ],
  ])("keeps a name narrower than its share whole: %s in %i px", (line, room, shows) => {
    const cut = cutLine(pieces(line), room, width);
    expect(drawn(cut)).toBe(shows);
    expect(width(drawn(cut))).toBeLessThanOrEqual(room);
  });

  it("drops a grapheme from the longest cut name when the page finds it a hair too wide", () => {
    const line = cutLine(
      pieces(`${isolated("Lake State")} · ${isolated("North Shore")}`),
      150,
      width,
    );
    expect(drawn(line)).toBe("Lake… · North…");
    expect(drawn(shortened(line)!)).toBe("Lake… · Nort…");
    expect(shortened(cutLine(pieces("Lake"), 0, width))).toBeNull();
  });
});

describe("a name over lines keeps its longest start that fits", () => {
  // At most `lines` lines of 10 graphemes, a word never broken.
  const fitsIn = (lines: number) => (text: string) => {
    let count = 1;
    let at = 0;
    for (const word of text.replace(/[\u2068\u2069]/g, "").split(" ")) {
      const n = graphemes(word).length;
      if (n > 10) return false;
      if (at > 0 && at + 1 + n > 10) [count, at] = [count + 1, n];
      else at += (at > 0 ? 1 : 0) + n;
    }
    return count <= lines;
  };
  it.each([
    ["Tel Aviv 2 אוניברסיטת הצפון", "Tel Aviv 2 אוניברסיט…"],
    ["جامعة الملك (King Fahd) جامعة", "جامعة الملك (Ki…"],
    ["Lake State", "Lake State"],
    // A word longer than a line: its start, then "…".
    ["Llanfairpwllgwyngyll", "Llanfairp…"],
  ])("%s", (name, shows) => {
    const line = cutLines(pieces(name), fitsIn(2));
    expect(drawn(line)).toBe(shows);
    expect(said(line)).toBe(name);
  });

  it("cuts a line of names across its words, in reading order", () => {
    const line = cutLines(
      pieces(`At ${isolated("North Shore")} vs ${isolated("Lake Tech")}`),
      fitsIn(2),
    );
    expect(drawn(line)).toBe("At North Shore vs…");
    expect(said(line)).toBe("At North Shore vs Lake Tech");
  });
});

describe("the longest that fits is found the same from any guess", () => {
  it("every answer and guess over a range, each try counted", () => {
    for (let answer = 1; answer <= 40; answer++) {
      for (const near of [undefined, 1, 2, answer - 1, answer, answer + 1, 39, 40]) {
        const tried: number[] = [];
        const fits = (n: number) => (tried.push(n), n <= answer);
        expect(largestFitting(1, 40, fits, near)).toBe(answer);
        // A guess one off the answer settles in a few tries.
        if (near !== undefined && Math.abs(near - answer) <= 1 && near > 1 && near < 40)
          expect(tried.length).toBeLessThanOrEqual(4);
      }
    }
  });
});
