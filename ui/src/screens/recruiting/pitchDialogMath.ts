// The pitch dialog's rules: card names and where the stake would put the player.
import type { IntRange, Pitch, ProgramInterest } from "../../api/replies/recruiting";

export function pitchName(cost: IntRange): string {
  const m = (cost.min + cost.max) / 2;
  if (m < 3.5) return "Phone Call";
  if (m < 5) return "Film Session";
  if (m < 6.5) return "Campus Visit";
  if (m < 8) return "Home Visit";
  return "Official Visit";
}

/** What the screen keeps when a pitch starts: the recruit detail's standing and rows, which
 * come in the back end's race order. */
export interface PitchSnapshot {
  interest: number;
  rank: number;
  rows: readonly Pick<ProgramInterest, "program_id" | "school" | "total" | "rank" | "tie">[];
}

export interface LadderRow {
  school: string;
  total: number;
  you: boolean;
  place: number;
}

export interface Standing {
  r: number;
  rank: number | null;
  next: { school: string; need: number } | null;
  lead: { school: string; by: number } | null;
  passed: number;
  rows: LadderRow[];
}

type Other = PitchSnapshot["rows"][number];

/**
 * Whether a school stands ahead of the player at his total r: a higher total, or an equal one
 * with a higher tie-break, the back end's order of equal interest, so a tie the stake makes
 * falls as the board will show it.
 */
function aheadAt(o: Other, r: number, tie: number): boolean {
  return o.total > r || (o.total === r && o.tie > tie);
}

export function standingAfter(snap: PitchSnapshot, programId: number, added: number): Standing {
  const r = snap.interest + added;
  // Without his own row the order of a tie is unknown; count it ahead.
  const tie = snap.rows.find((x) => x.program_id === programId)?.tie ?? -1;
  // Stable: equal totals keep the race order of the reply.
  const others = snap.rows
    .filter((x) => x.program_id !== programId)
    .sort((a, b) => b.total - a.total);
  const ahead = others.filter((x) => aheadAt(x, r, tie));
  // The rank is known once the player stands ahead of the lowest school listed, a tie with it
  // falling as the back end breaks it.
  const lowest = others[others.length - 1];
  const known = snap.rank <= 10 || others.length < 10 || !aheadAt(lowest, r, tie);
  const last = ahead[ahead.length - 1];
  const below = others.find((x) => !aheadAt(x, r, tie));
  const rows: LadderRow[] = [];
  if (known) {
    let placed = false;
    for (const o of others) {
      if (!placed && !aheadAt(o, r, tie)) {
        rows.push({ school: "You", total: r, you: true, place: rows.length + 1 });
        placed = true;
      }
      rows.push({ school: o.school, total: o.total, you: false, place: rows.length + 1 });
    }
    if (!placed) rows.push({ school: "You", total: r, you: true, place: rows.length + 1 });
  }
  return {
    r,
    rank: known ? ahead.length + 1 : null,
    next: last ? { school: last.school, need: last.total - r + 1 } : null,
    lead: ahead.length === 0 && below ? { school: below.school, by: r - below.total } : null,
    passed: others.filter((x) => aheadAt(x, snap.interest, tie) && !aheadAt(x, r, tie)).length,
    rows,
  };
}

/** The interest a pitch adds to the standing: its stake, nothing once busted. */
export function pitchAdded(pitch: Pitch): number {
  return pitch.status === "busted" ? 0 : pitch.gained;
}

export const pitchOver = (pitch: Pitch) => pitch.status !== "open";

/** The ladder rows the result shows: the one above the player, him, those passed and one more. */
export function ladderWindow(rows: readonly LadderRow[], passed: number): LadderRow[] {
  const at = rows.findIndex((x) => x.you);
  if (at < 0) return [];
  return rows.slice(Math.max(0, at - 1), at + passed + 2);
}

/** Cubic ease-out. */
export const easeOut = (t: number) => 1 - (1 - t) ** 3;
