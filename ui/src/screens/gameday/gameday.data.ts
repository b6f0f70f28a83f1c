// The Game Day screen's commands.
import { api } from "../../api";
import type { BoxScore } from "../../api/replies/results";
import type { GameAction, GameView, Pregame } from "../../api/replies/gameday";
import type { SaveState } from "../shell/GameShell.data";

export const gamedayData = {
  gameDay: (pick: Pregame) => api.gameDay(pick) as Promise<GameView>,
  startGame: (pick: Pregame) => api.startGame(pick) as Promise<GameView>,
  gameAction: (action: GameAction) =>
    api.gameAction(action as unknown as Parameters<typeof api.gameAction>[0]) as Promise<GameView>,
  simToEnd: () => api.gameSim("end") as Promise<GameView>,
  setManaged: (gameId: number, on: boolean) => api.setManaged(gameId, on) as Promise<SaveState>,
  simDay: () => api.sim("day") as Promise<SaveState>,
  boxScore: (gameId: number): Promise<BoxScore> => api.boxScore(gameId),
  gameState: () => api.gameState() as Promise<SaveState>,
};
