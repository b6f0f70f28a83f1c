// What the shell hands every season screen.
import type { ReactNode } from "react";

export interface ScreenInputs {
  programId: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}
