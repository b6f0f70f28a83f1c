// Home's league figures: the national rank rows of the week ahead and the RPI moves of the week.
import type { MetricRank, RpiMove } from "../../api/replies/weekReport";
import { formatRate } from "../../format/numbers";

/** The width of a national rank's bar, in percent: never under 4. */
export function rankBar(teams: number, national: number): number {
  return Math.max(4, Math.round(((teams - national + 1) / teams) * 100));
}

/** A metric's value: rates as averages, ERA with two decimals, other per-figures with one. */
export function metricText(m: Pick<MetricRank, "key" | "kind" | "value">): string {
  if (m.value === null) return "—";
  if (m.kind === "rate") return formatRate(m.value, 1);
  if (m.key === "era") return m.value.toFixed(2);
  if (m.kind === "per") return m.value.toFixed(1);
  return String(Math.round(m.value));
}

const rankKeys = ["avg", "hr", "era", "k9", "fpct"];

/** The metrics both teams have, in the fixed order; none unless both replies can be ranked. */
export function rankPairs(
  ours: readonly MetricRank[] | null,
  theirs: readonly MetricRank[] | null,
): [MetricRank, MetricRank][] {
  if (!ours?.length || !theirs?.length) return [];
  const pairs: [MetricRank, MetricRank][] = [];
  for (const key of rankKeys) {
    const a = ours.find((m) => m.key === key);
    const b = theirs.find((m) => m.key === key);
    if (a && b && a.teams > 0 && b.teams > 0) pairs.push([a, b]);
  }
  return pairs;
}

export const moveOf = (m: RpiMove) => m.prior - m.rank;

/** The five biggest risers and fallers, the better current rank first on equal moves. */
export function movers(moves: readonly RpiMove[]): { risers: RpiMove[]; fallers: RpiMove[] } {
  const byRank = [...moves].sort((a, b) => a.rank - b.rank);
  const risers = byRank
    .filter((m) => moveOf(m) > 0)
    .sort((a, b) => moveOf(b) - moveOf(a))
    .slice(0, 5);
  const fallers = byRank
    .filter((m) => moveOf(m) < 0)
    .sort((a, b) => moveOf(a) - moveOf(b))
    .slice(0, 5);
  return { risers, fallers };
}

/** "▲3" or "▼2" for a move; none for no move. */
export function moveText(move: number): string | null {
  if (move === 0) return null;
  return `${move > 0 ? "▲" : "▼"}${Math.abs(move)}`;
}

/** The program's move this week, or none when it has no entry. */
export function weekMove(moves: readonly RpiMove[] | null, programId: number): number | null {
  const m = moves?.find((e) => e.program_id === programId);
  return m ? moveOf(m) : null;
}
