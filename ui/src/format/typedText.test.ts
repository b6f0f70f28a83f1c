import { describe, expect, it } from "vitest";
import { charCount, hasInvisible, textBounds, textProblem, trimText } from "./typedText";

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
