// Choose a Program's filters, default selection and the coach's rating split.
import { textBounds, textProblem } from "../../format/typedText";
import type { ProgramCard } from "../shell/GameShell.data";

export type PrestigeClass = "all" | "elite" | "contender" | "build";

export const prestigeClasses: ReadonlyArray<{
  value: PrestigeClass;
  label: string;
  title: string;
  test: (prestige: number) => boolean;
}> = [
  { value: "all", label: "All", title: "Every program", test: () => true },
  { value: "elite", label: "Elite", title: "Prestige 80+", test: (p) => p >= 80 },
  {
    value: "contender",
    label: "Contender",
    title: "Prestige 60–79",
    test: (p) => p >= 60 && p < 80,
  },
  { value: "build", label: "Build", title: "Prestige under 60", test: (p) => p < 60 },
];

export const coachRatings = [
  { key: "recruiting", label: "Recruiting", sub: "Pitch budget and card quality" },
  { key: "scouting", label: "Scouting", sub: "Scoutings a week" },
  { key: "development", label: "Development", sub: "Training picks and player growth" },
] as const;

export const startSplit: readonly [number, number, number] = [34, 33, 33];

export function inConference(programs: readonly ProgramCard[], conference: string): ProgramCard[] {
  return conference === "" ? [...programs] : programs.filter((p) => p.conference === conference);
}

export function passesSearch(p: ProgramCard, search: string): boolean {
  const q = search.trim().toLowerCase();
  if (q === "") return true;
  return [p.school, p.nickname, p.city, p.state].join(" ").toLowerCase().includes(q);
}

export function listedPrograms(
  programs: readonly ProgramCard[],
  conference: string,
  prestige: PrestigeClass,
  search: string,
): ProgramCard[] {
  const test = prestigeClasses.find((c) => c.value === prestige)!.test;
  return inConference(programs, conference).filter(
    (p) => test(p.prestige) && passesSearch(p, search),
  );
}

const natural = new Intl.Collator(undefined, { numeric: true });

/** The conference filter's options: all, then each abbreviation in natural order, with counts. */
export function conferenceOptions(programs: readonly ProgramCard[]) {
  const counts = new Map<string, number>();
  for (const p of programs) counts.set(p.conference, (counts.get(p.conference) ?? 0) + 1);
  return [
    { value: "", label: "All conferences", sub: String(programs.length) },
    ...[...counts.keys()]
      .sort(natural.compare)
      .map((c) => ({ value: c, label: c, sub: String(counts.get(c)) })),
  ];
}

/** The highest prestige, the first in delivered order among equals. */
export function defaultProgram(programs: readonly ProgramCard[]): ProgramCard | undefined {
  return programs.reduce<ProgramCard | undefined>(
    (best, p) => (best === undefined || p.prestige > best.prestige ? p : best),
    undefined,
  );
}

/** What the split header shows: the points left to place, or over. */
export function splitLeft(split: readonly number[]): { n: number; over: boolean } {
  const sum = split.reduce((a, b) => a + b, 0);
  return { n: Math.abs(100 - sum), over: sum > 100 };
}

/** The faults of the typed coach names, the first name's first: every one the player must mend. */
export function coachNameProblems(first: string, last: string): string[] {
  return [
    textProblem("First name", first, textBounds.name),
    textProblem("Last name", last, textBounds.name),
  ].filter((p) => p !== null);
}

export function canTakeOver(first: string, last: string, split: readonly number[]): boolean {
  return (
    first.trim() !== "" &&
    last.trim() !== "" &&
    coachNameProblems(first, last).length === 0 &&
    split.reduce((a, b) => a + b, 0) === 100
  );
}
