// One-time phase hints: each shows the first time its phase opens, until hints are turned off.
import type { ToastInput } from "../components/Toasts";
import { readStored, removeStored, writeStored } from "./storage";

const offKey = "hints.off";
const seenKey = (phase: string) => `hints.seen.${phase}`;

export const phaseHints: Readonly<Record<string, { title: string; body: string }>> = {
  preseason: {
    title: "Preseason",
    body: "Set the lineup and spend your training picks. The staff sets the lineup if you don't.",
  },
  regular_season: {
    title: "Regular season",
    body: "Sim by the week, or Play Next Game to manage one yourself.",
  },
};

export function hintsEnabled(): boolean {
  return readStored(offKey) !== "1";
}

/** Turning hints on again makes every hint due once more. */
export function setHintsEnabled(on: boolean): void {
  if (!on) {
    writeStored(offKey, "1");
    return;
  }
  removeStored(offKey);
  for (const phase of Object.keys(phaseHints)) removeStored(seenKey(phase));
}

/** The phase's hint when it is due, marking it seen; none otherwise. */
export function takeHint(phase: string): ToastInput | null {
  const hint = phaseHints[phase];
  if (!hint || !hintsEnabled() || readStored(seenKey(phase)) === "1") return null;
  writeStored(seenKey(phase), "1");
  return { ...hint, hold: true };
}
