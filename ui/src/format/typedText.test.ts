import { describe, expect, it } from "vitest";
import {
  charCount,
  hasInvisible,
  invisiblePieces,
  sameTextKey,
  saveNameProblem,
  textBounds,
  universeNameProblem,
  textProblem,
  trimText,
} from "./typedText";
import joiners from "../../../tests/data/joiners.json";

describe("typed texts", () => {
  it("refuses every kind of character that shows nothing or breaks a line", () => {
    const invisible = [
      "\0",
      "\n",
      "\r",
      "\x07",
      "\x7f",
      "\u0085",
      "\u00ad",
      "\u061c",
      "\u200b",
      "\u200f",
      "\u2028",
      "\u2029",
      "\u202e",
      "\u2060",
      "\u2066",
      "\ufeff",
      "\u{e0000}",
      "\u{e0001}",
      "\u{e001f}",
      "\u{e007f}",
      "\u034f",
      "\u115f",
      "\u1160",
      "\u17b4",
      "\u2800",
      "\u3164",
      "\uffa0",
      "\ufe00",
      "\u{e0100}",
    ];
    for (const c of invisible) {
      expect(hasInvisible(`Tw${c}in`), JSON.stringify(c)).toBe(true);
      expect(textProblem("Nickname", `Tw${c}in`, 24)).toBe(
        "Nickname can't hold control or invisible characters",
      );
    }
    for (const text of ["Café \u2014 \u{1f3c6}", "a\u00a0b", ""])
      expect(hasInvisible(text)).toBe(false);
  });

  // As the back end rules: a joiner is part of what shows only between two emoji.
  it.each([
    ["family", "Team \u{1f468}\u200d\u{1f469}\u200d\u{1f467}", false],
    ["skin tone before the joiner", "\u{1f469}\u{1f3fd}\u200d\u{1f4bb}", false],
    ["presentation selector before the joiner", "\u{1f3f3}\ufe0f\u200d\u{1f308}", false],
    ["text-style pictograph after the joiner", "\u{1f3c3}\u200d\u2640\ufe0f", false],
    ["between letters", "Tw\u200din", true],
    ["leading", "\u200d\u{1f468}", true],
    ["trailing", "\u{1f468}\u200d", true],
    ["letter then emoji", "a\u200d\u{1f468}", true],
    ["emoji then letter", "\u{1f468}\u200da", true],
    ["two joiners", "\u{1f468}\u200d\u200d\u{1f469}", true],
    ["lone selector before the joiner", "\ufe0f\u200d\u{1f468}", true],
    ["joined emoji beside a zero-width space", "\u{1f468}\u200d\u{1f469}\u200b", true],
    ["presentation selector after a pictograph", "I \u2764\ufe0f it", false],
    ["text selector after a pictograph", "\u2764\ufe0e", false],
    ["keycap", "Team 1\ufe0f\u20e3", false],
    ["presentation selector after a letter", "Maine\ufe0f", true],
    ["keycap selector without its keycap", "1\ufe0f", true],
  ])("a joiner or selector %s: invisible %s", (_label, text, invisible) => {
    expect(hasInvisible(text)).toBe(invisible);
  });

  it("counts and compares texts in normal form C", () => {
    expect(charCount("Cafe\u0301")).toBe(4);
    expect(textProblem("School", "e\u0301".repeat(48), textBounds.school)).toBeNull();
    expect(sameTextKey("CAFE\u0301")).toBe(sameTextKey("caf\u00e9"));
  });

  it.each([
    ["New Hampshire", "New\u00a0Hampshire", true],
    ["New Hampshire", "NEW\u3000HAMPSHIRE", true],
    ["Ring League", "ring\u2003league!", false],
    ["Ring League", "ring\u2003 league", true],
    ["Ring \u200b League", "ring league", true],
    ["Ring League", "RingLeague", false],
    ["Season 1.5", "Season 15", false],
    ["Score 2-1", "Score 21", false],
    ["Key of C#", "Key of C", false],
    ["Season 1 5", "Season 15", false],
    ["\uff11\uff0e\uff15", "1.5", true],
    ["Stra\u00dfe", "STRASSE", true],
    ["\u00c9COLE", "\u00e9cole", true],
    ["\u03a9\u03bc\u03ad\u03b3\u03b1", "\u03a9\u039c\u0388\u0393\u0391", true],
    ["\u03a3\u0391\u03a3", "\u03c3\u03b1\u03c3", true],
    ["\uff32ing", "Ring", true],
    ["STRA\u1e9eE", "strasse", true],
    ["\u0130STANBUL", "i\u0307stanbul", true],
    ["\u0131rmak", "irmak", false],
    ["\u00c4BC", "ABC", false],
    ["A+B", "A B", false],
  ])("%s and %s read alike: %s", (a, b, alike) => {
    expect(sameTextKey(a) === sameTextKey(b)).toBe(alike);
  });

  it("counts characters, not UTF-16 units, after trimming Unicode white space", () => {
    expect(charCount("\u{1f3c6}é")).toBe(2);
    expect(trimText("\u00a0 x \u3000")).toBe("x");
    const table = [
      ["School", textBounds.school, 48],
      ["Nickname", textBounds.nickname, 24],
      ["City", textBounds.city, 32],
      ["State", textBounds.state, 24],
      ["Name", textBounds.conferenceName, 40],
      ["Name", textBounds.name, 80],
    ] as const;
    for (const [label, bound, expected] of table) {
      expect(bound).toBe(expected);
      expect(textProblem(label, ` ${"\u{1f3c6}".repeat(bound)}\u00a0`, bound)).toBeNull();
      expect(textProblem(label, "é".repeat(bound + 1), bound)).toBe(
        `${label} is ${bound} characters at most`,
      );
    }
  });
});

