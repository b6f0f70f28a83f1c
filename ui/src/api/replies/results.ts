// Reply shapes of the season results commands: schedules, scores, standings and previews.

export type WonLost = [number, number];

export interface ScheduleGame {
  id: number;
  day: number;
  week: number;
  weekday: string;
  stage: string;
  home: boolean;
  conference: boolean;
  opponent_id: number;
  opponent: string;
  runs_for: number | null;
  runs_against: number | null;
  managed: boolean;
  rival: boolean;
}

export interface NationalGame {
  id: number;
  day: number;
  week: number;
  weekday: string;
  home_id: number;
  home: string;
  away_id: number;
  away: string;
  home_runs: number | null;
  away_runs: number | null;
  home_hits: number | null;
  away_hits: number | null;
  home_errors: number | null;
  away_errors: number | null;
  conference: boolean;
  rival: boolean;
}

export interface PowerRating {
  rank: number;
  rating: number;
  off: number;
  def: number;
  sos: number;
  sos_rank: number;
  luck: number;
}

export interface StandingsRow {
  program_id: number;
  school: string;
  conf_w: number;
  conf_l: number;
  w: number;
  l: number;
  rpi_rank: number | null;
  rpi_prior: number | null;
  rpi: number | null;
  /** Once the regular season is over, the rank in its RPI alone, on which the places were set. */
  regular_rpi_rank: number | null;
  sos_rank: number | null;
  vs_top50: WonLost;
  runs_for: number;
  runs_against: number;
  hits: number;
  home_runs: number;
  stolen_bases: number;
  conf_rem: number;
  last10: WonLost;
  streak: number;
  berth: "clinched" | "alive" | "out" | null;
  /** How the season ended ("none" to "champion"), once the season is closed; else null. */
  finish: string | null;
  power: PowerRating | null;
}

export interface StandingsTable {
  conference_id: number;
  name: string;
  abbrev: string;
  berths: number;
  tier: number | null;
  up: number;
  down: number;
  rows: StandingsRow[];
}

export interface StandingsOdds {
  conf_title: number;
  field: number;
  cws: number;
}

export interface ProgramOdds {
  program_id: number;
  now: StandingsOdds;
  opening: StandingsOdds | null;
}

export interface BoxBattingLine {
  player_id: number;
  name: string;
  position: string;
  ab: number;
  r: number;
  h: number;
  rbi: number;
  bb: number;
  so: number;
  doubles: number;
  triples: number;
  hr: number;
  sb: number;
  /** How a substitute came in ("PH", "PR" or a defensive entry); null for a starter. */
  entered: string | null;
}

export interface BoxPitchingLine {
  player_id: number;
  name: string;
  outs: number;
  h: number;
  r: number;
  er: number;
  bb: number;
  so: number;
  hr: number;
  pitches: number;
  decision: "W" | "L" | "S" | null;
}

export interface BoxTeam {
  program_id: number;
  school: string;
  nickname: string;
  runs: number;
  hits: number;
  errors: number;
  /** Runs by inning, one entry per inning the team batted. */
  innings: number[];
  batting: BoxBattingLine[];
  pitching: BoxPitchingLine[];
}

export interface BoxScore {
  id: number;
  year: number;
  week: number;
  weekday: string;
  stage: string;
  /** Away, then home. */
  teams: [BoxTeam, BoxTeam];
}

export interface ProbableStarter {
  player_id: number;
  first_name: string;
  last_name: string;
  hometown: string;
  home_state: string;
  class: string;
  throws: string;
  w: number;
  l: number;
  outs: number;
  er: number;
}

export interface PreviewHitter {
  player_id: number;
  name: string;
  position: string;
  bats: string;
  pa: number;
  avg: number;
  ops: number;
  hr: number;
}

export interface PreviewTeam {
  program_id: number;
  school: string;
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
  rpi_rank: number | null;
  last10: WonLost;
  streak: number;
  starter: ProbableStarter;
  /** Lineup, defence, starter and bullpen ratings. */
  units: (number | null)[];
  lineup: PreviewHitter[];
}

export interface Meeting {
  game_id: number;
  week: number;
  weekday: string;
  stage: string;
  home_id: number;
  home_runs: number;
  away_runs: number;
}

export interface GamePreview {
  id: number;
  week: number;
  weekday: string;
  stage: string;
  conference: boolean;
  rival: boolean;
  /** Away, then home. */
  teams: [PreviewTeam, PreviewTeam];
  home_win: number;
  meetings: Meeting[];
}

export interface WeekGame {
  game_id: number;
  day: number;
  week: number;
  weekday: string;
  stage: string;
  home: boolean;
  conference: boolean;
  opponent_id: number;
  ours: ProbableStarter;
  theirs: ProbableStarter;
}

export interface HomeWeek {
  games: WeekGame[];
  rpi: { week: number; rank: number }[];
}

export interface SwapProgram {
  program_id: number;
  school: string;
  conference: string;
  rank: number | null;
  power: number | null;
  miles: number;
}

export interface SlateSeries {
  game_id: number;
  week: number;
  midweek: boolean;
  home: boolean;
  conference: boolean;
  games: number;
  opponent: SwapProgram;
}

export interface SwapOption extends SwapProgram {
  opponent_id: number;
  opponent: string;
}

export interface SwapOptions {
  week: number;
  midweek: boolean;
  home: boolean;
  current: SwapProgram;
  options: SwapOption[];
}
