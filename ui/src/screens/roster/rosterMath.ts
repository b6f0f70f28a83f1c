// Which player the Roster page shows.

/** The selected player among the rows, else the highest-rated row (the first on a tie). */
export function shownPlayer<P extends { id: number; ovr: number }>(
  rows: readonly P[],
  selected: number | null,
): P | null {
  const chosen = rows.find((p) => p.id === selected);
  if (chosen) return chosen;
  let best: P | null = null;
  for (const p of rows) if (!best || p.ovr > best.ovr) best = p;
  return best;
}
