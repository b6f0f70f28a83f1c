// The Training screen's names, counts and texts.
import { MINUS } from "../../format/numbers";
import { isPitcher } from "../../naming/labels";
import type { TrainingPick, TrainingReply } from "./team.data";

export const hitterTrainingNames = [
  "Contact",
  "Power",
  "Eye",
  "Speed",
  "C Glove",
  "IF Glove",
  "OF Glove",
  "Arm",
];
export const pitcherTrainingNames = ["Stamina", "Fastball", "Offspeed", "Control", "IQ"];

export const trainingNames = (position: string) =>
  isPitcher(position) ? pitcherTrainingNames : hitterTrainingNames;

export const picksLeft = (reply: TrainingReply | null) =>
  reply ? Math.max(0, reply.max - reply.used) : 0;

/** The pick already spent on this rating of this player, if any. */
export function pickOf(
  reply: TrainingReply | null,
  playerId: number,
  rating: string,
): TrainingPick | null {
  return reply?.picks.find((p) => p.player_id === playerId && p.rating === rating) ?? null;
}

export function trainButtonLabel(left: number, chosen: string | null): string {
  if (left === 0) return "No Picks Left";
  return chosen === null ? "Pick a Rating" : `Train ${chosen}`;
}

/** A gain with its sign; no gain still reads "+0". */
export const signedGain = (gain: number) => (gain < 0 ? `${MINUS}${-gain}` : `+${gain}`);

export function trainToast(rating: string, gain: number, name: string) {
  return {
    title: `${rating} ${signedGain(gain)}`,
    body: name,
    tone: gain > 0 ? ("good" as const) : undefined,
  };
}
