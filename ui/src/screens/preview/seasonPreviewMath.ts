// What the Season Preview works out from its reply: betting-line odds, the win-total curve,
// the odds list for the league's rules and the short texts of its tiles.
import type { Rules } from "../../api/types";
import { MINUS } from "../../format/numbers";
import { finishLabels } from "../../naming/labels";
import { relabel } from "../../naming/naming";
import { nationalSeeds, roundsFor } from "../setup/rulesMath";
import type { LastSeason, PreviewProjection } from "./SeasonPreview.data";

function lineStep(n: number): number {
  if (n < 200) return 5;
  if (n < 500) return 10;
  if (n < 1000) return 25;
  if (n < 2000) return 50;
  if (n < 5000) return 100;
  if (n < 10000) return 250;
  if (n < 25000) return 500;
  return 1000;
}

/** A chance as a betting line: "−300", "+150", "EVEN", or "OTB" for none. */
export function oddsText(p: number): string {
  if (p <= 0) return "OTB";
  const favourite = p >= 0.5;
  const raw = favourite ? (100 * p) / Math.max(1 - p, 1e-9) : (100 * (1 - p)) / p;
  const step = lineStep(raw);
  const n = Math.min(Math.floor(raw / step + 0.5) * step, favourite ? 10000 : 50000);
  if (n <= 100) return "EVEN";
  return `${favourite ? MINUS : "+"}${n}`;
}

/** The standard normal distribution function (Abramowitz and Stegun 7.1.26). */
export function normalCdf(x: number): number {
  const t = Math.abs(x) / Math.SQRT2;
  const k = 1 / (1 + 0.3275911 * t);
  const erf =
    1 -
    k *
      (0.254829592 +
        k * (-0.284496736 + k * (1.421413741 + k * (-1.453152027 + 1.061405429 * k)))) *
      Math.exp(-t * t);
  return x >= 0 ? (1 + erf) / 2 : (1 - erf) / 2;
}

export interface WinChart {
  mean: number;
  spread: number;
  low: number; // chart range
  high: number;
  likelyLow: number;
  likelyHigh: number;
  /** Closed areas in the 100 × 120 drawing, or null when the range is empty. */
  curve: string | null;
  likelyCurve: string | null;
  label: string;
  /** Horizontal position of a win count in the drawing. */
  x: (wins: number) => number;
  /** Height of the curve at a win count in the drawing. */
  y: (wins: number) => number;
}

function area(points: ReadonlyArray<[number, number]>): string {
  const [first] = points;
  const last = points[points.length - 1];
  return (
    `M${first[0].toFixed(2)},119.5 ` +
    points.map(([x, y]) => `L${x.toFixed(2)},${y.toFixed(2)}`).join(" ") +
    ` L${last[0].toFixed(2)},119.5 Z`
  );
}

/** The win-total curve: a normal density around the projected wins, at least 2 wide. */
export function winChart(projection: PreviewProjection, lastWins: number | null): WinChart {
  const counts = projection.win_counts;
  const mean = projection.wins;
  const total = counts.reduce((s, c) => s + c, 0) || 1;
  const variance = counts.reduce((s, c, n) => s + c * (n - mean) ** 2, 0) / total;
  const spread = Math.max(Math.sqrt(variance), 2);
  const lowEnd = lastWins === null ? mean - 3 * spread : Math.min(mean - 3 * spread, lastWins - 2);
  const highEnd = lastWins === null ? mean + 3 * spread : Math.max(mean + 3 * spread, lastWins + 2);
  const low = Math.max(0, Math.floor(lowEnd));
  const high = Math.min(counts.length - 1, Math.ceil(highEnd));
  const likelyFrom = Math.max(low, mean - spread);
  const likelyTo = Math.min(high, mean + spread);
  const x = (w: number) => ((w - low) / (high - low)) * 100;
  const y = (w: number) => 120 - Math.exp(-(((w - mean) / spread) ** 2) / 2) * 112;
  const sample = (from: number, to: number): [number, number][] =>
    Array.from({ length: 61 }, (_, i) => {
      const w = from + ((to - from) * i) / 60;
      return [x(w), y(w)];
    });
  const drawable = high > low;
  const likelyLow = Math.round(likelyFrom);
  const likelyHigh = Math.round(likelyTo);
  return {
    mean,
    spread,
    low,
    high,
    likelyLow,
    likelyHigh,
    curve: drawable ? area(sample(low, high)) : null,
    likelyCurve: drawable && likelyTo > likelyFrom ? area(sample(likelyFrom, likelyTo)) : null,
    label: `Projected ${Math.round(mean)} wins, likely ${likelyLow} to ${likelyHigh}`,
    x,
    y,
  };
}

