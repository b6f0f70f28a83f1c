// Where a name is cut: after its longest run of first graphemes that fits with "…" after it. The
// cut is made in the text, not by clipping its glyphs, so what shows is the name's start in
// reading order whatever directions it mixes; the browser lays out the kept part in its own
// direction. Widths come from the caller (a measurer in the page; a table of widths in tests).

import { isolated, linePieces } from "./textDirection";

export const ELLIPSIS = "…";

const segmenter = new Intl.Segmenter(undefined, { granularity: "grapheme" });

/** The text's graphemes (a letter with its marks, an emoji sequence), in reading order. */
export const graphemes = (text: string): string[] =>
  Array.from(segmenter.segment(text), (s) => s.segment);

/** The largest n in [low, high] for which `fits(n)` holds, `low` when none does; `fits` is taken
 * to hold up to some n and fail past it. A `near` guess (the last cut, for a room a little
 * changed) is tried first and the search widens from it, so few tries are made where it is close;
 * the answer is the same either way. */
export function largestFitting(
  low: number,
  high: number,
  fits: (n: number) => boolean,
  near?: number,
): number {
  let [lo, hi] = [low, high];
  if (near !== undefined && near > lo && near < hi) {
    // Gallop out from the guess until the answer is bracketed, then halve as usual.
    if (fits(near)) {
      lo = near;
      for (let step = 1; lo < hi; step *= 2) {
        const at = Math.min(hi, lo + step);
        if (!fits(at)) {
          hi = at - 1;
          break;
        }
        lo = at;
      }
    } else {
      hi = near - 1;
      for (let step = 1; lo < hi; step *= 2) {
        const at = Math.max(lo, hi - step + 1);
        if (fits(at)) {
          lo = at;
          break;
        }
        hi = at - 1;
      }
    }
  }
  while (lo < hi) {
    const mid = Math.ceil((lo + hi) / 2);
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

/** A piece of a line as drawn: the part shown, the part only said (to a screen reader), and
 * whether "…" follows what is shown. A name's part shown never ends in a space. */
export interface ShownPiece {
  text: string;
  name: boolean;
  shown: string;
  hidden: string;
  cut: boolean;
}

const whole = (text: string, name: boolean): ShownPiece => ({
  text,
  name,
  shown: text,
  hidden: "",
  cut: false,
});

/** The piece cut after its first `n` graphemes (at least one), trailing spaces moved to what is
 * hidden so "…" follows the last letter. */
function cutAfter(text: string, name: boolean, n: number): ShownPiece {
  const g = graphemes(text);
  if (n >= g.length) return whole(text, name);
  const kept = g.slice(0, n).join("");
  const shown = kept.replace(/\s+$/u, "") || kept;
  return { text, name, shown, hidden: text.slice(shown.length), cut: true };
}

/** The line as one string, its names set apart as they came. */
export const lineText = (line: readonly ShownPiece[]) =>
  line.length === 1 ? line[0].text : line.map((p) => (p.name ? isolated(p.text) : p.text)).join("");

/** A line's pieces: a plain text is one name; a line holding names set apart with `isolated`
 * is its words and those names, unless it is taken `whole` (its marks left to the browser). */
export function pieces(text: string, whole_ = false): ShownPiece[] {
  if (whole_) return [whole(text, true)];
  const found = linePieces(text);
  if (found.length === 1 && !found[0].name) return [whole(text, true)];
  return found.map((p) => whole(p.text, p.name));
}

/**
 * One line of `room` width: where it does not fit, its names share the room its words leave. A
 * name narrower than its even share is kept whole ("T8" beside a school at its bound), and the
 * rest share what is left in proportion to their widths, each keeping its longest start that fits
 * with "…" (a grapheme at the least: never a sliver). The words are kept whole.
 */
export function cutLine(
  line: readonly ShownPiece[],
  room: number,
  width: (text: string) => number,
): ShownPiece[] {
  const all = line.map((p) => whole(p.text, p.name));
  if (width(lineText(all)) <= room) return all;
  const wordsWidth = all.filter((p) => !p.name).reduce((sum, p) => sum + width(p.text), 0);
  const widths = all.map((p) => (p.name ? width(p.text) : 0));
  const share = namesShare(
    widths.filter((_, i) => all[i].name),
    Math.max(0, room - wordsWidth),
  );
  let cut = all.map((p, i) => {
    if (!p.name) return p;
    if (widths[i] <= share.whole) return p;
    const own = widths[i] * share.cut;
    const count = graphemes(p.text).length;
    const n = largestFitting(1, count, (k) =>
      k === count ? width(p.text) <= own : width(cutAfter(p.text, true, k).shown + ELLIPSIS) <= own,
    );
    return cutAfter(p.text, true, n);
  });
  // A name held to a grapheme may still leave the line too long: the others give way further.
  for (let fewer = shortened(cut); fewer && width(drawnText(cut)) > room; fewer = shortened(cut))
    cut = fewer;
  return filled(cut, room, width);
}

// The piece cut one grapheme later, past the spaces a cut leaves hidden.
function longer(p: ShownPiece): ShownPiece {
  const count = graphemes(p.text).length;
  for (let n = graphemes(p.shown).length + 1; ; n++) {
    const next = cutAfter(p.text, p.name, n);
    if (!next.cut || n >= count || next.shown !== p.shown) return next;
  }
}

// The shares leave unused what each "…" and each name's last grapheme take: it goes back a
// grapheme at a time, to the cut name showing least first, while the line fits.
function filled(line: ShownPiece[], room: number, width: (text: string) => number): ShownPiece[] {
  const shownCount = (p: ShownPiece) => graphemes(p.shown).length;
  let cut = line;
  for (;;) {
    const growing = cut
      .map((_, i) => i)
      .filter((i) => cut[i].cut)
      .sort((a, b) => shownCount(cut[a]) - shownCount(cut[b]));
    // Shown whole, a name drops its "…": its last graphemes may fit where one more and "…" don't.
    const grown = growing
      .flatMap((i) => [longer(cut[i]), whole(cut[i].text, cut[i].name)].map((p) => ({ i, p })))
      .map(({ i, p }) => cut.map((q, j) => (j === i ? p : q)))
      .find((next) => width(drawnText(next)) <= room);
    if (!grown) return cut;
    cut = grown;
  }
}

/** How names of these widths share `room`: those no wider than `whole` are kept whole (each fits
 * in an even share of what the narrower ones leave), and each of the others gets `cut` times its
 * width. */
export function namesShare(widths: readonly number[], room: number) {
  const sorted = [...widths].sort((a, b) => a - b);
  let left = room;
  let whole = -Infinity;
  for (const [i, w] of sorted.entries()) {
    if (w > left / (sorted.length - i)) break;
    left -= w;
    whole = w;
  }
  const rest = sorted.filter((w) => w > whole).reduce((sum, w) => sum + w, 0);
  return { whole, cut: rest > 0 ? left / rest : 1 };
}

/**
 * A line that may break over lines: its longest start, across its words and names in reading
 * order, that `fits` (asked of the text as drawn, "…" included), a grapheme at the least. What
 * follows the cut is hidden; "…" follows the piece cut.
 */
export function cutLines(
  line: readonly ShownPiece[],
  fits: (drawn: string) => boolean,
  near?: readonly ShownPiece[],
) {
  const all = line.map((p) => whole(p.text, p.name));
  const counts = all.map((p) => graphemes(p.text).length);
  const total = counts.reduce((a, b) => a + b, 0);
  const drawnAfter = (n: number) => {
    let left = n;
    const drawn = all.map((p, i) => {
      const take = Math.min(left, counts[i]);
      left -= take;
      if (take === counts[i]) return p;
      if (take === 0) return { ...p, shown: "", hidden: p.text, cut: false };
      return cutAfter(p.text, p.name, take);
    });
    // A cut between pieces: the last piece shown carries the "…".
    if (n < total && !drawn.some((p) => p.cut)) {
      let last = drawn.length - 1;
      while (last > 0 && drawn[last].shown === "") last--;
      drawn[last] = cutAfter(drawn[last].text, drawn[last].name, counts[last]);
      const shown = drawn[last].shown.replace(/\s+$/u, "") || drawn[last].shown;
      drawn[last] = {
        ...drawn[last],
        shown,
        hidden: drawn[last].text.slice(shown.length),
        cut: true,
      };
    }
    return drawn;
  };
  const text = drawnText;
  if (fits(text(all))) return all;
  const shownBefore = near?.reduce((sum, p) => sum + graphemes(p.shown).length, 0);
  return drawnAfter(largestFitting(1, total - 1, (k) => fits(text(drawnAfter(k))), shownBefore));
}

/** The line as drawn: what shows of each piece, "…" after each cut, names set apart. */
export const drawnText = (line: readonly ShownPiece[]) =>
  line
    .map((p) => {
      const shown = p.cut ? p.shown + ELLIPSIS : p.shown;
      return p.name && line.length > 1 && shown ? isolated(shown) : shown;
    })
    .join("");

/** Two drawings of a line are the same. */
export const sameCut = (a: readonly ShownPiece[], b: readonly ShownPiece[]) =>
  a.length === b.length && a.every((p, i) => p.shown === b[i].shown && p.cut === b[i].cut);

/** The line with one grapheme fewer shown of its longest cut piece, or null when each shows one. */
export function shortened(line: readonly ShownPiece[]): ShownPiece[] | null {
  const shownCount = (p: ShownPiece) => graphemes(p.shown).length;
  let at = -1;
  line.forEach((p, i) => {
    if (p.cut && shownCount(p) > 1 && (at < 0 || shownCount(p) > shownCount(line[at]))) at = i;
  });
  if (at < 0) return null;
  const p = line[at];
  return line.map((q, i) => (i === at ? cutAfter(p.text, p.name, shownCount(p) - 1) : q));
}
