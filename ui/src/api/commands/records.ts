// Records, awards, history, rivalries and the Mount Rushmore.
import { call } from "../bridge";
import type { RecordScope, RecordSpan } from "../types";

export const recordsCommands = {
  recordsMeta: () => call("records_meta"),
  leaders: (span: RecordSpan, scope: RecordScope) => call("leaders", { span, scope }),
  leaderboard: (span: RecordSpan, scope: RecordScope, stat: string, pitching: boolean) =>
    call("leaderboard", { span, scope, stat, pitching }),
  awards: (year: number) => call("awards", { year }),
  awardCeremony: (year: number) => call("award_ceremony", { year }),
  historyTimeline: () => call("history_timeline"),
  conferenceHistory: (conferenceId: number) => call("conference_history", { conferenceId }),
  programLedger: () => call("program_ledger"),
  programHonors: (programId: number) => call("program_honors", { programId }),
  rushmore: (scope: RecordScope) => call("rushmore", { scope }),
  rushmoreCandidates: () => call("rushmore_candidates"),
  rivals: (programId: number) => call("rivals", { programId }),
  rivalrySeries: (programId: number, rivalId: number) =>
    call("rivalry_series", { programId, rivalId }),
  rushmoreCarvings: (year: number) => call("rushmore_carvings", { year }),
  rushmorePick: (playerId: number, replaceId: number | null) =>
    call("rushmore_pick", { playerId, replaceId }),
  rushmoreUnpick: (playerId: number) => call("rushmore_unpick", { playerId }),
  playerHistory: (playerId: number) => call("player_history", { playerId }),
};