/** The chance of at least `wins` wins under the chart's curve. */
export function chanceOfAtLeast(chart: Pick<WinChart, "mean" | "spread">, wins: number): number {
  return 1 - normalCdf((wins - 0.5 - chart.mean) / chart.spread);
}

export type OddsKey = Exclude<
  keyof PreviewProjection,
  "wins" | "losses" | "conf_wins" | "conf_losses" | "conf_place" | "win_counts"
>;

export interface OddsRow {
  key: OddsKey;
  label: string;
  title: string;
}

/** The milestones the league's rules allow, in order. */
export function oddsRows(rules: Pick<Rules, "field" | "conference_tournaments">): OddsRow[] {
  const rounds = roundsFor(rules.field);
  const regional = rounds[0] === "regional";
  const seeds = nationalSeeds(rules.field);
  const rows: (OddsRow | false)[] = [
    {
      key: "conf_title",
      label: "Conference title",
      title: "Won or shared the regular-season title",
    },
    rules.conference_tournaments !== "none" && {
      key: "conf_tournament",
      label: "Conference tournament",
      title: "Won the conference tournament",
    },
    { key: "field", label: relabel("NCAA field"), title: `Made the field of ${rules.field}` },
    {
      key: "national_seed",
      label: "National seed",
      title: regional ? `A top-${seeds} seed, hosting a regional` : `A top-${seeds} seed`,
    },
    rounds.includes("super") && {
      key: "super_regional",
      label: "Super regional",
      title: regional ? "Won a regional" : "Made the field",
    },
    { key: "cws", label: relabel("Omaha"), title: relabel("Reached the College World Series") },
    { key: "champion", label: "National title", title: relabel("Won the CWS Finals") },
  ];
  return rows.filter((r): r is OddsRow => r !== false);
}

/** "No. 7" for the top 25, else "NR". */
export function pollText(rank: number | null): string {
  return rank !== null && rank <= 25 ? `No. ${rank}` : "NR";
}

export function recordText(wins: number, losses: number): string {
  return `${Math.round(wins)}-${Math.round(losses)}`;
}

/** Last season in a line: its finish (or RPI rank) and a top-25 preseason rank. */
export function lastSeasonSummary(last: LastSeason | null, lastPollRank: number | null): string {
  if (!last) return "First season";
  const parts: string[] = [];
  if (last.finish === "none") {
    if (last.rpi_rank !== null) parts.push(`RPI ${last.rpi_rank}`);
  } else {
    parts.push(finishLabels[last.finish] ?? last.finish);
  }
  if (lastPollRank !== null && lastPollRank <= 25) parts.push(`Preseason No. ${lastPollRank}`);
  return parts.join(" · ");
}

/** A unit against last preseason: even below half a point, else the signed change. */
export function unitChange(value: number, last: number | null) {
  if (last === null) return null;
  const change = Math.round((value - last) * 10) / 10;
  if (Math.abs(change) < 0.5) return { even: true, change: 0 };
  return { even: false, change };
}

/** A series' days: the first and last joined by a dash, or the one day. */
export function seriesDays(days: readonly string[]): string {
  return days.length > 1 ? `${days[0]}–${days[days.length - 1]}` : (days[0] ?? "");
}
