// The texts, badges and timings of the season week report.
import type {
  NextGame,
  RaceRow,
  WeekHitter,
  WeekPitcher,
  WeekSeries,
} from "../../api/replies/weekReport";
import { EN_DASH, formatInnings, formatRate } from "../../format/numbers";
import { oddsLabels } from "../../naming/labels";

/** "Week 3" for one week, "Weeks 2–4" for a span. */
export function weekSpan(from: number, to: number): string {
  return from === to ? `Week ${from}` : `Weeks ${from}${EN_DASH}${to}`;
}

/** The dialog's label: "Week 3 report", "Weeks 2–4 report". */
export function reportLabel(from: number, to: number): string {
  return `${weekSpan(from, to)} report`;
}

export function streakText(streak: number): string | null {
  if (streak === 0) return null;
  return `${streak > 0 ? "W" : "L"}${Math.abs(streak)}`;
}

/** "2 HR" for two, "HR" for one, nothing for none. */
function counted(n: number, label: string): string | null {
  if (n === 0) return null;
  return n === 1 ? label : `${n} ${label}`;
}

export function battingLine(
  l: Pick<WeekHitter, "h" | "ab" | "hr" | "triples" | "doubles" | "rbi" | "sb" | "bb">,
): string {
  return [
    `${l.h}-${l.ab}`,
    counted(l.hr, "HR"),
    counted(l.triples, "3B"),
    counted(l.doubles, "2B"),
    l.rbi > 0 ? `${l.rbi} RBI` : null,
    counted(l.sb, "SB"),
    counted(l.bb, "BB"),
  ]
    .filter(Boolean)
    .join(", ");
}

export function pitchingLine(
  p: Pick<WeekPitcher, "w" | "l" | "sv" | "outs" | "h" | "er" | "bb" | "so">,
): string {
  const decisions = [p.w > 0 ? `${p.w}-${p.l}` : null, p.sv > 0 ? `${p.sv} SV` : null].filter(
    Boolean,
  );
  if (decisions.length === 0 && p.l > 0) decisions.push(`0-${p.l}`);
  return [
    ...decisions,
    `${formatInnings(p.outs)} IP`,
    `${p.h} H`,
    `${p.er} ER`,
    `${p.bb} BB`,
    `${p.so} K`,
  ].join(", ");
}

export function eraText(er: number, outs: number): string {
  return outs === 0 ? "—" : ((er * 27) / outs).toFixed(2);
}

/** Three decimals, no leading zero under 1. */
export function opsText(ops: number | null): string {
  return ops === null ? "---" : formatRate(ops, 1);
}

export function avgText(h: number, ab: number): string {
  return formatRate(h, ab);
}

export function oddsText(x: number): string {
  if (x >= 0.995) return ">99%";
  if (x > 0 && x < 0.005) return "<1%";
  return `${Math.round(x * 100)}%`;
}

/** "Omaha 42%": the odds of reaching the final site, named as the universe names it. */
export const finalSiteOdds = (x: number): string => `${oddsLabels.cws.row} ${oddsText(x)}`;

export interface Climb {
  good: boolean;
  text: string;
}

/** Ranks and places: lower is better. */
export function climb(before: number | null, after: number | null): Climb | null {
  if (before === null || after === null || before === after) return null;
  const good = after < before;
  return { good, text: `${good ? "▲" : "▼"}${Math.abs(after - before)}` };
}

export function oddsClimb(before: number, after: number): Climb | null {
  const n = Math.round((after - before) * 100);
  if (n === 0) return null;
  return { good: n > 0, text: `${n > 0 ? "▲" : "▼"}${Math.abs(n)}` };
}

/** The new RPI against the mandate's goal. */
export function cutLine(rpi: number | null, goal: number | null): string {
  if (rpi === null || goal === null) return "";
  if (rpi === goal) return "On the line";
  if (rpi < goal) return `Inside by ${goal - rpi}`;
  return `${rpi - goal} spots out`;
}

/** Conference games behind the leader; "—" when none. */
export function raceGamesBack(leader: RaceRow, row: RaceRow): string {
  const gb = (leader.conf_w - row.conf_w + (row.conf_l - leader.conf_l)) / 2;
  return gb <= 0 ? "—" : String(gb);
}

export type VerdictTone = "good" | "bad" | "";

export function verdictTone(s: WeekSeries): VerdictTone {
  const n = s.games.length;
  if (n < 2) return "";
  const wins = s.games.filter((g) => g.runs_for > g.runs_against).length;
  if (wins * 2 > n) return "good";
  if (wins * 2 < n) return "bad";
  return "";
}

export interface NextSeries {
  opponent_id: number;
  opponent: string;
  home: boolean;
  days: string;
  games: number;
}

/** The coming series with the most games (the later one on equal counts), or none. */
export function nextSeries(next: readonly NextGame[]): NextSeries | null {
  const runs: NextGame[][] = [];
  for (const g of next) {
    const last = runs[runs.length - 1];
    if (last && last[0].opponent_id === g.opponent_id) last.push(g);
    else runs.push([g]);
  }
  let best: NextGame[] | null = null;
  for (const run of runs) if (!best || run.length >= best.length) best = run;
  if (!best) return null;
  const first = best[0];
  const lastDay = best[best.length - 1].weekday;
  return {
    opponent_id: first.opponent_id,
    opponent: first.opponent,
    home: first.home,
    days: best.length > 1 ? `${first.weekday}${EN_DASH}${lastDay}` : first.weekday,
    games: best.length,
  };
}

/** The gap between the start delays of the result rows. */
export function seriesStep(count: number): number {
  return count === 0 ? 90 : Math.min(90, 900 / count);
}

/** The start delays of the report's parts, so that it builds from top to bottom. */
export class Stagger {
  private total = 160;
  /** The results block and its rows; the total moves past them. */
  results(count: number): { start: number; rows: number[] } {
    const s = seriesStep(count);
    const rows = Array.from({ length: count }, (_, i) => 280 + i * s);
    this.total += count * s;
    return { start: 280, rows };
  }
  /** A later section: 120 after the total. */
  section(): number {
    this.total += 120;
    return this.total;
  }
  /** One card, spotlight or honour (90), or one note (60). */
  item(step = 90): number {
    this.total += step;
    return this.total;
  }
  now(): number {
    return this.total;
  }
}
