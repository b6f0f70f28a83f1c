// The recruiting desk.
import { call } from "../bridge";
import type {
  AutoWeek,
  ClassRow,
  Pitch,
  RecruitDetail,
  RecruitingState,
  RecruitRow,
  SigningReport,
  WeekReport,
} from "../replies/recruiting";

export const recruitingCommands = {
  recruits: () => call<RecruitRow[]>("recruits"),
  classRankings: () => call<ClassRow[]>("class_rankings"),
  recruit: (id: number) => call<RecruitDetail>("recruit", { id }),
  recruitingState: () => call<RecruitingState>("recruiting_state"),
  targetRecruit: (recruitId: number, on: boolean) =>
    call<null>("target_recruit", { recruitId, on }),
  suggestTargets: () => call<number[]>("suggest_targets"),
  recruitingWeekReport: () => call<WeekReport>("recruiting_week_report"),
  scout: (recruitId: number) => call<null>("scout", { recruitId }),
  pitchStart: (recruitId: number, coachId: number) =>
    call<Pitch>("pitch_start", { recruitId, coachId }),
  pitchAuto: (recruitId: number, coachId: number) =>
    call<Pitch>("pitch_auto", { recruitId, coachId }),
  pitchPlay: (card: number | null) => call<Pitch>("pitch_play", { card }),
  autoRecruitWeek: () => call<AutoWeek>("auto_recruit_week"),
  endRecruitingWeek: () => call("end_recruiting_week"),
  signRecruits: (recruitIds: number[]) =>
    call<{ game: unknown; report: SigningReport }>("sign_recruits", { recruitIds }),
  finishSigning: () => call("finish_signing"),
};
