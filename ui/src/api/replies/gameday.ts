// The game-day reply: one game at its current stop, as every game-day command returns it.
import type { SchoolColors } from "../../theme/teamPalette";

export type PlayEventName =
  | "strikeout"
  | "walk"
  | "hit_by_pitch"
  | "single"
  | "double"
  | "triple"
  | "home_run"
  | "ground_out"
  | "fielders_choice"
  | "double_play"
  | "fly_out"
  | "sac_fly"
  | "line_out"
  | "reached_on_error"
  | "stolen_base"
  | "caught_stealing"
  | "wild_pitch"
  | "sac_bunt"
  | "intentional_walk";

/** `from` 0 is the batter, 1-3 the bases; `to` 0 is out, 1-3 a base, 4 home. */
export interface RunnerMove {
  player: number;
  from: number;
  to: number;
}

export interface PlayEntry {
  inning: number;
  top: boolean;
  /** The runner for a stolen base or caught stealing. */
  batter: number;
  pitcher: number;
  event: PlayEventName;
  /** Outs before the play. */
  outs: number;
  runs: number;
  bases: number;
  pitches: number;
  zone: string | null;
  moves: RunnerMove[];
}

export type SubKind = "pitcher" | "pinch_hitter" | "pinch_runner" | "defense" | "switch";

export interface Substitution {
  at: number;
  inning: number;
  top: boolean;
  team: number;
  kind: SubKind;
  player_in: number;
  player_out: number;
  position: string | null;
}

export type CallKind = "normal" | "bunt" | "steal" | "walk";

export type GameAction =
  | { kind: "call"; call: CallKind }
  | { kind: "staff" }
  | { kind: "pitcher"; id: number }
  | { kind: "pinch_hit"; id: number }
  | { kind: "pinch_run"; base: number; id: number }
  | { kind: "defense"; id: number; out: number }
  | { kind: "switch"; a: number; b: number };

export interface Odds {
  reach: number | null;
  k: number | null;
  hr: number | null;
}

export interface OddsEntry {
  id: number;
  odds: Odds;
}

export interface Readiness {
  percent: number;
  pitches_7_days: number;
  consecutive_days: number;
  pitched_today: boolean;
  start_available: boolean;
  relief_available: boolean;
  start_ready_in: number;
  relief_ready_in: number;
}

export interface GameBattingLine {
  player_id: number;
  position: string;
  entered: string | null;
  pa: number;
  ab: number;
  r: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  bb: number;
  so: number;
  sb: number;
}

export interface GamePitchingLine {
  player_id: number;
  started: boolean;
  outs: number;
  pitches: number;
  h: number;
  r: number;
  er: number;
  bb: number;
  so: number;
  decision: "W" | "L" | "S" | null;
}

export interface SeasonBatting {
  pa: number;
  ab: number;
  h: number;
  hr: number;
  rbi: number;
}

export interface SeasonPitching {
  outs: number;
  er: number;
  so: number;
}

export interface GamePlayer {
  name: string;
  last: string;
  face_key: string;
  class: string;
  listed: string;
  hand: string;
  ratings: number[];
  ovr: number[];
  condition: number | null;
  readiness: Readiness | null;
  limit: number | null;
  batting: SeasonBatting | null;
  pitching: SeasonPitching | null;
}

export interface TeamHeader {
  program_id: number;
  school: string;
  nickname: string;
  colors: SchoolColors;
  w: number;
  l: number;
}

export interface Slot {
  player_id: number;
  position: string;
}

export interface TeamState {
  lineup: { id: number; position: string }[];
  up: number;
  pitcher: { id: number; pitches: number; limit: number; fatigue: number | null };
  bench: number[];
  bullpen: number[];
  runs: number;
  hits: number;
  errors: number;
  innings: number[];
  batting: GameBattingLine[];
  pitching: GamePitchingLine[];
}

export interface GameState {
  inning: number;
  top: boolean;
  outs: number;
  over: boolean;
  bases: [number | null, number | null, number | null];
  teams: [TeamState, TeamState];
  plays: PlayEntry[];
  subs: Substitution[];
  calls: CallKind[];
  advice: GameAction | null;
  odds: Odds | null;
  bench_odds: OddsEntry[];
  pen_odds: OddsEntry[];
}

export interface GameView {
  game_id: number;
  started: boolean;
  stage: string;
  week: number;
  weekday: string;
  /** 0 away, 1 home. */
  user_side: number;
  teams: [TeamHeader, TeamHeader];
  players: Record<string, GamePlayer>;
  state: GameState;
  starters: number[];
  card: Slot[];
  start_odds: OddsEntry[];
  bat_odds: OddsEntry[];
}

export interface Pregame {
  starter: number | null;
  order: Slot[] | null;
}
