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

/** The place of a class code in the order of years, incoming first. */
export const classRank = (code: string) => Object.keys(classNames).indexOf(code);

/** A 12 for A+ down to 1 for D-; anything that is no grade 0 or less. */
export function gradeScore(grade: string | null | undefined): number {
  if (!grade) return -1;
  const base = ({ A: 10, B: 7, C: 4, D: 1 } as Record<string, number>)[grade[0]] ?? 0;
  return base + (grade.endsWith("+") ? 2 : grade.endsWith("-") ? 0 : 1);
}
