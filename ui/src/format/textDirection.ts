// How a name reads: the direction of its first strong letter, and the names a line sets apart.

export type Direction = "ltr" | "rtl";

// Letters of the scripts written right to left (Unicode's bidi classes R and AL).
const rtlLetter =
  /[\u0590-\u05FF\u0600-\u07BF\u07C0-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF\u{10800}-\u{10FFF}\u{1E800}-\u{1EFFF}]/u;
// Digits, marks, spaces and punctuation take the direction of what is around them.
const strongLetter = /\p{L}/u;
const digitsOrMarks = /[\u0660-\u0669\u06F0-\u06F9]|\p{M}/u;

/** The direction a character sets, or null for one that takes it from around it. */
export function strongDirection(ch: string): Direction | null {
  if (digitsOrMarks.test(ch)) return null;
  if (rtlLetter.test(ch)) return "rtl";
  return strongLetter.test(ch) ? "ltr" : null;
}

/** The direction of a text's first strong letter (left to right when it has none). */
export function baseDirection(text: string): Direction {
  for (const ch of text) {
    const dir = strongDirection(ch);
    if (dir) return dir;
  }
  return "ltr";
}

/** Whether the text holds letters of both directions. */
export function mixesDirections(text: string): boolean {
  const seen = new Set<Direction>();
  for (const ch of text) {
    const dir = strongDirection(ch);
    if (dir) seen.add(dir);
  }
  return seen.size > 1;
}

// First strong isolate and pop directional isolate: a name set apart inside a line of text.
const FSI = "\u2068";
const PDI = "\u2069";

/** A name inside a line of text, set apart in its own direction; CutText cuts it at its end. */
export const isolated = (name: string) => `${FSI}${name}${PDI}`;

export interface LinePiece {
  text: string;
  /** A name set apart with `isolated`, which gives way before the words around it. */
  name: boolean;
}

/** A line's words and the names set apart in it, in reading order. */
export function linePieces(line: string): LinePiece[] {
  const pieces: LinePiece[] = [];
  const pattern = new RegExp(`${FSI}([^${PDI}]*)${PDI}`, "g");
  let at = 0;
  for (const m of line.matchAll(pattern)) {
    if (m.index > at) pieces.push({ text: line.slice(at, m.index), name: false });
    pieces.push({ text: m[1], name: true });
    at = m.index + m[0].length;
  }
  if (at < line.length) pieces.push({ text: line.slice(at), name: false });
  return pieces;
}

/** The line without the marks that set its names apart. */
export const withoutIsolates = (line: string) =>
  line.replace(new RegExp(`[${FSI}${PDI}]`, "g"), "");

/** How many isolates the text opens and leaves open: the start of a cut title, drawn before its
 * "…", would otherwise set the "…" inside the name it cuts, in that name's direction. */
export function openIsolates(text: string): number {
  let open = 0;
  for (const ch of text)
    if (ch >= "\u2066" && ch <= "\u2068") open++;
    else if (ch === PDI && open > 0) open--;
  return open;
}

/** The direction a line reads in: that of its own words, or, with none, of its first name. */
export const lineDirection = (line: string) => {
  const own = linePieces(line)
    .filter((p) => !p.name)
    .map((p) => p.text)
    .join("");
  return baseDirection(/\p{L}/u.test(own) ? own : withoutIsolates(line));
};
