// Geometry of the small vector charts, kept apart from drawing so the rules
// can be checked without a browser.
import { formatSigned, formatTenth } from "../format/numbers";

export const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

/** A signed value rounded to a tenth: "+1.2", "−0.4", "0.0". */
export function signedTenth(v: number): string {
  const r = Math.round(v * 10) / 10;
  return r === 0 ? "0.0" : formatSigned(r, 1);
}

export interface WaterfallStep {
  label: string;
  value: number;
}

export type WaterfallKind = "base" | "up" | "down" | "total";

export interface WaterfallBar {
  label: string;
  value: number;
  start: number;
  end: number;
  kind: WaterfallKind;
  x: number;
  width: number;
  y: number;
  height: number;
  text: string;
}

export interface WaterfallLayout {
  bars: WaterfallBar[];
  zeroY: number;
  links: { x1: number; x2: number; y: number }[];
  label: string;
}

export function waterfallLayout(
  steps: readonly WaterfallStep[],
  total: WaterfallStep,
  width: number,
  height: number,
): WaterfallLayout {
  const spans: { label: string; value: number; start: number; end: number; kind: WaterfallKind }[] =
    [];
  let sum = 0;
  steps.forEach((s, i) => {
    if (i === 0) {
      spans.push({ ...s, start: 0, end: s.value, kind: "base" });
      sum = s.value;
    } else {
      spans.push({ ...s, start: sum, end: sum + s.value, kind: s.value >= 0 ? "up" : "down" });
      sum += s.value;
    }
  });
  spans.push({ ...total, start: 0, end: total.value, kind: "total" });

  const ends = spans.flatMap((s) => [s.start, s.end]);
  const top = Math.max(1, ...ends);
  const bottom = Math.min(0, ...ends);
  const plot = height - 20;
  const y = (v: number) => 16 + ((top - v) / (top - bottom)) * (plot - 16);
  const slot = width / spans.length;
  const barWidth = Math.min(30, 0.7 * slot);

  const bars = spans.map((s, i) => {
    const yTop = y(Math.max(s.start, s.end));
    const yFoot = y(Math.min(s.start, s.end));
    return {
      ...s,
      x: slot * i + (slot - barWidth) / 2,
      width: barWidth,
      y: yTop,
      height: Math.max(1.5, yFoot - yTop),
      text: s.kind === "base" || s.kind === "total" ? formatTenth(s.value) : signedTenth(s.value),
    };
  });
  const links = bars
    .slice(0, -1)
    .filter((_, i) => bars[i + 1].kind !== "total")
    .map((b, i) => ({ x1: b.x + b.width, x2: bars[i + 1].x, y: y(b.end) }));
  return {
    bars,
    zeroY: y(0),
    links,
    label: bars.map((b) => `${b.label} ${b.text}`).join(", "),
  };
}

export interface OvrBar {
  label: string;
  value: number;
  x: number;
  width: number;
  y: number;
  last: boolean;
}

export function ovrBarsLayout(
  points: readonly { label: string; value: number }[],
  width: number,
  height: number,
) {
  const plot = height - 20;
  const slot = width / Math.max(points.length, 1);
  const barWidth = Math.min(40, 0.45 * slot);
  const y = (v: number) => plot - ((clamp(v, 20, 80) - 20) / 60) * (plot - 18);
  const bars: OvrBar[] = points.map((p, i) => ({
    ...p,
    x: slot * i + (slot - barWidth) / 2,
    width: barWidth,
    y: y(p.value),
    last: i === points.length - 1,
  }));
  return {
    bars,
    plot,
    y50: y(50),
    label: "OVR by season: " + points.map((p) => p.value).join(", "),
  };
}

/** Every k-th axis label, counted back from the last so the last always shows. */
export function labelStep(count: number, plotWidth: number, spacing: number): number {
  return Math.max(1, Math.ceil(count / Math.max(1, Math.floor(plotWidth / spacing))));
}

export function showsLabel(i: number, count: number, step: number): boolean {
  return i % step === (count - 1) % step;
}

export interface TrendPoint {
  label: string;
  value: number | null;
  note?: string;
}

export function trendScale(
  width: number,
  height: number,
  count: number,
  domain: [number, number],
  invert = false,
) {
  const plotWidth = width - 80;
  const plotHeight = height - 52;
  const [lo, hi] = domain;
  const span = hi - lo || 1;
  return {
    plotWidth,
    plotHeight,
    x: (i: number) => (count === 1 ? 48 + plotWidth / 2 : 48 + (i / (count - 1)) * plotWidth),
    y: (v: number) => {
      const t = (clamp(v, Math.min(lo, hi), Math.max(lo, hi)) - lo) / span;
      return 24 + (invert ? t : 1 - t) * plotHeight;
    },
  };
}

