// The hometown map's arithmetic: towns, dot sizes, the view's zoom and pan, hit tests, tooltips
// and the summary figures. Positions are in frame units (975 × 610).
import type { HometownPlayer } from "../../api/replies/players";
import { EN_DASH } from "../../format/numbers";

export const W = 975;
export const H = 610;

export interface Town {
  key: string;
  hometown: string;
  state: string;
  miles: number;
  x: number;
  y: number;
  players: HometownPlayer[];
}

export interface View {
  k: number;
  x: number;
  y: number;
}

export const startView: View = { k: 1, x: 0, y: 0 };

export function townRadius(count: number): number {
  return Math.min(18, 4 + 3.2 * Math.sqrt(Math.max(0, count - 1)));
}

/** Players grouped by hometown and state, placed, largest town first (stable among equals). */
export function groupTowns(
  players: readonly HometownPlayer[],
  project: (lon: number, lat: number) => [number, number] | null,
): Town[] {
  const towns = new Map<string, Town>();
  for (const p of players) {
    const key = `${p.hometown}|${p.home_state}`;
    const held = towns.get(key);
    if (held) {
      held.players.push(p);
      continue;
    }
    const at = project(p.lon, p.lat);
    if (!at) continue;
    towns.set(key, {
      key,
      hometown: p.hometown,
      state: p.home_state,
      miles: p.miles,
      x: at[0],
      y: at[1],
      players: [p],
    });
  }
  return [...towns.values()].sort((a, b) => b.players.length - a.players.length);
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

export function clampView(v: View): View {
  const k = clamp(v.k, 1, 12);
  return { k, x: clamp(v.x, W - W * k, 0), y: clamp(v.y, H - H * k, 0) };
}

/** Zooms by a factor about a frame point, keeping that point where it is. */
export function zoomAbout(v: View, factor: number, px: number, py: number): View {
  const k = clamp(v.k * factor, 1, 12);
  const s = k / v.k;
  return clampView({ k, x: px - (px - v.x) * s, y: py - (py - v.y) * s });
}

/** The view that frames the given towns, at most six times closer. */
export function fitTowns(towns: readonly Pick<Town, "x" | "y">[]): View {
  if (!towns.length) return startView;
  const xs = towns.map((t) => t.x);
  const ys = towns.map((t) => t.y);
  const [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
  const k = Math.min(6, 855 / Math.max(1, x1 - x0), 490 / Math.max(1, y1 - y0));
  return clampView({ k, x: W / 2 - ((x0 + x1) / 2) * k, y: H / 2 - ((y0 + y1) / 2) * k });
}

/** The town nearest the pointer relative to its dot size, or none. `u` is frame units a pixel. */
export function hitTest(
  towns: readonly Town[],
  view: View,
  px: number,
  py: number,
  u: number,
): Town | null {
  let best: Town | null = null;
  let bestRatio = Infinity;
  for (const t of towns) {
    const r = townRadius(t.players.length);
    const d = Math.hypot(t.x * view.k + view.x - px, t.y * view.k + view.y - py);
    if (d > r + 5 * u) continue;
    if (d / r < bestRatio) {
      bestRatio = d / r;
      best = t;
    }
  }
  return best;
}

/** A press that moved more than 4 screen pixels is a pan, not a click. */
export const isPan = (dx: number, dy: number) => Math.hypot(dx, dy) > 4;

export interface TipPlace {
  left: string;
  top: string;
  transform: string;
}

/** Where a town's tooltip sits, or none when the town lies outside the frame. */
export function tipPlace(sx: number, sy: number): TipPlace | null {
  if (sx < 0 || sx > W || sy < 0 || sy > H) return null;
  const tx = sx > 0.62 * W ? "calc(-100% - 14px)" : "14px";
  const ty = sy < 0.25 * H ? "-16px" : sy > 0.75 * H ? "calc(-100% + 16px)" : "-50%";
  return {
    left: `${(sx / W) * 100}%`,
    top: `${(sy / H) * 100}%`,
    transform: `translate(${tx}, ${ty})`,
  };
}

export function yearsLabel(
  p: Pick<HometownPlayer, "first_year" | "last_year" | "current">,
): string {
  if (p.first_year === null) return p.current ? "Now" : "";
  const last = p.last_year ?? p.first_year;
  if (last === p.first_year) return String(last);
  return `${p.first_year}${EN_DASH}${String(last).slice(-2)}`;
}

/** The distance at index ⌊n ÷ 2⌋ of the sorted list, so an even count takes the upper middle. */
export function medianMiles(miles: readonly number[]): number {
  if (!miles.length) return 0;
  const sorted = [...miles].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

export function share(count: number, of: number): string {
  return of === 0 ? EN_DASH : `${Math.round((count / of) * 100)}%`;
}

/** Players per home state, most first, then by code; the first `limit`. */
export function stateCounts(
  players: readonly Pick<HometownPlayer, "home_state">[],
  limit: number,
): { state: string; count: number }[] {
  const counts = new Map<string, number>();
  for (const p of players) counts.set(p.home_state, (counts.get(p.home_state) ?? 0) + 1);
  return [...counts]
    .map(([state, count]) => ({ state, count }))
    .sort((a, b) => b.count - a.count || (a.state < b.state ? -1 : a.state > b.state ? 1 : 0))
    .slice(0, limit);
}

export type Span = "all" | "10" | "5" | "now";

/** The players a span of the History tab shows, with Y the newest award year (none: everyone). */
export function spanPlayers<P extends Pick<HometownPlayer, "current" | "last_year">>(
  players: readonly P[],
  span: Span,
  newestAwardYear: number | null,
): P[] {
  if (span === "now") return players.filter((p) => p.current);
  if (span === "all" || newestAwardYear === null) return [...players];
  const from = newestAwardYear - Number(span) + 1;
  return players.filter((p) => p.current || (p.last_year !== null && p.last_year >= from));
}
