// The Main Menu's texts and the layout of the pennant wall.
import type { Pennant, SaveSummary } from "./MainMenu.data";

const dayMs = 86_400_000;
const midnight = (d: Date) => new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime();

/** "Today 9:41 PM", "Yesterday", "3 days ago" or the date, counted between local midnights. */
export function lastPlayedText(seconds: number, now: Date = new Date()): string {
  const then = new Date(seconds * 1000);
  const d = Math.round((midnight(now) - midnight(then)) / dayMs);
  if (d <= 0) return `Today ${then.toLocaleTimeString(undefined, { timeStyle: "short" })}`;
  if (d === 1) return "Yesterday";
  if (d < 7) return `${d} days ago`;
  return then.toLocaleDateString(undefined, { dateStyle: "medium" });
}

export function newestFirst(saves: readonly SaveSummary[]): SaveSummary[] {
  return [...saves].sort((a, b) => b.last_played - a.last_played);
}

export const pennantSizes: Record<Pennant["kind"], { w: number; h: number }> = {
  national: { w: 380, h: 124 },
  cws: { w: 330, h: 104 },
  tournament: { w: 310, h: 88 },
  conference: { w: 310, h: 88 },
};

const wallWidth = 800;
const margin = 48;
const gap = 28;
const rowGap = 30;
const leastHeight = 760;

export interface PlacedPennant {
  x: number;
  y: number;
  w: number;
  h: number;
  turn: number;
}

/** Pennants laid right to left in rows from the top right corner, and the wall's height. */
export function layPennants(kinds: readonly Pennant["kind"][]): {
  placed: PlacedPennant[];
  height: number;
} {
  const placed: PlacedPennant[] = [];
  let cursor = wallWidth - margin;
  let y = margin;
  let rowHeight = 0;
  let inRow = 0;
  kinds.forEach((kind, i) => {
    const { w, h } = pennantSizes[kind];
    if (cursor - w < margin && inRow > 0) {
      cursor = wallWidth - margin;
      y += rowHeight + rowGap;
      rowHeight = 0;
      inRow = 0;
    }
    placed.push({ x: cursor - w, y, w, h, turn: 0.7 * (((37 * i) % 7) - 3) });
    cursor -= w + gap;
    rowHeight = Math.max(rowHeight, h);
    inRow++;
  });
  const height = placed.length ? Math.max(leastHeight, y + rowHeight + margin) : leastHeight;
  return { placed, height };
}

/**
 * The room a pennant's line has from its start to the stitching, which closes toward the tip: a
 * line below the middle is held by its baseline, one above it by the middle of its capitals (a
 * large year's top corner may touch the stitching).
 */
export function pennantRoom(w: number, h: number, baseline: number, size: number): number {
  const sleeve = 0.25 * h;
  const start = sleeve + 14;
  const half = h / 2 - 6;
  const off = Math.max(Math.abs(baseline - h / 2), Math.abs(baseline - 0.35 * size - h / 2));
  const stitch = sleeve + 6 + (w - 20 - sleeve) * Math.max(0, 1 - off / half);
  return Math.max(0, stitch - start - 6);
}

/** A line fitted to its room: set a little narrower where that is enough, else cut with "…". */
export function fitPennantLine(
  value: string,
  size: number,
  room: number,
): { text: string; length?: number } {
  const per = 0.56 * size;
  if (value.length * per <= room) return { text: value };
  const most = Math.floor(room / (0.85 * per));
  if (value.length <= most) return { text: value, length: room };
  const text = `${value.slice(0, Math.max(1, most - 1)).trimEnd()}…`;
  return { text, length: Math.min(room, text.length * per) };
}

export function pennantTitle(p: Pennant): string {
  switch (p.kind) {
    case "national":
      return "National Champions";
    case "cws":
      return p.series_name ?? "";
    case "tournament":
      return `${p.conference ?? "Conference"} Tournament`;
    default:
      return `${p.conference ?? "Conference"} Champions`;
  }
}
