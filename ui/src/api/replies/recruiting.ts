// Reply shapes of the recruiting commands.
import type { SchoolColors } from "../../theme/teamPalette";

export interface RatingWindow {
  lo: number;
  hi: number;
}

/** A school in a recruit's signing line. */
export interface LineSchool {
  school: string;
  colors: SchoolColors;
  open: number;
}

/** The player's place in a recruit's signing line. */
export interface SigningLine {
  place: number;
  out: number;
  ahead: LineSchool[];
  next: LineSchool | null;
}

export interface RecruitRow {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  hometown: string;
  home_state: string;
  stars: number;
  ovr: RatingWindow | null;
  potential: string | null;
  scouted: boolean;
  interest: number;
  rank: number;
  pitched_this_week: boolean;
  pitches: number;
  gained: number;
  busts: number;
  weeks: number[];
  target: boolean;
  signed_with: string | null;
  leading: boolean;
  line: SigningLine | null;
  national_rank: number;
  position_rank: number;
  miles: number;
  depth: number;
  need: number;
  rival: string | null;
  rival_colors: SchoolColors | null;
  margin: number;
  gap: number;
}

export interface StaffCoach {
  coach_id: number;
  name: string;
  role: string;
  recruiting: number;
  used: number;
  max: number;
}

export interface RankPoints {
  rank: number;
  points: number;
}

export interface RecruitingState {
  week: number;
  wave: number;
  coaches: StaffCoach[];
  scouts_used: number;
  scouts_max: number;
  coverage: number;
  open_slots: number;
  recommended_signings: number[];
  signed: number;
  on_board: number;
  class: RankPoints | null;
  /** The staff finished this pitching week for the player ("CPU Finish Week"). */
  staff_finished: boolean;
}

export interface ProgramInterest {
  program_id: number;
  school: string;
  rank: number;
  parts: {
    prestige: number;
    location: number;
    playing_time: number;
    fit: number;
    facilities: number;
  };
  pitches: number;
  total: number;
  /** The back end's order among equal totals: the higher goes first. */
  tie: number;
}

export interface PitchLogEntry {
  week: number;
  coach: string;
  gain: number;
  busted: boolean;
}

export interface RecruitDetail {
  recruit: RecruitRow;
  bats: string;
  throws: string;
  ratings: RatingWindow[] | null;
  top: ProgramInterest[];
  mine: ProgramInterest | null;
  reach: number;
  pitches: PitchLogEntry[];
}

export interface IntRange {
  min: number;
  max: number;
}

export interface PitchCard {
  cost: IntRange;
  effect: IntRange;
}

export interface PitchPlay {
  card: PitchCard;
  cost: number;
  effect: number;
}

export type PitchStatus = "open" | "banked" | "exhausted" | "busted";

export interface Pitch {
  recruit_id: number;
  coach_id: number;
  budget: number;
  remaining: number;
  gained: number;
  status: PitchStatus;
  hand: PitchCard[] | null;
  plays: PitchPlay[];
  result: number | null;
}

/** The members every reported recruit starts with. */
export interface ReportedRecruit {
  recruit_id: number;
  name: string;
  position: string;
  stars: number;
}

export interface SchoolMark {
  school: string;
  colors: SchoolColors;
}

export interface WeekMove extends ReportedRecruit {
  before: number;
  after: number;
  passed: number;
  passed_by: SchoolMark[];
}

export interface WeekReport {
  week: number;
  targets: number;
  leading_before: number;
  leading_after: number;
  open_slots: number;
  pitches: number;
  gained: number;
  busts: number;
  moves: WeekMove[];
  rivals: (SchoolMark & { pitches: number })[];
  rival_pitches: number;
}

export interface AutoPitch extends ReportedRecruit {
  coach: string;
  gain: number;
  before: number;
  after: number;
}

export interface AutoWeek {
  scouted: ReportedRecruit[];
  pitches: AutoPitch[];
}

export interface SigningEntry extends ReportedRecruit {
  national_rank: number | null;
  school: string;
  colors: SchoolColors;
  wave: number;
  passed: boolean;
}

export interface SigningMove extends ReportedRecruit {
  before: SigningLine;
  after: SigningLine;
}

export interface SigningReport {
  first_wave: number;
  last_wave: number;
  signed: SigningEntry[];
  lost: SigningEntry[];
  moves: SigningMove[];
  national: SigningEntry[];
  national_count: number;
  class_before: RankPoints;
  class_after: RankPoints;
  done: boolean;
}

export interface ClassRow {
  program_id: number;
  school: string;
  conference: string;
  rank: number;
  points: number;
  signees: number;
  five: number;
  four: number;
  three: number;
  two: number;
  one: number;
  avg_stars: number;
  best: string | null;
  best_id: number | null;
}
