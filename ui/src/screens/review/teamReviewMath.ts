// Team Review's rules: whether the mandate was met, the finish title, stat formats, quartile
// tones and the season's standouts.
import { formatInnings, formatPer9, formatRate } from "../../format/numbers";
import { finishText } from "../../naming/labels";
import type { Verdict } from "../career/career.data";

/** Whether the season met its mandate, as its verdict tells it: a met verdict or better. */
export function mandateMet(verdict: Verdict): boolean {
  return verdict === "exceeded" || verdict === "met";
}

export function finishTitle(finish: string): string {
  if (finish === "champion") return "National Champions";
  return finishText(finish);
}

/** A team statistic in its kind's format. */
export function statValue(kind: string, value: number | null): string {
  if (value === null || !Number.isFinite(value)) return "—";
  if (kind === "rate") return formatRate(value, 1);
  if (kind === "per") return value.toFixed(2);
  return String(Math.round(value));
}

/** Good in the top quarter of n, bad in the bottom quarter, neutral between. */
export function quartileTone(rank: number, n: number): "good" | "bad" | "" {
  if (rank <= Math.ceil(n / 4)) return "good";
  if (rank > Math.floor((3 * n) / 4)) return "bad";
  return "";
}

interface BattingLine {
  player_id: number;
  name: string;
  position: string;
  war: number | null;
  h: number;
  ab: number;
  hr: number;
  rbi: number;
}

interface PitchingLine {
  player_id: number;
  name: string;
  position: string;
  war: number | null;
  er: number;
  outs: number;
  so: number;
}

export interface Standout {
  playerId: number;
  name: string;
  position: string;
  war: number;
  line: string;
}

/** The six best lines by WAR, batting before pitching where WAR is level. */
export function standouts(batting: readonly BattingLine[], pitching: readonly PitchingLine[]) {
  const entries: Standout[] = [
    ...batting.map((b) => ({
      playerId: b.player_id,
      name: b.name,
      position: b.position,
      war: b.war ?? 0,
      line: `${formatRate(b.h, b.ab)} · ${b.hr} HR · ${b.rbi} RBI`,
    })),
    ...pitching.map((p) => ({
      playerId: p.player_id,
      name: p.name,
      position: p.position,
      war: p.war ?? 0,
      line: `${formatPer9(p.er, p.outs)} ERA · ${p.so} SO · ${formatInnings(p.outs)} IP`,
    })),
  ];
  return entries.sort((a, b) => b.war - a.war).slice(0, 6);
}
