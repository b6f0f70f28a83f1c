// The development report's figures: gains, multipliers and the summary tiles.
import type { DevelopmentEntry, GrowthBreakdown } from "../../api/replies/players";
import { signedTenth } from "../../charts/chartMath";
import { formatSigned } from "../../format/numbers";
import { isPitcher } from "../../naming/labels";

export const gainOf = (p: DevelopmentEntry) => p.factors?.gain ?? p.ovr_after - p.ovr_before;

export const formatMultiplier = (x: number) => `×${x.toFixed(2)}`;

export const facilityName = (position: string) => (isPitcher(position) ? "Dev Center" : "Indoor");

/** What the ceiling multiplied the gain by; 1 when the ceiling made all of it. */
export function ceilingMultiplier(f: GrowthBreakdown): number {
  const t = f.gain - f.points.ceiling;
  return t > 0 ? f.gain / t : 1;
}

export function gainText(p: DevelopmentEntry): string {
  return p.factors ? signedTenth(p.factors.gain) : formatSigned(gainOf(p));
}

export interface DevelopmentSummary {
  averageGain: string;
  averageExpected: string;
  best: DevelopmentEntry | null;
  bestText: string;
  /** Staff, budget and facility points of the players with factors. */
  programAdded: string;
  /** The negative play-time points only. */
  benchLost: string;
  improved: number;
}

const tenth = (v: number) => Math.round(v * 10) / 10;

export function developmentSummary(players: readonly DevelopmentEntry[]): DevelopmentSummary {
  const n = players.length;
  const anyFactors = players.some((p) => p.factors);
  let best: DevelopmentEntry | null = null;
  for (const p of players) if (!best || gainOf(p) > gainOf(best)) best = p;
  const withFactors = players.flatMap((p) => (p.factors ? [p.factors] : []));
  const added = withFactors.reduce(
    (s, f) => s + f.points.staff + f.points.budget + f.points.facility,
    0,
  );
  const lost = withFactors.reduce((s, f) => s + Math.min(0, f.points.play), 0);
  const mean = (f: (p: DevelopmentEntry) => number) =>
    n ? players.reduce((s, p) => s + f(p), 0) / n : 0;
  return {
    averageGain: signedTenth(tenth(mean(gainOf))),
    averageExpected: mean((p) => p.expected).toFixed(1),
    best,
    bestText: best
      ? anyFactors
        ? signedTenth(gainOf(best))
        : formatSigned(Math.round(gainOf(best)))
      : "--",
    programAdded: signedTenth(tenth(added)),
    benchLost: signedTenth(tenth(lost)),
    improved: players.filter((p) => gainOf(p) > 0).length,
  };
}
