// The recruiting desk.
import { call } from "../bridge";

export const recruitingCommands = {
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
};
