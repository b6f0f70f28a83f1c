// The Lineup screen's commands and the shapes of the lineup view.
import { api } from "../../api";

export interface Slot {
  player_id: number;
  position: string;
}

export interface Depth {
  position: string;
  backup: number | null;
  rest_below: number;
}

export interface LineupCard {
  order: Slot[];
  rotation: number[];
  closer: number | null;
  setup: number | null;
  depth: Depth[];
}

export interface BattingLine {
  pa: number;
  ab: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  bb: number;
  so: number;
  hbp: number;
  sf: number;
  sb: number;
  [field: string]: number;
}

export interface FieldingLine {
  position: string;
  g: number;
  outs: number;
  po: number;
  a: number;
  e: number;
  oaa: number;
  fld: number;
  rng: number;
  arm: number;
  [field: string]: number | string;
}

export interface PitchingLine {
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  outs: number;
  h: number;
  er: number;
  bb: number;
  so: number;
  [field: string]: number;
}

export interface Hitter {
  player_id: number;
  name: string;
  listed: string;
  bats: string;
  ovr_at: number[];
  batting: number[];
  fielding: number[];
  stats: BattingLine | null;
  fielding_stats: FieldingLine[];
  condition: number;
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

export interface Pitcher {
  player_id: number;
  name: string;
  listed: string;
  sp: number;
  rp: number;
  stamina: number;
  pitching: number[];
  stats: PitchingLine | null;
  readiness: Readiness;
  start_limit: number;
  relief_limit: number;
}

export interface Sit {
  player_id: number;
  position: string;
  replaced_by: number;
}

export interface LineupView {
  custom: boolean;
  card: LineupCard;
  auto: LineupCard;
  hitters: Hitter[];
  pitchers: Pitcher[];
  readiness_day: number;
  next_game_day: number | null;
  sits: Sit[];
  /** Per position C to DH, the starter's starts in a four-game week at each rest line 0-100. */
  weekly_starts: (number | null)[][];
}

export const lineupData = {
  lineup: () => api.lineup() as Promise<LineupView>,
  saveLineup: (card: LineupCard) => api.saveLineup(card as never) as Promise<LineupView>,
  autoDepth: (order: Slot[]) => api.autoDepth(order) as Promise<Depth[]>,
};
