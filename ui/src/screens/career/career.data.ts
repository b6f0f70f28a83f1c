// The coaching career's commands and the reply shapes its screens read.
import { api } from "../../api";
import type { SaveState } from "../shell/GameShell.data";

export type GoalKind = "omaha" | "super" | "tournament" | "rpi";
export type Pace = "ahead" | "on_track" | "behind";
export type SecurityStatus = "secure" | "stable" | "hot_seat" | "danger";
export type Verdict = "exceeded" | "met" | "fell_short" | "failed";
export type Departure = "fired" | "retired" | "left";

export interface SeasonGoal {
  kind: GoalKind;
  rpi: number;
}

export interface Mandate {
  goal: SeasonGoal;
  expectation: number;
  rpi: number | null;
  pace: Pace | null;
  security: number;
  status: SecurityStatus;
  seasons: number;
  grace: number;
  firing: boolean;
}

export interface CoachRecord {
  recruiting: number;
  scouting: number;
  development: number;
  points: number;
}

export interface CoachEffects {
  pitches: number;
  budget: number;
  scouts: number;
  picks: number;
  next: [number | null, number | null, number | null];
}

export interface CoachStop {
  program_id: number;
  school: string;
  first: number;
  last: number | null;
  w: number;
  l: number;
  titles: number;
  omaha: number;
  tournaments: number;
  prestige_start: number;
  prestige_end: number;
  ended: Departure | null;
}

export interface CareerSeason {
  year: number;
  program_id: number;
  school: string;
  w: number;
  l: number;
  finish: string;
  rpi: number | null;
  expectation: number;
  score: number;
  grade: number;
  verdict: Verdict;
  security: number;
  fired: boolean;
}

export interface CoachHonor {
  year: number;
  program_id: number;
  school: string;
  conference: string | null;
}

export interface CoachingCareer {
  name: string;
  seasons: CareerSeason[];
  stops: CoachStop[];
  turned_down: { year: number; program_id: number; school: string; prestige: number }[];
  honors: CoachHonor[];
  reputation: number;
  firing: boolean;
  coach: CoachRecord;
}

export interface CoachHistory {
  name: string;
  yours: boolean;
  retired: boolean;
  program_id: number | null;
  school: string | null;
  /** His post at `school`; null without one. */
  role: "head" | "assistant" | null;
  seasons: Pick<
    CareerSeason,
    "year" | "program_id" | "school" | "w" | "l" | "finish" | "rpi" | "fired"
  >[];
  stops: CoachStop[];
  honors: CoachHonor[];
}

export interface Offer {
  program_id: number;
  school: string;
  nickname: string;
  conference: string;
  prestige: number;
  team_ovr: number;
  w: number;
  l: number;
  finish: string;
  opened: Departure;
  status: "open" | "accepted" | "declined";
}

export interface Invite {
  conference_id: number;
  abbrev: string;
  name: string;
  members: number;
  prestige: number;
  payout: number;
  current_payout: number;
  travel: number;
  current_travel: number;
  exit_fee: number;
  swap_id: number;
  swap_school: string;
  status: "open" | "accepted" | "declined";
}

export interface CarouselEntry {
  program_id: number;
  school: string;
  prestige: number;
  coach_id: number;
  coach: string;
  seasons: number;
  departure: Departure;
  yours: boolean;
}

export interface EvaluationView {
  year: number;
  school: string;
  expectation: number;
  score: number;
  goal: SeasonGoal;
  rpi: number | null;
  finish: string;
  w: number;
  l: number;
  class_rank: number | null;
  expected_class_rank: number | null;
  recruiting: number | null;
  grade: number;
  verdict: Verdict;
  grades: (number | null)[];
  security_before: number;
  security: number;
  status: SecurityStatus;
  seasons: number;
  fired: boolean;
  firing: boolean;
  moved_to: string | null;
  offers: Offer[];
  invites: {
    on: boolean;
    next: number | null;
    champion: boolean;
    from: string;
    invites: Invite[];
  };
  carousel: CarouselEntry[];
  points: number;
  coach: CoachRecord;
}

export type Split = readonly [number, number, number];

export const careerData = {
  mandate: () => api.mandate() as Promise<Mandate | null>,
  coachingCareer: () => api.coachingCareer() as Promise<CoachingCareer>,
  coachHistory: (coachId: number) => api.coachHistory(coachId) as Promise<CoachHistory>,
  evaluation: () => api.evaluation() as Promise<EvaluationView>,
  acceptOffer: (programId: number) => api.acceptOffer(programId) as Promise<SaveState>,
  acceptInvite: (conferenceId: number) => api.acceptInvite(conferenceId) as Promise<SaveState>,
  spendCoachPoints: (split: Split) => api.spendCoachPoints(split) as Promise<CoachRecord>,
  coachEffects: (split: Split) => api.coachEffects(split) as Promise<CoachEffects>,
};
