// The rules for a text the player types into a universe or a name, checked as they type. The
// back end holds the same bounds and has the last word; these only stop Save early.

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
// Controls, format characters (zero-width, direction marks, byte-order mark, soft hyphen, tags)
// and line or paragraph separators: they show nothing, so two names could look the same. The tag
// block's unassigned code points show no more than its tags.
const invisible = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}\u{E0000}-\u{E007F}]/u;
// A zero-width joiner between two emoji is part of one emoji that shows ("👨‍👩‍👧"); the first may
// carry its presentation selector or a skin tone.
const emojiJoiner =
  /(?<=\p{Extended_Pictographic}[\u{FE0F}\p{Emoji_Modifier}]?)\u{200D}(?=\p{Extended_Pictographic})/gu;

/** The text without surrounding Unicode white space. */
export const trimText = (text: string) => text.replace(surroundingSpace, "");

/** The text in Unicode normal form C, as the back end keeps every typed text. */
export const normalText = (text: string) => text.normalize("NFC");

/** Code points of the text as kept (normal form C): "e" with a combining accent is one. */
export const charCount = (text: string) => [...normalText(text)].length;

export const hasInvisible = (text: string) => invisible.test(text.replace(emojiJoiner, ""));

/** A piece of a text: what shows, or one character that shows nothing, as "U+200B". */
export type TextPiece = { text: string } | { invisible: string };

/** The text cut at each character that shows nothing, so a screen can mark where each one is. */
export function invisiblePieces(text: string): TextPiece[] {
  const pieces: TextPiece[] = [];
  let shown = "";
  const joiners = new Set([...text.matchAll(emojiJoiner)].map((m) => m.index));
  let at = 0;
  for (const c of text) {
    if (invisible.test(c) && !joiners.has(at)) {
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

/** The key two texts share when they read alike, case ignored (duplicate checks). */
export const sameTextKey = (text: string) => normalText(text).toLowerCase();

/**
 * Why a typed text can't be kept, naming the field, or null. The screens send `text.trim()`, so
 * that is what must hold nothing invisible; the length is counted as the back end counts it.
 */
export function textProblem(label: string, text: string, bound: number): string | null {
  if (hasInvisible(text.trim())) return `${label} can't hold control or invisible characters`;
  if (charCount(trimText(text)) > bound) return `${label} is ${bound} characters at most`;
  return null;
}

/**
 * Why a save can't take the typed name, in the order the back end checks it: the name as kept
 * (trimmed, normal form C) makes the save's file name from its ASCII letters and digits, so it
 * needs one; then textProblem's rules. Null for a blank name, which only holds Start back.
 */
export function saveNameProblem(text: string): string | null {
  const kept = normalText(trimText(text));
  if (kept === "") return null;
  if (!/[A-Za-z0-9]/.test(kept)) return "Save name needs at least one letter or number";
  return textProblem("Save name", text, textBounds.name);
}
