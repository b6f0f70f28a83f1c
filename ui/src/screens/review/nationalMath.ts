// National Review's rules: the review order, the final-stage field, the prestige movers and the
// table's filters.
import { finishIndex, finishLabels, finishOrder } from "../../naming/labels";
import { relabel } from "../../naming/naming";
import type { SeasonRow } from "../history/history.data";
import { compareText } from "../../format/textOrder";

export const prestigeMove = (r: Pick<SeasonRow, "prestige_before" | "prestige_after">) =>
  r.prestige_after - r.prestige_before;

const rankOrLast = (rank: number | null | undefined) => rank ?? Number.POSITIVE_INFINITY;

/** Deepest finish first, then RPI rank (unranked last), then school. */
export function reviewOrder<R extends SeasonRow>(rows: readonly R[]): R[] {
  return [...rows].sort(
    (a, b) =>
      finishIndex(b.finish) - finishIndex(a.finish) ||
      rankOrLast(a.rpi_rank) - rankOrLast(b.rpi_rank) ||
      a.school.localeCompare(b.school),
  );
}

/** The programs that reached the final stage, in the order given. */
export const finalStage = <R extends SeasonRow>(rows: readonly R[]) =>
  rows.filter((r) => finishIndex(r.finish) >= finishIndex("cws"));

/** What a final-stage program's name carries: champion, runner-up or a CWS team. */
export function finalStageNote(finish: string): string {
  if (finish === "champion") return "Champion";
  if (finish === "finals") return "Runner-up";
  return relabel("CWS");
}

/** The three largest gains (or drops), ties in the order given. */
export function movers<R extends SeasonRow>(rows: readonly R[], way: "gains" | "drops"): R[] {
  const sign = way === "gains" ? 1 : -1;
  return rows
    .filter((r) => sign * prestigeMove(r) > 0)
    .sort((a, b) => sign * (prestigeMove(b) - prestigeMove(a)))
    .slice(0, 3);
}

export type FinishFilter = "all" | "tournament" | "omaha" | `is:${string}`;

/** The finish filter's choices: all, the two stage groups, then each finish from the top. */
export function finishChoices(): { value: FinishFilter; label: string }[] {
  return [
    { value: "all", label: "All finishes" },
    { value: "tournament", label: relabel("National tournament") },
    { value: "omaha", label: relabel("Omaha teams") },
    ...[...finishOrder].reverse().map((f) => ({
      value: `is:${f}` as FinishFilter,
      label: finishLabels[f] || "No postseason",
    })),
  ];
}

export function matchesFinish(filter: FinishFilter, finish: string): boolean {
  if (filter === "all") return true;
  if (filter === "tournament") return finishIndex(finish) >= finishIndex("regional");
  if (filter === "omaha") return finishIndex(finish) >= finishIndex("cws");
  return finish === filter.slice(3);
}

export interface Filters {
  search: string;
  conference: string;
  finish: FinishFilter;
}

export const noFilters: Filters = { search: "", conference: "all", finish: "all" };

export const filtersSet = (f: Filters) =>
  f.search.trim() !== "" || f.conference !== "all" || f.finish !== "all";

export function filterRows<R extends SeasonRow>(rows: readonly R[], f: Filters): R[] {
  const text = f.search.trim().toLowerCase();
  return rows.filter(
    (r) =>
      r.school.toLowerCase().includes(text) &&
      (f.conference === "all" || r.conference === f.conference) &&
      matchesFinish(f.finish, r.finish),
  );
}

/** Every conference of the rows, alphabetically with tiers by number. */
export const conferencesOf = (rows: readonly SeasonRow[]) =>
  [...new Set(rows.map((r) => r.conference))].sort(compareText);
