// The rules of the Conference Summary and Promotion & Relegation screens: rank moves, the three
// spotlights, the season cell, the hero line and the mover line.
import { whose } from "../../format/possessive";
import { formatMoney, formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { finishLine } from "../../naming/labels";
import type { ConferenceSummaryRow, Mover, PromotionsView } from "./review.data";

/** Now minus before; 0 when either is missing. */
export function change(now: number | null, before: number | null): number {
  return now === null || before === null ? 0 : now - before;
}

export const rankGain = (r: ConferenceSummaryRow) =>
  r.rank === null || r.rank_before === null ? 0 : r.rank_before - r.rank;
export const payoutChange = (r: ConferenceSummaryRow) => change(r.payout, r.payout_before);
export const prestigeChange = (r: ConferenceSummaryRow) => change(r.prestige, r.prestige_before);

export type MoveChip =
  { kind: "out" } | { kind: "new" } | { kind: "up" | "down"; size: number; name: string } | null;

export function moveChip(r: ConferenceSummaryRow): MoveChip {
  if (r.rank === null) return { kind: "out" };
  if (r.rank_before === null) return { kind: "new" };
  const gain = r.rank_before - r.rank;
  if (gain === 0) return null;
  const size = Math.abs(gain);
  return gain > 0
    ? { kind: "up", size, name: `Up ${size}` }
    : { kind: "down", size, name: `Down ${size}` };
}

/** The row with the largest value above 0 (the first listed on ties), or null. */
function best(rows: readonly ConferenceSummaryRow[], value: (r: ConferenceSummaryRow) => number) {
  let found: ConferenceSummaryRow | null = null;
  for (const r of rows) if (value(r) > 0 && (!found || value(r) > value(found))) found = r;
  return found;
}

export interface Spotlights {
  climb: ConferenceSummaryRow | null;
  raise: ConferenceSummaryRow | null;
  cut: ConferenceSummaryRow | null;
}

export function spotlights(rows: readonly ConferenceSummaryRow[]): Spotlights {
  return {
    climb: best(
      rows.filter((r) => r.rank !== null),
      rankGain,
    ),
    raise: best(rows, payoutChange),
    cut: best(rows, (r) => -payoutChange(r)),
  };
}

export const rankedCount = (rows: readonly ConferenceSummaryRow[]) =>
  rows.filter((r) => r.rank !== null).length;

/** "9 → 10 schools" for a conference that played and changed size, else "10 schools". */
export function membersText(r: ConferenceSummaryRow): string {
  const played = r.members_before > 0;
  const count =
    played && r.members_before !== r.members
      ? `${r.members_before} → ${r.members}`
      : `${r.members}`;
  const last = r.rank_before !== null ? ` · ${ordinal(r.rank_before)} last year` : "";
  return `${count} schools${last}`;
}

export type SeasonCell =
  | { played: false }
  | { played: true; bids: string; omaha: number; champion: boolean; best: string | null };

export function seasonCell(r: ConferenceSummaryRow): SeasonCell {
  if (r.members_before === 0) return { played: false };
  const champion = r.best_finish === "champion";
  const deep = !champion && r.best_finish !== "none" && r.best_finish !== "conference";
  return {
    played: true,
    bids: `${r.bids} ${r.bids === 1 ? "bid" : "bids"}`,
    omaha: r.omaha,
    champion,
    best: deep ? `Best: ${finishLine(r.best_finish)}` : null,
  };
}

/** The bar's scale: the largest payout now or before of any conference, at least 1. */
export function payoutScale(rows: readonly ConferenceSummaryRow[]): number {
  let max = 1;
  for (const r of rows) max = Math.max(max, r.payout ?? 0, r.payout_before ?? 0);
  return max;
}

export const payoutWidth = (payout: number | null, scale: number) =>
  payout === null ? 0 : Math.max(0, Math.min(100, (payout / scale) * 100));

/** Under "Next payout": against the program's own last books, or where the number comes from. */
export function payoutNote(
  payout: number | null,
  previous: number | null,
  year: number,
  former: string | null = null,
): string {
  if (previous === null || payout === null) return "Per school, at Budget";
  return `${formatMoney(payout - previous, true)} vs. ${whose(former)} ${year - 1} books`;
}

export function prestigeNote(now: number | null, before: number | null): string {
  if (before === null || now === null) return "No season baseline";
  return `${formatSigned(now - before, 1)} from ${before.toFixed(1)}`;
}

export const revenueParagraphs = (year: number) => [
  "Annual payout per school: $100,000 + $20,000 × average conference prestige. Rankings follow the payout.",
  "Every member receives the same payout. Each one-point gain in the conference average adds $20,000 per school.",
  `Last year is what each conference paid at the ${year - 1} Budget. Next year uses current membership and updated prestige, and enters the books when Budget opens.`,
];

export interface Hero {
  title: string;
  line: string | null;
  direction: "up" | "down" | null;
}

/** What happens to the player's program, when its home conference is one of the tiers. */
export function promotionHero(view: PromotionsView, programId: number): Hero | null {
  const home = view.tiers.find((t) => t.conference_id === view.home);
  if (!home) return null;
  const line = (m: Mover) =>
    `${ordinal(m.conf_rank)} in the ${home.abbrev} · ${m.conf_w}-${m.conf_l}`;
  const up = home.promoted.find((m) => m.program_id === programId);
  if (up) return { title: `Promoted to ${up.to}`, line: line(up), direction: "up" };
  const down = home.relegated.find((m) => m.program_id === programId);
  if (down) return { title: `Relegated to ${down.to}`, line: line(down), direction: "down" };
  return { title: `Staying in ${home.abbrev}`, line: null, direction: null };
}

/** "1st · 18-6 · RPI 12": the figures the place was set on, the RPI part only when ranked. */
export function moverLine(m: Mover): string {
  const rpi = m.regular_rpi_rank !== null ? ` · RPI ${m.regular_rpi_rank}` : "";
  return `${ordinal(m.conf_rank)} · ${m.conf_w}-${m.conf_l}${rpi}`;
}

export const movesCount = (view: PromotionsView) =>
  view.tiers.reduce((n, t) => n + t.promoted.length + t.relegated.length, 0);

export const movesNote = (moving: number) =>
  `Top ${moving} of each tier go up, bottom ${moving} go down. Conference record, then regular-season RPI. Moves take effect at Budget.`;
