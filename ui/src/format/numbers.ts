// Display formats shared by every screen. Negative numbers always use the true
// minus sign (U+2212), ranges the en dash.

export const MINUS = "\u2212";
export const EN_DASH = "\u2013";

/** Replaces an ASCII hyphen-minus at the start of a formatted number. */
export function trueMinus(text: string): string {
  return text.startsWith("-") ? MINUS + text.slice(1) : text;
}

/** "+3", "−2.5", "0": the sign is taken from the value, the digits from `digits`. */
export function formatSigned(n: number, digits = 0): string {
  const body = Math.abs(n).toFixed(digits);
  if (n > 0) return "+" + body;
  if (n < 0) return MINUS + body;
  return body;
}

/** "$12.3M", "$1.23M", "$2K", "$999"; "+" on positive amounts when `sign` is asked. */
export function formatMoney(n: number, sign = false): string {
  const abs = Math.abs(n);
  let body: string;
  if (abs >= 1_000_000) body = "$" + (abs / 1_000_000).toFixed(abs >= 10_000_000 ? 1 : 2) + "M";
  else if (abs >= 1_000) body = "$" + Math.round(abs / 1_000) + "K";
  else body = "$" + Math.round(abs);
  if (n < 0) return MINUS + body;
  if (sign && n > 0) return "+" + body;
  return body;
}

export function formatRange(a: number | string, b: number | string): string {
  return `${a}${EN_DASH}${b}`;
}

/** Outs as baseball innings: 20 outs is "6.2". */
export function formatInnings(outs: number): string {
  return `${Math.floor(outs / 3)}.${outs % 3}`;
}

/** Batting-average style rate: 1 of 3 is ".333", 3 of 3 is "1.000", x of 0 is "---". */
export function formatRate(a: number, b: number): string {
  if (b === 0) return "---";
  return trueMinus((a / b).toFixed(3).replace(/^(-?)0\./, "$1."));
}

/** Runs per nine innings from outs (ERA-like). */
export function formatPer9(runs: number, outs: number, digits = 2): string {
  if (outs === 0) return "---";
  return trueMinus(((runs * 27) / outs).toFixed(digits));
}

/** One decimal, never a negative zero. */
export function formatTenth(x: number): string {
  if (Math.abs(x) < 0.05) return "0.0";
  return trueMinus(x.toFixed(1));
}

export type HeatClass = "h80" | "h70" | "h60" | "h50" | "h40" | "h30" | "h20";

/** Seven-step heat tier of a whole-point rating. */
export function heatClass(rating: number): HeatClass {
  if (rating >= 80) return "h80";
  if (rating >= 70) return "h70";
  if (rating >= 60) return "h60";
  if (rating >= 50) return "h50";
  if (rating >= 40) return "h40";
  if (rating >= 30) return "h30";
  return "h20";
}

/** "gA" for "A+", "gD" for "d-". */
export function gradeClass(grade: string): string {
  return "g" + grade.charAt(0).toUpperCase();
}

export interface RangeRecord {
  lo: number;
  hi: number;
}

/** A `{lo, hi}` record as a pair; none stays none. */
export function rangeOf(r: RangeRecord | null | undefined): [number, number] | null {
  return r ? [r.lo, r.hi] : null;
}
