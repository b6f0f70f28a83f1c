// The Lineup screen's editing rules: every edit returns a new card and keeps nine distinct
// hitters at nine distinct positions and four distinct starters.
import type { Depth, LineupCard, Slot } from "./lineup.data";

export const cardPositions = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"] as const;

const withOrder = (card: LineupCard, order: Slot[]): LineupCard => ({ ...card, order });

/** Puts hitter `x` into slot `s`: a starter swaps spots; a bench player hands the former
 *  starter every backup role he held. */
export function putIntoSlot(card: LineupCard, x: number, s: number): LineupCard {
  const former = card.order[s].player_id;
  if (former === x) return card;
  const from = card.order.findIndex((slot) => slot.player_id === x);
  const order = card.order.map((slot, i) =>
    i === s ? { ...slot, player_id: x } : i === from ? { ...slot, player_id: former } : slot,
  );
  if (from >= 0) return withOrder(card, order);
  const depth = card.depth.map((d) => (d.backup === x ? { ...d, backup: former } : d));
  return { ...card, order, depth };
}

/** Gives slot `s` position `q`; the slot that held `q` takes the old one. */
export function givePosition(card: LineupCard, s: number, q: string): LineupCard {
  const old = card.order[s].position;
  if (old === q) return card;
  return withOrder(
    card,
    card.order.map((slot, i) =>
      i === s ? { ...slot, position: q } : slot.position === q ? { ...slot, position: old } : slot,
    ),
  );
}

/** Moves the row at `i` to `j`; a move outside the order or onto itself is ignored. */
export function moveRow(card: LineupCard, i: number, j: number): LineupCard {
  if (j < 0 || j >= card.order.length || j === i) return card;
  const order = [...card.order];
  const [row] = order.splice(i, 1);
  order.splice(j, 0, row);
  return withOrder(card, order);
}

export function depthOf(card: Pick<LineupCard, "depth">, q: string): Depth {
  return card.depth.find((d) => d.position === q) ?? { position: q, backup: null, rest_below: 0 };
}

export function setDepth(card: LineupCard, q: string, change: Partial<Depth>): LineupCard {
  const found = card.depth.some((d) => d.position === q);
  const depth = found
    ? card.depth.map((d) => (d.position === q ? { ...d, ...change } : d))
    : [...card.depth, { position: q, backup: null, rest_below: 0, ...change }];
  return { ...card, depth };
}

/** Names `x` (or nobody) the backup at `q`; the staff's choice brings the staff's rest line. */
export function setBackup(
  card: LineupCard,
  q: string,
  x: number | null,
  staff: readonly Depth[] | null,
): LineupCard {
  const had = depthOf(card, q).backup;
  const suggested = staff?.find((d) => d.position === q);
  if (x !== null && had === null && suggested?.backup === x)
    return setDepth(card, q, { backup: x, rest_below: suggested.rest_below });
  return setDepth(card, q, { backup: x });
}

/** Sets rotation turn `t` to `p`: his old turn or relief role passes to the starter he replaces. */
export function setRotation(card: LineupCard, t: number, p: number): LineupCard {
  const former = card.rotation[t];
  if (former === p) return card;
  const rotation = card.rotation.map((id, i) => (i === t ? p : id === p ? former : id));
  return {
    ...card,
    rotation,
    closer: card.closer === p ? former : card.closer,
    setup: card.setup === p ? former : card.setup,
  };
}

/** Sets the closer or setup man; taking the other role hands it this role's former pitcher. */
export function setRole(card: LineupCard, role: "closer" | "setup", p: number | null): LineupCard {
  const other = role === "closer" ? "setup" : "closer";
  const former = card[role];
  const next = { ...card, [role]: p };
  if (p !== null && card[other] === p) next[other] = former;
  return next;
}

export const isDirty = (edited: LineupCard, saved: LineupCard) =>
  JSON.stringify(edited) !== JSON.stringify(saved);
