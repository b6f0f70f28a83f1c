// What every tab of the Lineup screen gets from the screen: the view, the edited card and the
// way to change it and the pick.
import type { Depth, LineupCard, LineupView } from "./lineup.data";

export type LineupPick =
  | { kind: "bat"; slot: number }
  | { kind: "depth"; pos: string }
  | { kind: "start"; turn: number }
  | { kind: "closer" }
  | { kind: "setup" };

export interface LineupEdit {
  view: LineupView;
  card: LineupCard;
  dirty: boolean;
  staffDepth: Depth[] | null;
  pick: LineupPick;
  setPick: (pick: LineupPick) => void;
  apply: (card: LineupCard) => void;
}

export const hitterById = (edit: Pick<LineupEdit, "view">, id: number | null) =>
  id === null ? undefined : edit.view.hitters.find((h) => h.player_id === id);

export const pitcherById = (edit: Pick<LineupEdit, "view">, id: number | null) =>
  id === null ? undefined : edit.view.pitchers.find((p) => p.player_id === id);

/** Hitters not in the edited order. */
export const benchOf = (edit: Pick<LineupEdit, "view" | "card">) =>
  edit.view.hitters.filter((h) => !edit.card.order.some((s) => s.player_id === h.player_id));
