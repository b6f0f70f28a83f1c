// The fixed player tables that screens share: position order, class names and the score of a
// potential grade.

export const positionOrder = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "SP", "RP"];

export const classNames: Readonly<Record<string, string>> = {
  IN: "Incoming",
  FR: "Freshman",
  SO: "Sophomore",
  JR: "Junior",
  SR: "Senior",
  "--": "",
};

/** A 12 for A+ down to 1 for D-; anything that is no grade 0 or less. */
export function gradeScore(grade: string | null | undefined): number {
  if (!grade) return -1;
  const base = ({ A: 10, B: 7, C: 4, D: 1 } as Record<string, number>)[grade[0]] ?? 0;
  return base + (grade.endsWith("+") ? 2 : grade.endsWith("-") ? 0 : 1);
}

const hitterLong = ["Contact", "Power", "Eye", "Speed", "Catcher glove", "Infield glove"];
/** Long rating names, for column titles, in the order of each kind's rating list. */
export const hitterRatingNames = [...hitterLong, "Outfield glove", "Arm"];
export const pitcherRatingNames = ["Stamina", "Fastball", "Offspeed", "Control", "IQ"];

// Indexes in the hitter list: contact 0, power 1, eye 2, speed 3, catcher glove 4, infield glove 5,
// outfield glove 6, arm 7.
const countingRatings: Readonly<Record<string, readonly number[]>> = {
  C: [0, 1, 2, 4, 7],
  "1B": [0, 1, 2, 5],
  "2B": [0, 1, 2, 3, 5, 7],
  SS: [0, 1, 2, 3, 5, 7],
  "3B": [0, 1, 2, 3, 5, 7],
  LF: [0, 1, 2, 3, 6, 7],
  CF: [0, 1, 2, 3, 6, 7],
  RF: [0, 1, 2, 3, 6, 7],
  DH: [0, 1, 2],
  SP: [0, 1, 2, 3, 4],
  RP: [0, 1, 2, 3, 4],
};

/** The ratings (by index) that count at a position; an unknown position counts them all. */
export function positionRatings(position: string): readonly number[] | null {
  return countingRatings[position] ?? null;
}

/** The indexes of a rating list of `count` entries that do not count at the position. */
export function offRatings(position: string, count: number): number[] {
  const counting = positionRatings(position);
  if (!counting) return [];
  return Array.from({ length: count }, (_, i) => i).filter((i) => !counting.includes(i));
}
