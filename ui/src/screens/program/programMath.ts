// What the program page derives from its loads: the conference table and place, recent and
// coming games, the leaders and each player's season lines.
import type { RosterPlayer } from "../../api/replies/programs";
import type { ScheduleGame, StandingsRow, StandingsTable } from "../../api/replies/results";
import { programTable } from "../standings/standingsMath";
import type { TeamBattingLine, TeamPitchingLine } from "./program.data";

const played = (g: ScheduleGame) => g.runs_for !== null && g.runs_against !== null;

export function conferencePlace(
  tables: readonly StandingsTable[],
  abbrev: string,
  programId: number,
): { table: StandingsTable | null; row: StandingsRow | null; place: number | null } {
  const table = programTable(tables, programId, abbrev) ?? null;
  const at = table ? table.rows.findIndex((r) => r.program_id === programId) : -1;
  return { table, row: at >= 0 ? table!.rows[at] : null, place: at >= 0 ? at + 1 : null };
}

/** The last five played games, newest first. */
export const recentGames = (games: readonly ScheduleGame[]) =>
  games.filter(played).slice(-5).reverse();

/** The next four games still to play. */
export const nextGames = (games: readonly ScheduleGame[]) =>
  games.filter((g) => !played(g)).slice(0, 4);

/** The five batting lines with the most hits (stable among equals). */
export const battingLeaders = (lines: readonly TeamBattingLine[]) =>
  [...lines].sort((a, b) => b.h - a.h).slice(0, 5);

/** The five pitching lines with outs, most outs first. */
export const pitchingLeaders = (lines: readonly TeamPitchingLine[]) =>
  lines
    .filter((l) => l.outs > 0)
    .sort((a, b) => b.outs - a.outs)
    .slice(0, 5);

export interface RosterLine extends RosterPlayer {
  batting: TeamBattingLine | null;
  pitching: TeamPitchingLine | null;
}

export function rosterLines(
  players: readonly RosterPlayer[],
  batting: readonly TeamBattingLine[],
  pitching: readonly TeamPitchingLine[],
): RosterLine[] {
  return players.map((p) => ({
    ...p,
    batting: batting.find((l) => l.player_id === p.id) ?? null,
    pitching: pitching.find((l) => l.player_id === p.id) ?? null,
  }));
}
