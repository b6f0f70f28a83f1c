// The problems an older universe is loaded with: each holds while the field it sits at keeps the
// text it was loaded with. A field the player has changed is checked as typed instead.
import type { UniverseDetail, UniverseProblem, UniverseProgram } from "./LeagueSetup.data";
import {
  conferenceTextProblems,
  memberCounts,
  type ConferenceEntry,
  type MemberEntry,
  type ProgramEdits,
} from "./universeMath";

/** The loaded problems not yet mended, in the order the detail gave them. */
export function openProblems(
  detail: UniverseDetail,
  conferences: readonly ConferenceEntry[],
  members: readonly MemberEntry[],
  edits: ProgramEdits,
): UniverseProblem[] {
  const counts = memberCounts(members);
  return (detail.problems ?? []).filter((p) => {
    if (p.record === "program") {
      const loaded = detail.programs[p.index];
      if (!loaded) return false;
      const field = p.field as keyof UniverseProgram;
      return (edits.get(loaded.school) ?? loaded)[field] === loaded[field];
    }
    if (p.record === "conference") {
      const loaded = detail.conferences[p.index];
      const entry = loaded && conferences.find((c) => c.key === loaded.abbrev);
      // A conference left without members is dropped when the universe is assembled.
      if (!entry || !counts.get(entry.key)) return false;
      const field = p.field as "abbrev" | "name";
      return entry[field] === loaded[field];
    }
    // The universe's own name is mended only by saving the universe under another.
    return true;
  });
}

/** The open problems of each program, by member key, for the rows that list them. */
export function problemsByMember(
  detail: UniverseDetail,
  open: readonly UniverseProblem[],
): Map<string, UniverseProblem[]> {
  const byMember = new Map<string, UniverseProblem[]>();
  for (const p of open) {
    const loaded = p.record === "program" ? detail.programs[p.index] : undefined;
    if (loaded) byMember.set(loaded.school, [...(byMember.get(loaded.school) ?? []), p]);
  }
  return byMember;
}

/** The open problem at one field of a loaded conference, by its entry key. */
export function conferenceFieldProblem(
  detail: UniverseDetail,
  open: readonly UniverseProblem[],
  key: string,
  field: "abbrev" | "name",
): string | null {
  const found = open.find(
    (p) =>
      p.record === "conference" && p.field === field && detail.conferences[p.index]?.abbrev === key,
  );
  return found?.message ?? null;
}

/**
 * The open problems as League Setup's summary lists them: a school's own problem after the school,
 * since the rule's message names no program then; a conference's only where the conference checks
 * list nothing at that field already.
 */
export function listedProblems(
  detail: UniverseDetail,
  open: readonly UniverseProblem[],
  conferences: readonly ConferenceEntry[],
): string[] {
  return open.flatMap((p) => {
    if (p.record === "conference") {
      const entry = conferences.find((c) => c.key === detail.conferences[p.index]?.abbrev);
      const field = p.field as "abbrev" | "name";
      return entry && conferenceTextProblems(entry)[field] ? [] : [p.message];
    }
    const school = p.record === "program" && p.field === "school";
    return [school ? `${detail.programs[p.index].school}: ${p.message}` : p.message];
  });
}
