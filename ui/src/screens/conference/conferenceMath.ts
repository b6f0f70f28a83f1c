// What the conference page works out from the standings, the program list and the record book's
// conferences: the table, its members, the RPI averages and the scoreboard's games.
import type { ProgramCard } from "../../api/replies/programs";
import type { NationalGame, StandingsRow, StandingsTable } from "../../api/replies/results";

export interface KnownConference {
  id: number;
  name: string;
  abbrev: string;
}

/** The conference's table; a conference known only to the record book gets an empty one, and
 * one known to neither gives none. */
export function conferenceTable(
  tables: readonly StandingsTable[],
  conferences: readonly KnownConference[],
  abbrev: string,
): StandingsTable | null {
  const table = tables.find((t) => t.abbrev === abbrev);
  if (table) return table;
  const known = conferences.find((c) => c.abbrev === abbrev);
  if (!known) return null;
  return {
    conference_id: known.id,
    name: known.name,
    abbrev: known.abbrev,
    berths: 0,
    tier: null,
    up: 0,
    down: 0,
    rows: [],
  };
}

export type Member = ProgramCard & { record: StandingsRow };

/** The programs with a row in the table, each with that row. */
export function members(programs: readonly ProgramCard[], table: StandingsTable): Member[] {
  const rows = new Map(table.rows.map((r) => [r.program_id, r]));
  return programs.flatMap((p) => {
    const record = rows.get(p.id);
    return record ? [{ ...p, record }] : [];
  });
}

/** The table's rows with an RPI rank, best first. */
export function rankedRows(table: StandingsTable): StandingsRow[] {
  return table.rows.filter((r) => r.rpi_rank !== null).sort((a, b) => a.rpi_rank! - b.rpi_rank!);
}

/** The mean RPI rank of the ranked rows, or null without any. */
export function averageRpi(table: StandingsTable): number | null {
  const ranked = rankedRows(table);
  if (!ranked.length) return null;
  return ranked.reduce((sum, r) => sum + r.rpi_rank!, 0) / ranked.length;
}

/** Where the conference's average RPI places it among the conferences that have one:
 * 1 + the number with a lower (better) average; null without an average. */
export function rpiPlace(
  tables: readonly StandingsTable[],
  table: StandingsTable,
): { place: number; of: number } | null {
  const mine = averageRpi(table);
  if (mine === null) return null;
  const averages = tables.map(averageRpi).filter((a): a is number => a !== null);
  return { place: 1 + averages.filter((a) => a < mine).length, of: averages.length };
}

/** The members with the best mean roster rating, ties by school name. */
export function rosterStrength(list: readonly Member[], count = 5): Member[] {
  return [...list]
    .sort((a, b) => b.team_ovr - a.team_ovr || a.school.localeCompare(b.school))
    .slice(0, count);
}

export const averageOvr = (list: readonly Member[]): number | null =>
  list.length ? list.reduce((sum, m) => sum + m.team_ovr, 0) / list.length : null;

/** The members whose school, nickname, city and state, joined, contain the search text. */
export function matchPrograms(list: readonly Member[], search: string): Member[] {
  const text = search.trim().toLowerCase();
  if (!text) return [...list];
  return list.filter((m) =>
    [m.school, m.nickname, m.city, m.state].join(" ").toLowerCase().includes(text),
  );
}

/** Whether any conference game of the table has been played. */
export const conferencePlayStarted = (table: StandingsTable) =>
  table.rows.some((r) => r.conf_w + r.conf_l > 0);

export type GamesFilter = "all" | "conference";

/** The week's games with a member on either side, on the chosen day ("all" or a day number)
 * and, with "conference", conference games only. */
export function memberGames(
  games: readonly NationalGame[],
  table: StandingsTable,
  day: string,
  filter: GamesFilter,
): NationalGame[] {
  const ids = new Set(table.rows.map((r) => r.program_id));
  return games.filter(
    (g) =>
      (ids.has(g.home_id) || ids.has(g.away_id)) &&
      (day === "all" || String(g.day) === day) &&
      (filter === "all" || g.conference),
  );
}
