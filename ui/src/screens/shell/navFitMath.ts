// Which of the top bar's items fit in its width: the first ones in order, and the current one
// always; the rest go to the bar's "More" menu.

/** What the bar measured of itself, in one unit (pixels as drawn). */
export interface NavMeasure {
  /** Each item's width. */
  widths: readonly number[];
  /** Each item's run: a divider stands between two items of different runs. */
  runs: readonly string[];
  /** A divider's width with its margins. */
  divider: number;
  /** The space between two entries of the bar (items and dividers). */
  gap: number;
  /** The "More" button's width. */
  more: number;
}

export interface NavFit {
  shown: number[];
  hidden: number[];
}

/** The width of a row of the items at `indices` (in order), with their dividers and gaps. */
export function rowWidth(m: NavMeasure, indices: readonly number[]): number {
  let width = 0;
  indices.forEach((index, i) => {
    if (i > 0) {
      width += m.gap;
      if (m.runs[indices[i - 1]] !== m.runs[index]) width += m.divider + m.gap;
    }
    width += m.widths[index];
  });
  return width;
}

/** The items that fit in `room`, keeping `current` (-1 for none) in the bar whatever the room. */
export function fitNav(m: NavMeasure, current: number, room: number): NavFit {
  const all = m.widths.map((_, i) => i);
  if (rowWidth(m, all) <= room) return { shown: all, hidden: [] };
  const withMore = room - m.more - m.gap;
  const split = (shown: number[]) => ({ shown, hidden: all.filter((i) => !shown.includes(i)) });
  for (let count = all.length - 1; count > 0; count--) {
    const shown = all.slice(0, count);
    if (current >= count) shown.push(current);
    if (rowWidth(m, shown) <= withMore) return split(shown);
  }
  return split(current >= 0 ? [current] : []);
}
