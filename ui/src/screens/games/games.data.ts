// The single-game views' commands.
import { api } from "../../api";

export const gamesData = {
  boxScore: (gameId: number) => api.boxScore(gameId),
  gamePreview: (gameId: number) => api.gamePreview(gameId),
};
