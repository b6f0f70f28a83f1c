// The primers' example schools and their seen flags.
import type { ProgramCard } from "../../api/replies/programs";
import { readStored, writeStored } from "../../prefs/storage";
import type { SchoolColors } from "../../theme/teamPalette";

export type PrimerKind = "recruiting" | "signing";

export interface PrimerSchool {
  school: string;
  colors: SchoolColors;
  open: number;
}

const openSpots = [2, 1, 3];

/** Three programs other than the player's: his conference first, each part by prestige. */
export function primerSchools(programs: readonly ProgramCard[], programId: number): PrimerSchool[] {
  const me = programs.find((p) => p.id === programId);
  const others = programs.filter((p) => p.id !== programId).sort((a, b) => b.prestige - a.prestige);
  const mates = others.filter((p) => me && p.conference === me.conference);
  const rest = others.filter((p) => !me || p.conference !== me.conference);
  const three = [...mates, ...rest].slice(0, 3);
  if (three.length < 3) return [];
  return three.map((p, i) => ({ school: p.school, colors: p.colors, open: openSpots[i] }));
}

const seenKey = (kind: PrimerKind) => `${kind}-primer-seen`;

export function primerSeen(kind: PrimerKind): boolean {
  return readStored(seenKey(kind)) === "1";
}

export function markPrimerSeen(kind: PrimerKind): void {
  writeStored(seenKey(kind), "1");
}

/** The primer due at a recruiting week, if its kind was never seen. */
export function primerDue(week: number): PrimerKind | null {
  if (week >= 1 && week <= 4 && !primerSeen("recruiting")) return "recruiting";
  if (week === 5 && !primerSeen("signing")) return "signing";
  return null;
}
