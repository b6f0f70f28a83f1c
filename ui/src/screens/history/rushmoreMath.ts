// The texts of a Mount Rushmore face and the cards of a year's carvings.
import { EN_DASH, formatTenth } from "../../format/numbers";
import { relabel } from "../../naming/naming";
import { honorLabels } from "../records/recordsMath";
import type { Carving, Face, FaceHonor } from "./history.data";

/** "2027", or "2027–30" across seasons. */
export function careerYears(first: number, last: number): string {
  if (first === last) return String(first);
  return `${first}${EN_DASH}${String(last % 100).padStart(2, "0")}`;
}

/** The legacy score out of 100. */
export const legacy = (score: number) => Math.round(score * 100);

export const scopeLegacyTip = "60% WAR, 30% awards, 10% team success, against the scope's best";
export const schoolLegacyTip = "60% WAR, 30% awards, 10% team success, against the school's best";

// Each text takes `swap` to name the universe's titles: relabelApart for a line CutText draws.
type Swap = (text: string) => string;

export function faceHonorLabel(h: FaceHonor, swap: Swap = relabel): string {
  const label = swap(honorLabels[h.kind]);
  const team = h.kind === "all_american" || h.kind === "all_conference";
  const text = team || h.national ? label : `Conference ${label}`;
  return h.count > 1 ? `${h.count}× ${text}` : text;
}

type TitleFields = Pick<Face, "titles" | "best_year" | "omaha">;

/** The face's national titles, else his trips to the final stage, else nothing. */
export function titleItem(f: TitleFields, swap: Swap = relabel): string | null {
  if (f.titles === 1 && f.best_year != null) return `${f.best_year} national champion`;
  if (f.titles > 1) return `${f.titles}× national champion`;
  if (f.omaha > 0) return `${f.omaha} ${swap("CWS")} ${f.omaha === 1 ? "trip" : "trips"}`;
  return null;
}

export function honorList(f: Pick<Face, "honors"> & TitleFields, swap: Swap = relabel): string[] {
  const title = titleItem(f, swap);
  return [...f.honors.map((h) => faceHonorLabel(h, swap)), ...(title ? [title] : [])];
}

/** The faint line of a candidate: WAR, two honors and the title item. */
export function summaryLine(f: Face, swap: Swap = relabel): string {
  const title = titleItem(f, swap);
  const honors = f.honors.slice(0, 2).map((h) => faceHonorLabel(h, swap));
  return [`${formatTenth(f.war)} WAR`, ...honors, title].filter(Boolean).join(" · ");
}

export interface CarvingCard {
  carving: Carving;
  also: string[];
}

/**
 * The user's own view keeps his program's mountain and his players' faces, one card per player
 * (the program's carving, else his first) with the other mountains as "also"; the national view
 * keeps every mountain but the programs'.
 */
export function carvingCards(
  carvings: readonly Carving[],
  programId: number,
  own: boolean,
): CarvingCard[] {
  if (!own)
    return carvings.filter((c) => c.scope !== "program").map((c) => ({ carving: c, also: [] }));
  const byPlayer = new Map<number, Carving[]>();
  for (const c of carvings) {
    if (c.scope !== "program" && c.face.program_id !== programId) continue;
    const list = byPlayer.get(c.face.player_id) ?? [];
    list.push(c);
    byPlayer.set(c.face.player_id, list);
  }
  return [...byPlayer.values()].map((list) => {
    const carving = list.find((c) => c.scope === "program") ?? list[0];
    return { carving, also: list.filter((c) => c !== carving).map((c) => c.title) };
  });
}

/** The candidates the picker lists: off the mountain, matching the search, in reply order. */
export function pickable(
  candidates: readonly Face[],
  faces: readonly Face[],
  search: string,
): Face[] {
  const on = new Set(faces.map((f) => f.player_id));
  const q = search.trim().toLowerCase();
  return candidates.filter((c) => !on.has(c.player_id) && c.name.toLowerCase().includes(q));
}
