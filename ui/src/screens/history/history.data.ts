// The history views' commands and the reply shapes their screens read. Optional fields come as
// null from the back end; the screens read null and absent alike.
import { api } from "../../api";
import type { RecordScope } from "../../api/types";
import type { SchoolColors } from "../../theme/teamPalette";
import type { AwardKind } from "../records/records.data";

export interface FaceHonor {
  kind: AwardKind;
  national: boolean;
  count: number;
}

export interface Face {
  player_id: number;
  name: string;
  position: string;
  program_id: number;
  school: string;
  colors: SchoolColors;
  face_key: string;
  first: number;
  last: number;
  seasons: number;
  war: number;
  score: number;
  honors: FaceHonor[];
  titles: number;
  best_year?: number | null;
  omaha: number;
  carved?: number | null;
  picked_by?: string | null;
}

export interface CarvingEvent {
  year: number;
  player_id: number;
  name: string;
  school?: string | null;
  replaced_id?: number | null;
  replaced?: string | null;
  picked_by?: string | null;
}

export interface RushmoreReply {
  faces: Face[];
  next: Face[];
  events: CarvingEvent[];
  editable: boolean;
  seasons: number;
}

export interface Carving {
  scope: "national" | "conference" | "program";
  title: string;
  rank?: number | null;
  face: Face;
  replaced_id?: number | null;
  replaced?: string | null;
}

export interface SchoolRef {
  program_id: number;
  school: string;
}

export interface TimelineEntry {
  year: number;
  champion?: (SchoolRef & { w: number; l: number }) | null;
  runner_up?: SchoolRef | null;
  final_series?: string | null;
  rpi_top?: SchoolRef | null;
  awards: (SchoolRef & { kind: AwardKind; player_id: number; name: string })[];
}

export interface ConferenceYear {
  year: number;
  regular?: (SchoolRef & { conf_w: number; conf_l: number }) | null;
  tournament?: SchoolRef | null;
  bids: number;
  deepest?: (SchoolRef & { finish: string }) | null;
}

export interface SeasonRow {
  program_id: number;
  school: string;
  conference: string;
  year: number;
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
  conf_rank: number;
  rpi_rank?: number | null;
  class_rank?: number | null;
  finish: string;
  prestige_before: number;
  prestige_after: number;
  runs_for: number;
  runs_against: number;
  coach_id?: number | null;
  coach?: string | null;
}

export interface ProgramHonor {
  year: number;
  kind: AwardKind;
  conference_id?: number | null;
  conference?: string | null;
  team: number;
  slot?: string | null;
  player_id: number;
  name: string;
  position: string;
  class: string;
  line: string;
}

export interface LedgerRow {
  program_id: number;
  school: string;
  conference: string;
  seasons: number;
  w: number;
  l: number;
  titles: number;
  finals: number;
  omaha: number;
  tourneys: number;
  conf_titles: number;
  conf_tourneys: number;
  best: string;
  best_year: number;
  prestige: number;
  prestige_start: number;
}

export interface Meeting {
  game_id?: number;
  year: number;
  stage: string;
  runs_for: number;
  runs_against: number;
}

export interface Rival {
  program_id: number;
  school: string;
  conference: string;
  since: number;
  heat_share: number;
  w: number;
  l: number;
  last10_w: number;
  last10_l: number;
  streak: number;
  post_w: number;
  post_l: number;
  close_w: number;
  close_l: number;
  last?: Meeting | null;
}

export interface RivalrySeries {
  rival: Rival;
  seasons: { year: number; w: number; l: number; runs_for: number; runs_against: number }[];
  postseason: (Meeting & { eliminated: boolean })[];
}

export const historyApi = {
  timeline: () => api.historyTimeline() as Promise<TimelineEntry[]>,
  conferenceHistory: (conferenceId: number) =>
    api.conferenceHistory(conferenceId) as Promise<ConferenceYear[]>,
  ledger: () => api.programLedger() as Promise<LedgerRow[]>,
  programHistory: (programId: number) => api.programHistory(programId) as Promise<SeasonRow[]>,
  programHonors: (programId: number) => api.programHonors(programId) as Promise<ProgramHonor[]>,
  rushmore: (scope: RecordScope) => api.rushmore(scope) as Promise<RushmoreReply>,
  candidates: () => api.rushmoreCandidates() as Promise<Face[]>,
  carvings: (year: number) => api.rushmoreCarvings(year) as Promise<Carving[]>,
  pick: (playerId: number, replaceId: number | null) =>
    api.rushmorePick(playerId, replaceId) as Promise<unknown>,
  unpick: (playerId: number) => api.rushmoreUnpick(playerId) as Promise<unknown>,
  rivals: (programId: number) => api.rivals(programId) as Promise<Rival[]>,
  rivalrySeries: (programId: number, rivalId: number) =>
    api.rivalrySeries(programId, rivalId) as Promise<RivalrySeries | null>,
};
