// Reply shapes of the player and program page commands: profile, development, hometowns.
import type { SchoolColors } from "../../theme/teamPalette";

export interface SeasonBatting {
  g: number;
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
  hbp: number;
  sb: number;
  cs: number;
  sf: number;
}

export interface SeasonPitching {
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  outs: number;
  h: number;
  r: number;
  er: number;
  bb: number;
  so: number;
  hr: number;
  hbp: number;
  fip_base: number;
}

export interface PlayerSeasonLine {
  year: number;
  program_id: number;
  school: string;
  class: string;
  batting: SeasonBatting;
  pitching: SeasonPitching;
  war: number;
}

export interface FieldingLine {
  year: number;
  program_id: number;
  position: string;
  g: number;
  pa: number;
  outs: number;
  po: number;
  a: number;
  e: number;
  oaa: number;
  fld: number;
  rng: number;
  arm: number;
  frm: number;
}

export interface GameLogBatting {
  position: string;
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

export interface GameLogPitching {
  started: boolean;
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

export interface GameLogEntry {
  game_id: number;
  week: number;
  weekday: string;
  stage: string;
  home: boolean;
  opponent: string;
  opponent_id: number;
  runs_for: number;
  runs_against: number;
  batting: GameLogBatting | null;
  pitching: GameLogPitching | null;
}

export interface RatingHistoryEntry {
  year: number;
  class: string;
  ovr: number;
  ratings: (number | null)[];
}

export interface Honor {
  year: number;
  kind: string;
  conference: string | null;
  team: number;
  slot: string | null;
}

export interface ProgramRef {
  id: number;
  school: string;
  nickname: string;
  conference: string;
  colors: SchoolColors;
}

export type PlayerStatus = "rostered" | "incoming" | "graduated" | "left" | "recruit" | "unsigned";

export interface PlayerCard {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  playing: string | null;
  class: string;
  status: PlayerStatus;
  bats: string;
  throws: string;
  hometown: string;
  home_state: string;
  program: ProgramRef | null;
  stars: number | null;
  national_rank: number | null;
  position_rank: number | null;
  recruit_position: string | null;
  signed: [number, number] | null;
  potential: string | null;
  ovr: number | null;
  ratings: number[] | null;
  seasons: PlayerSeasonLine[];
  fielding: FieldingLine[];
  games: GameLogEntry[];
  rating_history: RatingHistoryEntry[];
  honors: Honor[];
  booster: { program_id: number; school: string; joined: number; left: number | null } | null;
}

export interface OvrYear {
  year: number;
  ovr: number;
}

export interface GrowthBreakdown {
  points: {
    grade: number;
    staff: number;
    budget: number;
    facility: number;
    play: number;
    roll: number;
    ceiling: number;
  };
  gain: number;
  staff: number;
  budget: number;
  facility: number;
  play: number;
  roll: number;
  facility_level: number;
  share: number;
}

export interface DevelopmentEntry {
  player_id: number;
  name: string;
  position: string;
  class: string;
  potential: string;
  ovr_before: number;
  ovr_after: number;
  expected: number;
  ratings: { name: string; before: number; after: number }[];
  factors: GrowthBreakdown | null;
}

export interface FacilityEffect {
  level: number;
  multiplier: number;
}

export interface DevelopmentReport {
  players: DevelopmentEntry[];
  program: {
    staff_rating: number;
    budget: number;
    staff: number;
    money: number;
    indoor: FacilityEffect | null;
    dev_center: FacilityEffect | null;
  } | null;
}

export interface HometownPlayer {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  hometown: string;
  home_state: string;
  lat: number;
  lon: number;
  miles: number;
  first_year: number | null;
  last_year: number | null;
  current: boolean;
}

export interface HometownMapReply {
  campus: { city: string; state: string; lat: number; lon: number };
  players: HometownPlayer[];
}
