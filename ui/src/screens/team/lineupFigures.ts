// What the Lineup screen works out from a card: who sits next game, how often each starter
// plays, the rest-line marks and the formats of its figures.
import { formatTenth, trueMinus } from "../../format/numbers";
import { ratio, totalBases, type BattingCounts } from "../../stats/statFormulas";
import type { Depth, Hitter, LineupCard, Pitcher } from "./lineup.data";
import { cardPositions, depthOf } from "./lineupMath";

/** The order in which the simulation decides who rests. */
export const sitOrder = ["C", "SS", "CF", "2B", "3B", "RF", "LF", "1B", "DH"];

export interface Sitting {
  position: string;
  player_id: number;
  replaced_by: number;
}

/** Who sits next game on this card: a tired starter below his rest line gives way to a
 *  fresher backup who is not already starting. */
export function whoSits(card: LineupCard, condition: (id: number) => number): Sitting[] {
  const starting = new Set(card.order.map((s) => s.player_id));
  const sits: Sitting[] = [];
  for (const position of sitOrder) {
    const starter = card.order.find((s) => s.position === position)?.player_id;
    const { backup, rest_below } = depthOf(card, position);
    if (starter === undefined || backup === null || starting.has(backup)) continue;
    if (condition(starter) < rest_below && condition(backup) > condition(starter)) {
      sits.push({ position, player_id: starter, replaced_by: backup });
      starting.add(backup);
    }
  }
  return sits;
}

export const sitsTile = (n: number) =>
  n === 0 ? "Full lineup" : `${n} ${n === 1 ? "sits" : "sit"}`;

/** The starter's starts in a four-game week: 4 without a backup, else the table at his line. */
export function weeklyStarts(table: readonly (readonly (number | null)[])[], depth: Depth): number {
  if (depth.backup === null) return 4;
  const row = table[cardPositions.indexOf(depth.position as (typeof cardPositions)[number])];
  return row?.[depth.rest_below] ?? 4;
}

export const startsText = (n: number) => (Number.isInteger(n) ? String(n) : n.toFixed(1));

export const restLineText = (line: number) => (line === 0 ? "Never" : `${line}%`);

export interface SliderMark {
  value: number;
  label: string;
}

/** "Now" at the starter's condition and "Staff" at the staff's line, merged when within 12. */
export function restMarks(now: number | null, staff: number | null): SliderMark[] {
  if (now !== null && staff !== null && Math.abs(now - staff) <= 12)
    return [{ value: Math.round((now + staff) / 2), label: "Now · Staff" }];
  const marks: SliderMark[] = [];
  if (now !== null) marks.push({ value: now, label: "Now" });
  if (staff !== null) marks.push({ value: staff, label: "Staff" });
  return marks;
}

/** Three decimals without a leading zero; a value of 1 or more keeps its integer part. */
export function formatAverage(value: number | null): string {
  if (value === null || !Number.isFinite(value)) return "---";
  return trueMinus(value.toFixed(3).replace(/^(-?)0\./, "$1."));
}

/** OBP + SLG, or none when either has no divisor. */
export function ops(s: BattingCounts): number | null {
  const obp = ratio(s.h + s.bb + s.hbp, s.ab + s.bb + s.hbp + s.sf);
  const slg = ratio(totalBases(s), s.ab);
  return obp === null || slg === null ? null : obp + slg;
}

export const fieldingRuns = (x: number) => (x >= 0.05 ? `+${formatTenth(x)}` : formatTenth(x));

export interface ConditionChip {
  text: string;
  low: boolean;
}

export const conditionChip = (condition: number): ConditionChip | null =>
  condition >= 100 ? null : { text: `${condition}%`, low: condition < 65 };

export const availability = (days: number) => (days === 0 ? "Available" : `Rest ${days}d`);

const dayNames = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];
export const dayName = (day: number) => dayNames[((day % 7) + 7) % 7];
export const weekOf = (day: number) => Math.floor(day / 7) + 1;

export const ordinal = (n: number) =>
  `${n}${n === 1 ? "st" : n === 2 ? "nd" : n === 3 ? "rd" : "th"}`;

const mean = (values: readonly number[]) =>
  values.length === 0 ? 0 : Math.round(values.reduce((a, b) => a + b, 0) / values.length);

/** Mean `sp` of the rotation; 0 with nobody in it. */
export function rotationOvr(card: LineupCard, pitchers: readonly Pitcher[]): number {
  const of = (id: number) => pitchers.find((p) => p.player_id === id);
  return mean(card.rotation.flatMap((id) => (of(id) ? [of(id)!.sp] : [])));
}

/** Mean `rp` of the closer, the setup man and the bullpen; 0 when the staff is all starters. */
export function bullpenOvr(card: LineupCard, pitchers: readonly Pitcher[]): number {
  const starters = new Set(card.rotation);
  return mean(pitchers.filter((p) => !starters.has(p.player_id)).map((p) => p.rp));
}

export function pitcherRole(card: LineupCard, id: number): string | null {
  const turn = card.rotation.indexOf(id);
  if (turn >= 0) return `${["Fri", "Sat", "Sun", "Tue"][turn]} SP`;
  if (card.closer === id) return "Closer";
  if (card.setup === id) return "Setup";
  return null;
}

const hitterAt = (hitters: readonly Hitter[], id: number) =>
  hitters.find((h) => h.player_id === id);

export const ovrAtSlot = (h: Hitter | undefined, position: string) =>
  h?.ovr_at[cardPositions.indexOf(position as (typeof cardPositions)[number])] ?? 0;

export function lineupOvr(card: LineupCard, hitters: readonly Hitter[]): number {
  return mean(card.order.map((s) => ovrAtSlot(hitterAt(hitters, s.player_id), s.position)));
}

export function outOfPosition(card: LineupCard, hitters: readonly Hitter[]): number {
  return card.order.filter(
    (s) => s.position !== "DH" && hitterAt(hitters, s.player_id)?.listed !== s.position,
  ).length;
}