describe("a text's bound", () => {
  // ਲ਼ (U+0A33) is kept as ਲ and its nukta: normal form C never composes it again. The back end
  // counts the text as kept, so the editor does, and a refusal says which letter counts as more.
  const lla = "\u0A33";
  const over = "School is 48 characters at most";
  const llaNote = `${over} (\u0A32\u0A3C counts as two)`;
  it.each([
    ["48 Gurmukhi letters, one of them ਲ਼", lla + "\u0A15".repeat(47), llaNote],
    ["the same with ਲ਼ typed apart", "\u0A32\u0A3C" + "\u0A15".repeat(47), llaNote],
    ["47 letters, one of them ਲ਼: 48 kept", "\u0A15".repeat(46) + lla, null],
    ["48 letters with their accents apart: 48 kept", "e\u0301".repeat(48), null],
    ["49 letters with their accents apart", "e\u0301".repeat(49), over],
    ["48 plain letters", "a".repeat(48), null],
    ["49 plain letters", "a".repeat(49), over],
    [
      "a letter with two marks that compose with neither",
      "q\u0323\u0307" + "a".repeat(46),
      `${over} (q\u0323\u0307 counts as three)`,
    ],
  ])("%s", (_, school, problem) => {
    expect(textProblem("School", school, textBounds.school)).toBe(problem);
  });
});

describe("a save's name", () => {
  const needs = "Save name needs at least one letter or number";
  // As create_save refuses: a letter or number of any script that shows.
  it.each([
    ["a joined emoji", "\u{1f468}\u200d\u{1f469}\u200d\u{1f467}", needs],
    ["marks only", "!!!", needs],
    ["a Hangul filler only", "\u3164", needs],
    ["a filler and a blank braille pattern", "\u3164\u2800", needs],
    ["Greek", "Ωμέγα", null],
    ["Cyrillic", "Иван", null],
    ["kanji", "山田", null],
    ["Hangul", "서울", null],
    ["an accent that joins its letter", "e\u0301", null],
    ["blank", "  ", null],
    ["a digit beside an emoji", "\u{1f3c6} 2027", null],
    ["a plain name", "Spring League", null],
    [
      "a hidden space",
      "Spring\u200bLeague",
      "Save name can't hold control or invisible characters",
    ],
    ["81 characters", "a".repeat(81), "Save name is 80 characters at most"],
  ])("%s", (_label, text, problem) => {
    expect(saveNameProblem(text)).toBe(problem);
  });
});

describe("a universe's name", () => {
  const needs = "The universe name needs a letter or number";
  it.each([
    ["Japanese", "漢字リーグ", null],
    ["Greek", "Ελληνική Λίγκα", null],
    ["marks only", "!!!", needs],
    ["an emoji only", "\u{1f3c6}", needs],
    ["blank", " ", null],
    ["a hidden space", "Ring\u3164", "Name can't hold control or invisible characters"],
  ])("%s", (_label, text, problem) => {
    expect(universeNameProblem(text)).toBe(problem);
  });
});

describe("a text's invisible characters", () => {
  it("are marked at their places, a joiner inside an emoji left as it shows", () => {
    expect(invisiblePieces("Heartland\u200b Conference")).toEqual([
      { text: "Heartland" },
      { invisible: "U+200B" },
      { text: " Conference" },
    ]);
    expect(invisiblePieces("\u{e0001}A\u{1f468}\u200d\u{1f469}")).toEqual([
      { invisible: "U+E0001" },
      { text: "A\u{1f468}\u200d\u{1f469}" },
    ]);
    expect(invisiblePieces("Plain")).toEqual([{ text: "Plain" }]);
  });
});

// The table the back end's tests read too: a joiner or non-joiner a script or an emoji needs is
// part of the text, one no script needs shows nothing.
describe("the joiners a text needs", () => {
  const withoutJoiners = (text: string) => text.replace(/[\u200c\u200d]/gu, "");
  it.each(joiners.texts)("$why: kept $kept", ({ text, kept }) => {
    expect(hasInvisible(text)).toBe(!kept);
    expect(sameTextKey(text) !== sameTextKey(withoutJoiners(text))).toBe(kept);
    expect(textProblem("School", ` ${text} `, textBounds.school)).toBe(
      kept ? null : "School can't hold control or invisible characters",
    );
    expect(saveNameProblem(text)).toBe(
      kept ? null : "Save name can't hold control or invisible characters",
    );
    expect(universeNameProblem(text)).toBe(
      kept ? null : "Name can't hold control or invisible characters",
    );
    const shown = invisiblePieces(text);
    expect(shown.every((piece) => "text" in piece)).toBe(kept);
    if (kept) expect(shown).toEqual([{ text }]);
  });

  it.each(joiners.pairs)("$a and $b read alike: $alike", ({ a, b, alike }) => {
    expect(sameTextKey(a) === sameTextKey(b)).toBe(alike);
  });
});
