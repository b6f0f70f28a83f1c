// The Class Rankings screen's rules: the player's place in his conference and each class's
// signees.
import type { ClassRow, RecruitRow } from "../../api/replies/recruiting";

/** The player's class among his conference's, in the reply's (rank) order. */
export function conferencePlace(
  classes: readonly ClassRow[],
  mine: ClassRow,
): { place: number; of: number } {
  const mates = classes.filter((c) => c.conference === mine.conference);
  return { place: mates.findIndex((c) => c.program_id === mine.program_id) + 1, of: mates.length };
}

export function signeesOf(recruits: readonly RecruitRow[], school: string): RecruitRow[] {
  return recruits
    .filter((r) => r.signed_with === school)
    .sort((a, b) => a.national_rank - b.national_rank);
}

export const starFigures = (c: ClassRow) =>
  (
    [
      [5, c.five],
      [4, c.four],
      [3, c.three],
      [2, c.two],
      [1, c.one],
    ] as const
  ).filter(([, n]) => n > 0);

export const detailSigneeLimit = 12;
