// The Positions board's rules: the groups, thin positions, the suggested best position and the
// text of a move.
import { hitterPositions, isPitcher, pitcherPositions } from "../../naming/labels";
import { formatSigned } from "../../format/numbers";
import type { BoardRow } from "./team.data";

export type Group = "hitters" | "pitchers";

export const groupOf = (row: Pick<BoardRow, "listed">): Group =>
  isPitcher(row.listed) ? "pitchers" : "hitters";

export const groupPositions = (group: Group): readonly string[] =>
  group === "pitchers" ? pitcherPositions : hitterPositions;

/** A position is thin with fewer listed players than this; DH never is. */
const thinBelow: Readonly<Record<string, number>> = {
  C: 2,
  "1B": 1,
  "2B": 1,
  SS: 1,
  "3B": 1,
  LF: 1,
  CF: 1,
  RF: 1,
  SP: 5,
  RP: 6,
};

export const isThin = (position: string, listed: number) => listed < (thinBelow[position] ?? 0);

/** His overall at a position of his group, 0 when the board has none. */
export function ovrAt(row: BoardRow, position: string): number {
  const i = groupPositions(groupOf(row)).indexOf(position);
  return i < 0 ? 0 : (row.ovr_at[i] ?? 0);
}

/** The position worth suggesting: at least 3 above his listed one, DH counted 3 lower. */
export function bestPosition(row: BoardRow): string | null {
  let best = row.listed;
  let bestScore = ovrAt(row, best) - (best === "DH" ? 3 : 0);
  for (const p of groupPositions(groupOf(row))) {
    const score = ovrAt(row, p) - (p === "DH" ? 3 : 0);
    if (score > bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best !== row.listed && ovrAt(row, best) >= ovrAt(row, row.listed) + 3 ? best : null;
}

/** How many of the rows are listed at each position of the group. */
export function listedCounts(rows: readonly BoardRow[], group: Group): Map<string, number> {
  const counts = new Map(groupPositions(group).map((p) => [p, 0]));
  for (const r of rows) if (counts.has(r.listed)) counts.set(r.listed, counts.get(r.listed)! + 1);
  return counts;
}

export function movedText(rows: readonly BoardRow[]): string {
  const moved = rows.filter((r) => r.listed !== r.original).length;
  return moved === 0 ? "No changes" : `${moved} moved`;
}

/** The note under a position button: "Listed", "Original", nothing, or the signed difference. */
export function moveNote(row: BoardRow, position: string): string {
  if (position === row.listed) return "Listed";
  if (position === row.original) return "Original";
  const diff = ovrAt(row, position) - ovrAt(row, row.listed);
  return diff === 0 ? "" : formatSigned(diff);
}

export function moveToast(row: BoardRow, position: string) {
  return {
    title: `${position === row.original ? "Back to" : "Moved to"} ${position}`,
    body: `${row.name} · ${ovrAt(row, position)} OVR there`,
  };
}
