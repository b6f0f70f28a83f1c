// The rules for a text the player types into a universe or a name, checked as they type. The
// back end holds the same bounds and has the last word; these only stop Save early.
import { hasJoiner, neededJoinerOffsets } from "./joiners";

/** Longest texts, in characters (code points) after trimming. */
export const textBounds = {
  school: 48,
  nickname: 24,
  city: 32,
  state: 24,
  conferenceName: 40,
  abbrev: 10,
  name: 80,
} as const;

const surroundingSpace = /^\p{White_Space}+|\p{White_Space}+$/gu;
// Controls, format characters (zero-width, direction marks, byte-order mark, soft hyphen, tags),
// line or paragraph separators, every default-ignorable code point (the combining grapheme
// joiner, the Hangul fillers, the variation selectors, the tag block) and the blank braille
// pattern: they show nothing, so two names could look the same.
const invisible = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}\p{Default_Ignorable_Code_Point}\u{2800}]/u;
// The presentation selectors of an emoji that shows: after a pictograph, and in a keycap ("1️⃣").
const emojiSelectors = [
  /(?<=\p{Extended_Pictographic})[\u{FE0E}\u{FE0F}]/gu,
  /(?<=[0-9#*])\u{FE0F}(?=\u{20E3})/gu,
];

/**
 * Where in the text (code-unit offsets) an invisible character is part of how it is written: a
 * joiner a script or an emoji needs, or an emoji's presentation selector.
 */
const writingOffsets = (text: string) =>
  new Set([
    ...neededJoinerOffsets(text),
    ...emojiSelectors.flatMap((part) => [...text.matchAll(part)].map((m) => m.index)),
  ]);

/** The text without surrounding Unicode white space. */
export const trimText = (text: string) => text.replace(surroundingSpace, "");

/** The text in Unicode normal form C, as the back end keeps every typed text. */
export const normalText = (text: string) => text.normalize("NFC");

/** Code points of the text as kept (normal form C): "e" with a combining accent is one. */
export const charCount = (text: string) => [...normalText(text)].length;

const countWords = ["two", "three", "four", "five", "six", "seven", "eight", "nine"];

/**
 * Why a text counts more characters than it shows, as the back end says it: its first letter kept
 * with marks of its own, each counted apart (" (ਲ਼ counts as two)": normal form C keeps ਲ਼ as ਲ and
 * its nukta). Empty when every letter is kept as one.
 */
export function lengthNote(text: string): string {
  const points = [...normalText(text)];
  const mark = (c: string) => /\p{M}/u.test(c);
  const start = points.findIndex(
    (c, i) => !mark(c) && i + 1 < points.length && mark(points[i + 1]),
  );
  if (start < 0) return "";
  let end = start + 1;
  while (end < points.length && mark(points[end])) end++;
  const count = end - start;
  return ` (${points.slice(start, end).join("")} counts as ${countWords[count - 2] ?? count})`;
}

export const hasInvisible = (text: string) =>
  invisiblePieces(text).some((piece) => "invisible" in piece);

/** A letter or number of any script that shows (the Hangul fillers are letters that don't). */
export const hasLetterOrNumber = (text: string) =>
  [...text].some((c) => /[\p{L}\p{N}]/u.test(c) && !invisible.test(c));

/** A piece of a text: what shows, or one character that shows nothing, as "U+200B". */
export type TextPiece = { text: string } | { invisible: string };

/** The text cut at each character that shows nothing, so a screen can mark where each one is. */
export function invisiblePieces(text: string): TextPiece[] {
  const pieces: TextPiece[] = [];
  let shown = "";
  const written = writingOffsets(text);
  let at = 0;
  for (const c of text) {
    if (invisible.test(c) && !written.has(at)) {
      if (shown) pieces.push({ text: shown });
      shown = "";
      const code = c.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0");
      pieces.push({ invisible: `U+${code}` });
    } else shown += c;
    at += c.length;
  }
  if (shown) pieces.push({ text: shown });
  return pieces;
}

// What shows nothing and is no space; every run of spaces is one, so a space between two words
// still tells "1 5" from "15".
const unseen = new RegExp(`(?!\\p{White_Space})${invisible.source}`, "u");
const everyUnseen = new RegExp(unseen.source, "gu");
const spaces = /\p{White_Space}+/gu;

/** The text without what shows nothing, but for the joiners it needs. */
function withoutUnseen(text: string): string {
  if (!hasJoiner(text)) return text.replace(everyUnseen, "");
  const kept = neededJoinerOffsets(text);
  let out = "";
  let at = 0;
  for (const c of text) {
    if (!unseen.test(c) || kept.has(at)) out += c;
    at += c.length;
  }
  return out;
}

// Full case folding from the case mappings: lower of upper, twice, so that "ẞ" (upper itself,
// lower "ß") ends as "ss"; a final "ς" as "σ". Folding keeps the dotless "ı" apart from "i".
const foldCase = (text: string) =>
  text
    .split("\u0131")
    .map((part) => part.toUpperCase().toLowerCase().toUpperCase().toLowerCase())
    .join("\u0131")
    .replace(/\u03c2/gu, "\u03c3");

/**
 * The key two texts share when they read alike, the back end's one rule for saves, universes,
 * schools and abbreviations: compatibility forms in their plain letters, case folded ("Straße"
 * and "STRASSE", "ς" and "σ"), without what shows nothing but the joiners the text needs, each
 * run of spaces one space and none at either end. Punctuation, digits and needed joiners tell
 * texts apart ("Season 1.5", "Season 15"; "Fam 👨‍👩‍👧", "Fam 👨👩👧").
 */
export const sameTextKey = (text: string) =>
  foldCase(withoutUnseen(text).normalize("NFKC").replace(spaces, " ").trim()).normalize("NFKC");

/**
 * Why a typed text can't be kept, naming the field, or null. The screens send `text.trim()`, so
 * that is what must hold nothing invisible; the length is counted as the back end counts it.
 */
export function textProblem(label: string, text: string, bound: number): string | null {
  if (hasInvisible(text.trim())) return `${label} can't hold control or invisible characters`;
  const kept = trimText(text);
  if (charCount(kept) > bound) return `${label} is ${bound} characters at most${lengthNote(kept)}`;
  return null;
}

/**
 * Why a save can't take the typed name, in the order the back end checks it: the name as kept
 * (trimmed, normal form C) needs a letter or number of some script; then textProblem's rules.
 * Null for a blank name, which only holds Start back.
 */
export function saveNameProblem(text: string): string | null {
  const kept = normalText(trimText(text));
  if (kept === "") return null;
  if (!hasLetterOrNumber(kept)) return "Save name needs at least one letter or number";
  return textProblem("Save name", text, textBounds.name);
}

/** Why a universe can't be saved under the typed name, as the back end checks it, or null. */
export function universeNameProblem(text: string): string | null {
  const problem = textProblem("Name", text, textBounds.name);
  if (problem !== null || trimText(text) === "") return problem;
  return hasLetterOrNumber(normalText(trimText(text)))
    ? null
    : "The universe name needs a letter or number";
}
