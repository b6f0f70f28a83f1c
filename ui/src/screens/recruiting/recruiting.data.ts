// The recruiting screens' commands.
import { api } from "../../api";
import type { SaveState } from "../shell/GameShell.data";

export const recruitingData = {
  recruits: () => api.recruits(),
  state: () => api.recruitingState(),
  roster: (programId: number) => api.roster(programId),
  detail: (id: number) => api.recruit(id),
  target: (id: number, on: boolean) => api.targetRecruit(id, on),
  suggest: () => api.suggestTargets(),
  weekReport: () => api.recruitingWeekReport(),
  scout: (id: number) => api.scout(id),
  pitchStart: (id: number, coachId: number) => api.pitchStart(id, coachId),
  pitchAuto: (id: number, coachId: number) => api.pitchAuto(id, coachId),
  pitchPlay: (card: number | null) => api.pitchPlay(card),
  autoWeek: () => api.autoRecruitWeek(),
  sign: async (ids: number[]) => {
    const reply = await api.signRecruits(ids);
    return { game: reply.game as SaveState, report: reply.report };
  },
  classRankings: () => api.classRankings(),
  programs: () => api.listPrograms(),
};
