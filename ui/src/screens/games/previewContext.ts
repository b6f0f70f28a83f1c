// The game preview opener that the shell's provider hands to every screen inside it.
import { createContext, useContext } from "react";

export const GamePreviewContext = createContext<(gameId: number) => void>(() => {});

export function useOpenGamePreview(): (gameId: number) => void {
  return useContext(GamePreviewContext);
}
