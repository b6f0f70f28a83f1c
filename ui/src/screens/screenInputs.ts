// What the shell hands every season screen.
import type { ReactNode } from "react";
import type { SaveState } from "./shell/GameShell.data";

export interface ScreenInputs {
  programId: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  /** Takes the state a screen's own command returned. */
  onGame?: (state: SaveState) => void;
}
