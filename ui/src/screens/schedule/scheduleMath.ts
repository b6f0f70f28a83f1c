// The Schedule screen's rows and the swaps screen's summary of the non-conference slate.
import type { ScheduleGame, SlateSeries, SwapOption } from "../../api/replies/results";

export interface ScheduleRow extends ScheduleGame {
  won: boolean | null;
  /** The running record after a played game; empty for one still to come. */
  record: string;
}

export function scheduleRows(games: readonly ScheduleGame[]): ScheduleRow[] {
  let w = 0;
  let l = 0;
  return games.map((g) => {
    if (g.runs_for === null || g.runs_against === null) return { ...g, won: null, record: "" };
    const won = g.runs_for > g.runs_against;
    if (won) w += 1;
    else l += 1;
    return { ...g, won, record: `${w}-${l}` };
  });
}

/** The game the pane shows: the selected played one, else the last played, else none. */
export function shownGame(rows: readonly ScheduleRow[], selected: number | null): number | null {
  const played = rows.filter((r) => r.won !== null);
  return played.find((r) => r.id === selected)?.id ?? played.at(-1)?.id ?? null;
}

export interface SlateSummary {
  games: number;
  power: string;
  top25: number;
  home: number;
}

export const isRanked = (rank: number | null): rank is number =>
  rank !== null && rank >= 1 && rank <= 25;

/** Games, mean opponent power weighted by games, games against the top 25 and home games. */
export function slateSummary(slate: readonly SlateSeries[]): SlateSummary {
  const open = slate.filter((s) => !s.conference);
  const rated = open.filter((s) => s.opponent.power !== null);
  const weight = rated.reduce((n, s) => n + s.games, 0);
  const sum = rated.reduce((n, s) => n + s.opponent.power! * s.games, 0);
  return {
    games: open.reduce((n, s) => n + s.games, 0),
    power: weight > 0 ? (sum / weight).toFixed(1) : "—",
    top25: open.filter((s) => isRanked(s.opponent.rank)).reduce((n, s) => n + s.games, 0),
    home: open.filter((s) => s.home).reduce((n, s) => n + s.games, 0),
  };
}

/** The selected non-conference series, else the first one. */
export function selectedSeries(
  slate: readonly SlateSeries[],
  chosen: number | null,
): SlateSeries | null {
  const open = slate.filter((s) => !s.conference);
  return open.find((s) => s.game_id === chosen) ?? open[0] ?? null;
}

/** Options whose school or conference holds the search text. */
export function matchOptions(options: readonly SwapOption[], search: string): SwapOption[] {
  const text = search.toLowerCase();
  return options.filter(
    (o) => o.school.toLowerCase().includes(text) || o.conference.toLowerCase().includes(text),
  );
}
