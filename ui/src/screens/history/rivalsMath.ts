// The texts of a rivalry: the series, a pair of counts, a meeting, the band line and which rival
// is selected.
import type { Rival } from "./history.data";
import { relabelAll } from "../../naming/naming";

export function seriesText(w: number, l: number): string {
  const word = w > l ? "Leads" : w < l ? "Trails" : "Tied";
  return `${word} ${w}-${l}`;
}

export const pairText = (w: number, l: number) => (w === 0 && l === 0 ? "—" : `${w}-${l}`);

export function meetingResult(m: { runs_for: number; runs_against: number }) {
  const won = m.runs_for > m.runs_against;
  return { text: `${won ? "W" : "L"} ${m.runs_for}-${m.runs_against}`, tone: won ? "good" : "bad" };
}

// Read through the naming in force when drawn.
export const meetingStages: Readonly<Record<string, string>> = relabelAll({
  regular: "Regular season",
  conference: "Conf tourney",
  regional: "Regional",
  super: "Super regional",
  cws: "CWS",
  final: "CWS Finals",
});

/** "Oak State leads 12-8 · 2-1 postseason"; the plain series text without a known school.
 * `shownAs` sets the school apart for a line CutText draws (`isolated`). */
export function bandLine(
  school: string | null | undefined,
  r: Rival,
  shownAs: (name: string) => string = (name) => name,
): string {
  const series = seriesText(r.w, r.l);
  const head = school ? `${shownAs(school)} ${series.toLowerCase()}` : series;
  return r.post_w + r.post_l > 0 ? `${head} · ${r.post_w}-${r.post_l} postseason` : head;
}

/** The selection after a rivals reply: kept while listed, else the first row. */
export function selectedRival(
  rows: readonly Rival[] | null,
  selected: number | null,
): number | null {
  if (!rows || rows.length === 0) return selected;
  return rows.some((r) => r.program_id === selected) ? selected : rows[0].program_id;
}
