// The roster turnover's counts and legacy marks.
import type { RosterPlayer } from "../../api/replies/programs";
import type { LegacyCandidate } from "./team.data";

export type TurnoverForm = "leaving" | "returning";

export interface LegacyMark {
  score: number;
  rank: number;
}

export const isDeparting = (p: Pick<RosterPlayer, "class">) => p.class === "SR";

export function turnoverRows<P extends Pick<RosterPlayer, "class">>(
  players: readonly P[],
  form: TurnoverForm,
): P[] {
  return players.filter((p) => isDeparting(p) === (form === "leaving"));
}

export const openSlots = (limit: number, returning: number) => Math.max(0, limit - returning);

/** Each candidate's score in whole points and his place in the list, best first. */
export function legacyMarks(candidates: readonly LegacyCandidate[]): Map<number, LegacyMark> {
  return new Map(
    candidates.map((c, i) => [c.player_id, { score: Math.round(c.score * 100), rank: i + 1 }]),
  );
}

export const legacySort = (mark: LegacyMark | undefined) => mark?.score ?? -1;

export function releaseToast(p: RosterPlayer) {
  return {
    title: `Released ${p.first_name} ${p.last_name}`,
    body: `${p.position} · ${p.class} · ${p.ovr} OVR`,
  };
}
