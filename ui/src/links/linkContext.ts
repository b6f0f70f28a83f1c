// What the links open. The shell provides the openers; a link under no provider opens nothing.
import { createContext, useContext } from "react";
import type { PlayerCard } from "../api/replies/players";

export interface LinkOpeners {
  /** Shows a program's page. */
  openProgram?: (programId: number) => void;
  /** Shows a conference's page, by numeric id or by abbreviation. */
  openConference?: (target: number | string) => void;
  /** Opens a player's profile dialog. */
  openProfile?: (playerId: number) => void;
  /** Loads the hover card's profile; absent while previews are off or a profile is open. */
  loadProfile?: ((playerId: number) => Promise<PlayerCard>) | null;
}

export const LinkContext = createContext<LinkOpeners>({});

export function useLinkOpeners(): LinkOpeners {
  return useContext(LinkContext);
}

/** The open action of the nearest profile provider; does nothing without one. */
export function useOpenProfile(): (playerId: number) => void {
  const open = useContext(LinkContext).openProfile;
  return open ?? (() => {});
}
