// Whether the player's program has a postseason game ahead, read from the year's brackets.
import { useEffect, useState } from "react";
import { logUnhandled } from "../crash/crash.data";
import { hasGameAhead } from "../postseason/bracketMath";
import type { Bracket } from "../postseason/postseason.data";
import { shellData, type SaveState } from "./GameShell.data";

/** Unknown (undefined) outside the postseason and until the brackets are in. */
export function useGameAhead(state: SaveState, version: number): boolean | undefined {
  const [brackets, setBrackets] = useState<Bracket[] | null>(null);
  const inPostseason = state.phase === "postseason";
  useEffect(() => {
    if (!inPostseason) {
      setBrackets(null);
      return;
    }
    // A failed load only leaves the actions to the standing alone: it goes to the log.
    shellData.brackets().then(setBrackets, logUnhandled);
  }, [inPostseason, version]);
  if (!inPostseason || !brackets || state.user_program_id === null) return undefined;
  return hasGameAhead(brackets, state.user_program_id);
}
