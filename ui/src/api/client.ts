// The command client: one method a command, named as the command in camel case,
// arguments sent under the names the back end reads. No caching, batching or retries.
import { call } from "./bridge";
import type {
  AppInfo,
  FolderKind,
  GameAction,
  GamePick,
  LineupCard,
  PointSplit,
  RecordScope,
  RecordSpan,
  Rules,
  Settings,
  SimScope,
  Universe,
  UniverseFile,
  Until,
} from "./types";

// The league rules League Setup starts from.
export const defaultRules: Rules = {
  field: 64,
  automatic_bids: true,
  conference_tournaments: "standard",
  hosting_standards: true,
  conference_weekends: 10,
  midweek_games: true,
  coach_firing: true,
  conference_invites: true,
  promotion: 0,
};

// Postseason field sizes the rules editor offers, largest first.
export const fieldSizes: readonly number[] = [64, 32, 16, 8];

const points = ([recruiting, scouting, development]: PointSplit) => ({
  recruiting,
  scouting,
  development,
});

export const api = {
  // Saves
  listSaves: () => call("list_saves"),
  careerPennants: () => call("career_pennants"),
  createSave: (name: string, universe?: Universe | null, rules?: Rules | null) =>
    call("create_save", { name, universe: universe ?? null, rules: rules ?? null }),
  listUniverses: () => call("list_universes"),
  universeDetail: (id: string) => call("universe_detail", { id }),
  tierUniverse: (universe: Universe) => call("tier_universe", { universe }),
  importUniverse: (name: string, files: UniverseFile[]) => call("import_universe", { name, files }),
  saveUniverse: (universe: Universe) => call("save_universe", { universe }),
  addSampleUniverse: () => call("add_sample_universe"),
  deleteUniverse: (id: string) => call("delete_universe", { id }),
  showUniverseFiles: (id: string) => call("show_universe_files", { id }),
  leagueRules: () => call<Rules>("league_rules"),
  openSave: (id: string) => call("open_save", { id }),
  deleteSave: (id: string) => call("delete_save", { id }),
  closeSave: () => call("close_save"),
  gameState: () => call("game_state"),

  // Programs and players
  listPrograms: () => call("list_programs"),
  programPreview: (programId: number) => call("program_preview", { programId }),
  chooseProgram: (programId: number, firstName: string, lastName: string, split: PointSplit) =>
    call("choose_program", { programId, firstName, lastName, ...points(split) }),
  roster: (programId: number) => call("roster", { programId }),
  playerRatings: () => call("player_ratings"),

  // Results and standings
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

  // Season and game day
  sim: (scope: SimScope) => call("sim", { scope }),
  advance: () => call("advance"),
  playNextGame: () => call("play_next_game"),
  setManaged: (gameId: number, on: boolean) => call("set_managed", { gameId, on }),
  gameDay: (pick?: GamePick) => call("game_day", { pick: pick ?? { starter: null, order: null } }),
  startGame: (pick: GamePick) => call("start_game", { pick }),
  gameAction: (action: GameAction) => call("game_action", { action }),
  gameSim: (until: Until) => call("game_sim", { until }),

  // Lineups, training and positions
  lineup: () => call("lineup"),
  saveLineup: (card: LineupCard) => call("save_lineup", { card }),
  resetLineup: () => call("reset_lineup"),
  autoDepth: (order: number[]) => call("auto_depth", { order }),

  // Money and staff
  budget: () => call("budget"),
  setAllocation: (development: number, recruiting: number) =>
    call("set_allocation", { development, recruiting }),
  allocationForecast: (development: number, recruiting: number) =>
    call("allocation_forecast", { development, recruiting }),
  startProject: (facility: string) => call("start_project", { facility }),
  renovate: (facility: string) => call("renovate", { facility }),
  coachMarket: () => call("coach_market"),
  fireCoach: (coachId: number) => call("fire_coach", { coachId }),
  hireCoach: (coachId: number) => call("hire_coach", { coachId }),
  training: () => call("training"),
  train: (playerId: number, rating: number) => call("train", { playerId, rating }),

  // Previews and the offseason
  seasonPreview: () => call("season_preview"),
  preseasonPoll: (year?: number | null) => call("preseason_poll", { year: year ?? null }),
  positionBoard: () => call("position_board"),
  relistPlayer: (playerId: number, position: string) =>
    call("relist_player", { playerId, position }),
  swapSlate: () => call("swap_slate"),
  swapOptions: (gameId: number) => call("swap_options", { gameId }),
  swapOpponent: (gameId: number, programId: number) => call("swap_opponent", { gameId, programId }),
  seasonReview: () => call("season_review"),
  conferenceSummary: () => call("conference_summary"),
  promotions: (programId: number) => call("promotions", { programId }),
  conferenceRevenueReview: (programId: number) => call("conference_revenue_review", { programId }),
  programHistory: (programId: number) => call("program_history", { programId }),
  hometownMap: (programId: number) => call("hometown_map", { programId }),
  releasePlayer: (playerId: number) => call("release_player", { playerId }),
  developmentReport: (programId: number) => call("development_report", { programId }),
  playerProfile: (playerId: number) => call("player_profile", { playerId }),

  // Records and history
  recordsMeta: () => call("records_meta"),
  leaders: (span: RecordSpan, scope: RecordScope) => call("leaders", { span, scope }),
  leaderboard: (span: RecordSpan, scope: RecordScope, stat: string, pitching: boolean) =>
    call("leaderboard", { span, scope, stat, pitching }),
  awards: (year: number) => call("awards", { year }),
  awardCeremony: (year: number) => call("award_ceremony", { year }),
  historyTimeline: () => call("history_timeline"),
  conferenceHistory: (conferenceId: number) => call("conference_history", { conferenceId }),
  programLedger: () => call("program_ledger"),
  programHonors: (programId: number) => call("program_honors", { programId }),
  rushmore: (scope: RecordScope) => call("rushmore", { scope }),
  rushmoreCandidates: () => call("rushmore_candidates"),
  rivals: (programId: number) => call("rivals", { programId }),
  rivalrySeries: (programId: number, rivalId: number) =>
    call("rivalry_series", { programId, rivalId }),
  rushmoreCarvings: (year: number) => call("rushmore_carvings", { year }),
  rushmorePick: (playerId: number, replaceId: number | null) =>
    call("rushmore_pick", { playerId, replaceId }),
  rushmoreUnpick: (playerId: number) => call("rushmore_unpick", { playerId }),
  playerHistory: (playerId: number) => call("player_history", { playerId }),

  // Recruiting
  recruits: () => call("recruits"),
  classRankings: () => call("class_rankings"),
  recruit: (id: number) => call("recruit", { id }),
  recruitingState: () => call("recruiting_state"),
  targetRecruit: (recruitId: number, on: boolean) => call("target_recruit", { recruitId, on }),
  suggestTargets: () => call("suggest_targets"),
  recruitingWeekReport: () => call("recruiting_week_report"),
  scout: (recruitId: number) => call("scout", { recruitId }),
  pitchStart: (recruitId: number, coachId: number) => call("pitch_start", { recruitId, coachId }),
  pitchAuto: (recruitId: number, coachId: number) => call("pitch_auto", { recruitId, coachId }),
  pitchPlay: (card: number | null) => call("pitch_play", { card }),
  autoRecruitWeek: () => call("auto_recruit_week"),
  endRecruitingWeek: () => call("end_recruiting_week"),
  signRecruits: (recruitIds: number[]) => call("sign_recruits", { recruitIds }),
  finishSigning: () => call("finish_signing"),

  // Career
  mandate: () => call("mandate"),
  evaluation: () => call("evaluation"),
  acceptOffer: (programId: number) => call("accept_offer", { programId }),
  acceptInvite: (conferenceId: number) => call("accept_invite", { conferenceId }),
  spendCoachPoints: (split: PointSplit) => call("spend_coach_points", points(split)),
  coachEffects: (split: PointSplit) => call("coach_effects", points(split)),
  coachingCareer: () => call("coaching_career"),
  coachHistory: (coachId: number) => call("coach_history", { coachId }),

  // The application
  getSettings: () => call<Settings>("get_settings"),
  setSettings: (settings: Settings) => call<Settings>("set_settings", { settings }),
  appInfo: () => call<AppInfo>("app_info"),
  openFolder: (kind: FolderKind) => call<null>("open_folder", { kind }),
  quitApp: () => call<null>("quit_app"),
  logError: (message: string) => call<null>("log_error", { message }),
  reportCrash: (message: string, detail: string) =>
    call<string>("report_crash", { message, detail }),
  lastCrash: () => call("last_crash"),
  dismissCrash: () => call<null>("dismiss_crash"),
  achievements: () => call("achievements"),
  takeUnlocks: () => call("take_unlocks"),
};

export type Api = typeof api;
