// The pre-game pick: order edits and the ratings the lineup editor shows.
import type { GamePlayer, GameView, Pregame, Slot } from "../../api/replies/gameday";
import { hitterPositions } from "../../naming/labels";

export const emptyPick: Pregame = { starter: null, order: null };

/** Move the slot at place i to place j. */
export function moveSlot(order: readonly Slot[], i: number, j: number): Slot[] {
  const next = [...order];
  const [row] = next.splice(i, 1);
  next.splice(j, 0, row);
  return next;
}

/** Put a player into slot s; if he bats elsewhere, that slot takes s's player. */
export function putPlayer(order: readonly Slot[], s: number, playerId: number): Slot[] {
  const next = order.map((slot) => ({ ...slot }));
  const other = next.findIndex((slot, k) => k !== s && slot.player_id === playerId);
  if (other >= 0) next[other].player_id = next[s].player_id;
  next[s].player_id = playerId;
  return next;
}

/** Give slot s a position; a slot that had it takes s's old one. */
export function givePosition(order: readonly Slot[], s: number, position: string): Slot[] {
  const next = order.map((slot) => ({ ...slot }));
  const other = next.findIndex((slot, k) => k !== s && slot.position === position);
  if (other >= 0) next[other].position = next[s].position;
  next[s].position = position;
  return next;
}

/** Today's order of the player's side. */
export function todaysOrder(view: GameView): Slot[] {
  return view.state.teams[view.user_side].lineup.map((e) => ({
    player_id: e.id,
    position: e.position,
  }));
}

const gloveRating: Readonly<Record<string, number>> = {
  C: 4,
  "1B": 5,
  "2B": 5,
  SS: 5,
  "3B": 5,
  LF: 6,
  CF: 6,
  RF: 6,
};

/** His glove at a position; none for the DH. */
export function gloveAt(player: GamePlayer | undefined, position: string): number | null {
  const k = gloveRating[position];
  return k === undefined ? null : (player?.ratings[k] ?? null);
}

export function ovrAt(player: GamePlayer | undefined, position: string): number {
  return player?.ovr[hitterPositions.indexOf(position as (typeof hitterPositions)[number])] ?? 0;
}

/** The card's regulars not in today's order. */
export function sittingRegulars(view: GameView, order: readonly Slot[]): Slot[] {
  return view.card.filter(
    (c) => view.players[c.player_id] && !order.some((s) => s.player_id === c.player_id),
  );
}

export interface StarterGroups {
  scheduled: number[];
  rested: number[];
  notReady: number[];
}

/** The arm list's groups: the scheduled starter, then rested and not-ready starters. */
export function starterGroups(view: GameView, scheduled: number | null): StarterGroups {
  const others = view.starters.filter((id) => id !== scheduled);
  const rested = others.filter((id) => view.players[id]?.readiness?.start_available);
  return {
    scheduled: scheduled === null ? [] : [scheduled],
    rested,
    notReady: others.filter((id) => !rested.includes(id)),
  };
}

/** "3 R · 1 L · 2 S" over the hitters' hands. */
export function handCounts(view: GameView, ids: readonly number[]): string {
  return (["R", "L", "S"] as const)
    .map((h) => [ids.filter((id) => view.players[id]?.hand === h).length, h] as const)
    .filter(([n]) => n > 0)
    .map(([n, h]) => `${n} ${h}`)
    .join(" · ");
}
