// The season calendar and game day.
import { call } from "../bridge";
import type { GameAction, GamePick, SimScope, Until } from "../types";

export const seasonCommands = {
  sim: (scope: SimScope) => call("sim", { scope }),
  advance: () => call("advance"),
  playNextGame: () => call("play_next_game"),
  setManaged: (gameId: number, on: boolean) => call("set_managed", { gameId, on }),
  gameDay: (pick?: GamePick) => call("game_day", { pick: pick ?? { starter: null, order: null } }),
  startGame: (pick: GamePick) => call("start_game", { pick }),
  gameAction: (action: GameAction) => call("game_action", { action }),
  gameSim: (until: Until) => call("game_sim", { until }),
};
