// The statistics formulas and number formats that every statistics table shares: the derived
// rates of batting, pitching and fielding lines, the advanced lists and the sum of lines.
import { formatInnings, formatPer9, formatRate, formatTenth, trueMinus } from "../format/numbers";

export interface BattingCounts {
  pa: number;
  ab: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  bb: number;
  so: number;
  hbp: number;
  sf: number;
}

export interface PitchingCounts {
  outs: number;
  h: number;
  er: number;
  bb: number;
  so: number;
  hr: number;
  hbp: number;
  fip_base: number;
}

export interface FieldingCounts {
  po: number;
  a: number;
  e: number;
}

/** a ÷ b, or none when b is not above 0. */
export function ratio(a: number, b: number): number | null {
  return b > 0 ? a / b : null;
}

export const totalBases = (l: BattingCounts) => l.h + l.doubles + 2 * l.triples + 3 * l.hr;
export const avgValue = (l: BattingCounts) => ratio(l.h, l.ab) ?? 0;
export const obpValue = (l: BattingCounts) =>
  ratio(l.h + l.bb + l.hbp, l.ab + l.bb + l.hbp + l.sf) ?? 0;
export const slgValue = (l: BattingCounts) => ratio(totalBases(l), l.ab) ?? 0;
export const opsValue = (l: BattingCounts) => obpValue(l) + slgValue(l);
export const fpctValue = (l: FieldingCounts) => ratio(l.po + l.a, l.po + l.a + l.e) ?? 0;

/** How a derived statistic shows and what it sorts by. */
export interface StatFormula<L> {
  show: (l: L) => string;
  sort: (l: L) => number;
}

// A rate without a divisor shows "---", as AVG does; its sort value stays 0. OPS needs both of
// its parts, so it shows only with an at bat.
export const battingFormulas = {
  AVG: { show: (l) => formatRate(l.h, l.ab), sort: avgValue },
  OBP: { show: (l) => formatRate(l.h + l.bb + l.hbp, l.ab + l.bb + l.hbp + l.sf), sort: obpValue },
  SLG: { show: (l) => formatRate(totalBases(l), l.ab), sort: slgValue },
  OPS: { show: (l) => (l.ab > 0 ? formatRate(opsValue(l), 1) : "---"), sort: opsValue },
} satisfies Record<string, StatFormula<BattingCounts>>;

export const pitchingFormulas = {
  ERA: { show: (l) => formatPer9(l.er, l.outs), sort: (l) => ratio(l.er * 27, l.outs) ?? 99 },
  WHIP: {
    show: (l) => (l.outs === 0 ? "---" : ((3 * (l.bb + l.h)) / l.outs).toFixed(2)),
    sort: (l) => ratio(3 * (l.bb + l.h), l.outs) ?? 99,
  },
  "K/9": { show: (l) => formatPer9(l.so, l.outs, 1), sort: (l) => ratio(l.so * 27, l.outs) ?? 0 },
  IP: { show: (l) => formatInnings(l.outs), sort: (l) => l.outs },
} satisfies Record<string, StatFormula<PitchingCounts>>;

export const fieldingFormulas = {
  FPct: { show: (l) => formatRate(l.po + l.a, l.po + l.a + l.e), sort: fpctValue },
} satisfies Record<string, StatFormula<FieldingCounts>>;

/** WAR, OAA and the fielding runs: one decimal; a value the back end could not compute is none. */
export function formatTenthOrNone(x: number | null | undefined): string {
  return x === null || x === undefined ? "---" : formatTenth(x);
}

/** Framing counts only behind the plate. */
export function formatFraming(position: string, x: number | null | undefined): string {
  return position === "C" ? formatTenthOrNone(x) : "";
}

export type AdvancedFormat = "avg" | "pct" | "decimal";

export interface AdvancedStat<L> {
  key: string;
  title: string;
  formula: (l: L) => number | null;
  format: AdvancedFormat;
}

export const advancedBatting: readonly AdvancedStat<BattingCounts>[] = [
  {
    key: "ISO",
    title: "Isolated power: extra bases per at bat (SLG minus AVG)",
    formula: (l) => ratio(l.doubles + 2 * l.triples + 3 * l.hr, l.ab),
    format: "avg",
  },
  {
    key: "BABIP",
    title: "Batting average on balls in play: (H - HR) / (AB - SO - HR + SF)",
    formula: (l) => ratio(l.h - l.hr, l.ab - l.so - l.hr + l.sf),
    format: "avg",
  },
  {
    key: "BB%",
    title: "Walks / plate appearances; higher is better",
    formula: (l) => ratio(l.bb, l.pa),
    format: "pct",
  },
  {
    key: "K%",
    title: "Strikeouts / plate appearances; lower is better",
    formula: (l) => ratio(l.so, l.pa),
    format: "pct",
  },
];

export const advancedPitching: readonly AdvancedStat<PitchingCounts>[] = [
  {
    key: "FIP",
    title: "Fielding independent pitching: ERA scale from HR, BB, HBP, and SO; lower is better",
    formula: (l) => ratio(3 * (13 * l.hr + 3 * (l.bb + l.hbp) - 2 * l.so + l.fip_base), l.outs),
    format: "decimal",
  },
  {
    key: "K/9",
    title: "Strikeouts per nine innings",
    formula: (l) => ratio(l.so * 27, l.outs),
    format: "decimal",
  },
  {
    key: "BB/9",
    title: "Walks per nine innings; lower is better",
    formula: (l) => ratio(l.bb * 27, l.outs),
    format: "decimal",
  },
  {
    key: "HR/9",
    title: "Home runs allowed per nine innings; lower is better",
    formula: (l) => ratio(l.hr * 27, l.outs),
    format: "decimal",
  },
  {
    key: "K/BB",
    title: "Strikeouts / walks; undefined with zero walks (excluded from rankings)",
    formula: (l) => (l.outs > 0 ? ratio(l.so, l.bb) : null),
    format: "decimal",
  },
];

export function formatAdvanced(value: number | null, format: AdvancedFormat): string {
  if (value === null) return "---";
  if (format === "pct") return formatTenth(value * 100) + "%";
  if (format === "avg") return formatRate(value, 1);
  return trueMinus(value.toFixed(2));
}

/** The sort value of an advanced statistic: none sorts below every number. */
export function advancedSort(value: number | null): number {
  return value ?? -Number.MAX_VALUE;
}

/** The field-by-field sum of lines; a field missing in some lines counts from those that have it. */
export function sumFields<L extends object>(lines: readonly L[]): Partial<Record<keyof L, number>> {
  const total: Partial<Record<keyof L, number>> = {};
  for (const line of lines) {
    for (const [k, v] of Object.entries(line)) {
      if (typeof v !== "number") continue;
      const key = k as keyof L;
      total[key] = (total[key] ?? 0) + v;
    }
  }
  return total;
}
