// Results, standings and brackets.
import { call } from "../bridge";
import type {
  BoxScore,
  GamePreview,
  HomeWeek,
  NationalGame,
  ProgramOdds,
  ScheduleGame,
  StandingsTable,
} from "../replies/results";
import type {
  LeagueTeamStats,
  MetricRank,
  RpiMove,
  TeamStats,
  WeekNote,
  WeekReport,
} from "../replies/weekReport";

export const resultsCommands = {
  schedule: (programId: number) => call<ScheduleGame[]>("schedule", { programId }),
  nationalGames: (week: number) => call<NationalGame[]>("national_games", { week }),
  weekNotes: (week: number) => call<WeekNote[]>("week_notes", { week }),
  rpiMoves: (week: number) => call<RpiMove[]>("rpi_moves", { week }),
  standings: () => call<StandingsTable[]>("standings"),
  standingsOdds: () => call<ProgramOdds[] | null>("standings_odds"),
  boxScore: (gameId: number) => call<BoxScore>("box_score", { gameId }),
  gamePreview: (gameId: number) => call<GamePreview | null>("game_preview", { gameId }),
  teamStats: (programId: number) => call<TeamStats>("team_stats", { programId }),
  leagueTeamStats: (season: number | null) =>
    call<LeagueTeamStats>("league_team_stats", { season }),
  teamRanks: (programId: number) => call<MetricRank[]>("team_ranks", { programId }),
  homeWeek: (programId: number) => call<HomeWeek>("home_week", { programId }),
  seasonWeekReport: (fromWeek: number, toWeek: number) =>
    call<WeekReport>("season_week_report", { fromWeek, toWeek }),
  brackets: () => call("brackets"),
};
