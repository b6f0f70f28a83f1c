// Reply shapes of the week report, the league's notes and moves, and the team statistics.
import type { SeasonBatting, SeasonPitching } from "./players";
import type { StandingsOdds, WonLost } from "./results";

export interface WeekNote {
  program_id: number;
  school: string;
  label: string;
  title: string;
}

export interface RpiMove {
  program_id: number;
  school: string;
  w: number;
  l: number;
  rank: number;
  prior: number;
}

export interface WeekSeriesGame {
  game_id: number;
  weekday: string;
  runs_for: number;
  runs_against: number;
}

export interface WeekSeries {
  week: number;
  opponent_id: number;
  opponent: string;
  home: boolean;
  conference: boolean;
  rival: boolean;
  games: WeekSeriesGame[];
  verdict: string | null;
}

export interface WeekHitter {
  player_id: number;
  name: string;
  position: string;
  program_id: number;
  school: string;
  pa: number;
  ab: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  r: number;
  bb: number;
  sb: number;
  so: number;
  ops: number | null;
}

export interface WeekPitcher {
  player_id: number;
  name: string;
  program_id: number;
  school: string;
  games: number;
  starts: number;
  outs: number;
  h: number;
  er: number;
  bb: number;
  so: number;
  w: number;
  l: number;
  sv: number;
}

export interface RaceRow {
  program_id: number;
  school: string;
  conf_w: number;
  conf_l: number;
  w: number;
  l: number;
  place: number;
  prior: number | null;
}

export interface NextGame {
  week: number;
  weekday: string;
  opponent_id: number;
  opponent: string;
  home: boolean;
  conference: boolean;
}

export type WeekPace = "ahead" | "on_track" | "behind";

export interface BeforeAfter<T> {
  before: T | null;
  after: T | null;
}

export interface WeekReport {
  from_week: number;
  to_week: number;
  title: string;
  series: WeekSeries[];
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
  record: WonLost;
  conf_record: WonLost;
  streak: number;
  conference: string;
  rpi: BeforeAfter<number>;
  place: BeforeAfter<number>;
  games_back: number | null;
  odds: BeforeAfter<StandingsOdds>;
  pace: BeforeAfter<WeekPace>;
  goal_rpi: number | null;
  hitters: WeekHitter[];
  pitcher: WeekPitcher | null;
  cold: WeekHitter | null;
  honor_hitter: WeekHitter | null;
  honor_pitcher: WeekPitcher | null;
  race: RaceRow[];
  berths: number;
  notes: WeekNote[];
  next: NextGame[];
  next_records: [number, number, number, number | null][];
  last: boolean;
}

export type MetricKind = "rate" | "per" | "count";

export interface MetricRank {
  key: string;
  label: string;
  title: string;
  group: string;
  kind: MetricKind;
  value: number | null;
  league: number | null;
  national: number;
  teams: number;
  conference: number;
  conference_teams: number;
}

export interface StatColumn {
  key: string;
  label: string;
  title: string;
  group: string;
  kind: MetricKind;
  lower: boolean;
}

export interface LeagueTeamRow {
  program_id: number;
  school: string;
  conference_id: number;
  conference: string;
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
  values: (number | null)[];
}

export interface LeagueTeamStats {
  columns: StatColumn[];
  teams: LeagueTeamRow[];
}

// A player's season line in the team tables: the profile's season totals with who he is.
interface PlayerRow {
  player_id: number;
  name: string;
  position: string;
  war: number | null;
}

export interface SeasonBattingRow extends SeasonBatting, PlayerRow {}

export interface SeasonPitchingRow extends SeasonPitching, PlayerRow {}

export interface SeasonFieldingRow {
  player_id: number;
  name: string;
  year: number;
  program_id: number;
  position: string;
  g: number;
  pa: number;
  outs: number;
  po: number;
  a: number;
  e: number;
  oaa: number | null;
  fld: number | null;
  rng: number | null;
  arm: number | null;
  frm: number | null;
}

export interface TeamStats {
  batting: SeasonBattingRow[];
  pitching: SeasonPitchingRow[];
  fielding: SeasonFieldingRow[];
}