/** Runs of consecutive non-null points: the line breaks at every null. */
export function trendSegments(points: readonly TrendPoint[]): number[][] {
  const runs: number[][] = [];
  let run: number[] = [];
  points.forEach((p, i) => {
    if (p.value === null) {
      if (run.length) runs.push(run);
      run = [];
    } else run.push(i);
  });
  if (run.length) runs.push(run);
  return runs;
}

/** The point under the pointer, x measured from the plot's left edge. */
export function hoverIndex(x: number, plotWidth: number, count: number): number {
  if (count <= 1 || plotWidth <= 0) return 0;
  return clamp(Math.round((x / plotWidth) * (count - 1)), 0, count - 1);
}

export interface StackSeries {
  name: string;
  color: string;
}

export interface StackPoint {
  label: string;
  parts: number[];
  negatives?: number[];
  rows?: [string, string | number][];
}

export interface StackPart {
  series: number;
  negative: boolean;
  value: number;
  y: number;
  height: number;
  top: boolean;
  mid: number;
}

export function stackScale(width: number, height: number, count: number, ticks: readonly number[]) {
  const plotWidth = width - 228;
  const plotHeight = height - 44;
  const top = ticks.length ? ticks[ticks.length - 1] : 1;
  const bottom = Math.min(0, ticks.length ? ticks[0] : 0);
  const slot = plotWidth / Math.max(count, 1);
  return {
    plotWidth,
    plotHeight,
    slot,
    barWidth: Math.min(36, 0.56 * slot),
    centre: (i: number) => 56 + slot * i + slot / 2,
    y: (v: number) => 16 + ((top - clamp(v, bottom, top)) / (top - bottom || 1)) * plotHeight,
  };
}

/** The drawn pieces of one bar: positive parts up from 0, negative ones down, 2 units apart. */
export function stackParts(point: StackPoint, y: (v: number) => number): StackPart[] {
  const out: StackPart[] = [];
  let sum = 0;
  let drawn = 0;
  point.parts.forEach((raw, series) => {
    const v = Math.max(0, raw);
    if (v === 0) return;
    const yTop = y(sum + v);
    const yFoot = y(sum) - (drawn > 0 ? 2 : 0);
    out.push({
      series,
      negative: false,
      value: raw,
      y: yTop,
      height: Math.max(0, yFoot - yTop),
      top: false,
      mid: (yTop + yFoot) / 2,
    });
    sum += v;
    drawn++;
  });
  const lastPositive = out.length - 1;
  if (lastPositive >= 0) out[lastPositive].top = true;

  let neg = 0;
  drawn = 0;
  (point.negatives ?? []).forEach((raw, series) => {
    const v = Math.max(0, raw);
    if (v === 0) return;
    const yTop = y(-neg) + (drawn > 0 ? 2 : 0);
    const yFoot = y(-(neg + v));
    out.push({
      series,
      negative: true,
      value: raw,
      y: yTop,
      height: Math.max(0, yFoot - yTop),
      top: false,
      mid: (yTop + yFoot) / 2,
    });
    neg += v;
    drawn++;
  });
  return out;
}

/** Names beside the last bar, each kept only when it stands 14 or more from those before. */
export function sideLabels(
  parts: readonly StackPart[],
  series: readonly StackSeries[],
  negativeName: string | undefined,
): { text: string; y: number }[] {
  const wanted: { text: string; y: number }[] = [];
  const negs = parts.filter((p) => p.negative);
  if (negs.length && negativeName) {
    const top = Math.min(...negs.map((p) => p.y));
    const foot = Math.max(...negs.map((p) => p.y + p.height));
    wanted.push({ text: negativeName, y: (top + foot) / 2 });
  }
  for (const p of parts) {
    if (!p.negative && p.height >= 14)
      wanted.push({ text: series[p.series]?.name ?? "", y: p.mid });
  }
  const kept: { text: string; y: number }[] = [];
  for (const w of wanted) if (kept.every((k) => Math.abs(k.y - w.y) >= 14)) kept.push(w);
  return kept;
}

/** The part whose middle is nearest the pointer's height, or none. */
export function activePart(parts: readonly StackPart[], pointerY: number): StackPart | null {
  let best: StackPart | null = null;
  for (const p of parts)
    if (!best || Math.abs(p.mid - pointerY) < Math.abs(best.mid - pointerY)) best = p;
  return best;
}
