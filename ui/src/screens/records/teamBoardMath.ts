// The leaderboard of teams: metric formats, win shares and the rows a search shows.
import type { LeagueTeamRow, MetricKind } from "../../api/replies/weekReport";
import { formatRate } from "../../format/numbers";

export function formatMetric(kind: MetricKind | string, value: number | null): string {
  if (value === null) return "---";
  if (kind === "count") return String(Math.round(value));
  if (kind === "rate") return formatRate(value, 1);
  return value.toFixed(2);
}

export function winShare(w: number, l: number): number {
  return w + l === 0 ? 0 : w / (w + l);
}

/** A metric's sort value: negated when lower is better, so that a first press lists the best. */
export function metricSort(value: number | null, lower: boolean): number {
  if (value === null) return -Number.MAX_VALUE;
  return lower ? -value : value;
}

export function teamsShown(
  teams: readonly LeagueTeamRow[],
  conference: number | "all",
  search: string,
): LeagueTeamRow[] {
  const needle = search.trim().toLowerCase();
  return teams.filter(
    (t) =>
      (conference === "all" || t.conference_id === conference) &&
      `${t.school} ${t.conference}`.toLowerCase().includes(needle),
  );
}
