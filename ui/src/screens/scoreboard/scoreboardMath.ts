// The Scoreboard's filters and the game its detail pane shows.
import type { NationalGame, StandingsTable } from "../../api/replies/results";

export const isPlayed = (g: Pick<NationalGame, "home_runs" | "away_runs">) =>
  g.home_runs !== null && g.away_runs !== null;

/** Each program's conference abbreviation, from the standings tables. */
export function conferenceOf(tables: readonly StandingsTable[]): Map<number, string> {
  const map = new Map<number, string>();
  for (const t of tables) for (const r of t.rows) map.set(r.program_id, t.abbrev);
  return map;
}

/** A week's days in day order, each once, with its weekday name. */
export function gameDays(games: readonly NationalGame[]): { day: number; weekday: string }[] {
  const byDay = new Map<number, string>();
  for (const g of games) if (!byDay.has(g.day)) byDay.set(g.day, g.weekday);
  return [...byDay.entries()]
    .sort((a, b) => a[0] - b[0])
    .map(([day, weekday]) => ({ day, weekday }));
}

/** The weekday names of a week's games in day order, each once. */
export const weekdays = (games: readonly NationalGame[]): string[] =>
  gameDays(games).map((d) => d.weekday);

export interface ScoreFilter {
  day: string;
  conference: string;
  search: string;
}

export function filterGames(
  games: readonly NationalGame[],
  f: ScoreFilter,
  conferences: ReadonlyMap<number, string>,
): NationalGame[] {
  const text = f.search.trim().toLowerCase();
  return games.filter(
    (g) =>
      (f.day === "all" || g.weekday === f.day) &&
      (f.conference === "all" ||
        conferences.get(g.home_id) === f.conference ||
        conferences.get(g.away_id) === f.conference) &&
      (text === "" || g.home.toLowerCase().includes(text) || g.away.toLowerCase().includes(text)),
  );
}

/** The selected game, else the first shown played game of the program, else any played one. */
export function detailGame(
  shown: readonly NationalGame[],
  selected: number | null,
  programId: number,
): number | null {
  if (selected !== null) return selected;
  const played = shown.filter(isPlayed);
  const ours = played.find((g) => g.home_id === programId || g.away_id === programId);
  return (ours ?? played[0])?.id ?? null;
}
