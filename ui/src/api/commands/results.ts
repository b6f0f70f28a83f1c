// Results, standings and brackets.
import { call } from "../bridge";

export const resultsCommands = {
  schedule: (programId: number) => call("schedule", { programId }),
  nationalGames: (week: number) => call("national_games", { week }),
  weekNotes: (week: number) => call("week_notes", { week }),
  rpiMoves: (week: number) => call("rpi_moves", { week }),
  standings: () => call("standings"),
  standingsOdds: () => call("standings_odds"),
  boxScore: (gameId: number) => call("box_score", { gameId }),
  gamePreview: (gameId: number) => call("game_preview", { gameId }),
  teamStats: (programId: number) => call("team_stats", { programId }),
  leagueTeamStats: (season: number) => call("league_team_stats", { season }),
  teamRanks: (programId: number) => call("team_ranks", { programId }),
  homeWeek: (programId: number) => call("home_week", { programId }),
  seasonWeekReport: (fromWeek: number, toWeek: number) =>
    call("season_week_report", { fromWeek, toWeek }),
  brackets: () => call("brackets"),
};
