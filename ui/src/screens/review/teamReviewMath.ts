// Team Review's rules: whether the mandate was met, the finish title, stat formats, quartile
// tones and the season's standouts.
import { formatInnings, formatPer9, formatRate } from "../../format/numbers";
import { finishIndex, finishText } from "../../naming/labels";
import type { GoalKind } from "../career/career.data";

/** The mandate against the season: a finish reached, or an RPI rank no worse than the goal's. */
export function mandateMet(
  goal: { kind: GoalKind; rpi: number },
  finish: string,
  rpi: number | null,
): boolean {
  switch (goal.kind) {
    case "omaha":
      return finishIndex(finish) >= finishIndex("cws");
    case "super":
      return finishIndex(finish) >= finishIndex("super");
    case "tournament":
      return finishIndex(finish) >= finishIndex("regional");
    case "rpi":
      return rpi !== null && rpi <= goal.rpi;
  }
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
