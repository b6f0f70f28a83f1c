// The coaching career and conference moves.
import { call } from "../bridge";
import { points } from "../points";
import type { PointSplit } from "../types";

export const careerCommands = {
  mandate: () => call("mandate"),
  evaluation: () => call("evaluation"),
  acceptOffer: (programId: number) => call("accept_offer", { programId }),
  acceptInvite: (conferenceId: number) => call("accept_invite", { conferenceId }),
  spendCoachPoints: (split: PointSplit) => call("spend_coach_points", points(split)),
  coachEffects: (split: PointSplit) => call("coach_effects", points(split)),
  coachingCareer: () => call("coaching_career"),
  coachHistory: (coachId: number) => call("coach_history", { coachId }),
};
