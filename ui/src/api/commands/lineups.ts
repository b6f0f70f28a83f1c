// Lineups and depth charts.
import { call } from "../bridge";
import type { LineupCard } from "../types";

export const lineupsCommands = {
  lineup: () => call("lineup"),
  saveLineup: (card: LineupCard) => call("save_lineup", { card }),
  resetLineup: () => call("reset_lineup"),
  autoDepth: (order: readonly { player_id: number; position: string }[]) =>
    call("auto_depth", { order }),
};
