// The working lists of League Setup: conference checks, new conferences, program checks and
// the universe they assemble into.
import {
  charCount,
  lengthNote,
  hasInvisible,
  sameTextKey,
  textBounds,
  textProblem,
} from "../../format/typedText";
import type { UniverseDetail, UniverseProgram, UniverseSummary } from "./LeagueSetup.data";

export interface ConferenceEntry {
  key: string;
  abbrev: string;
  name: string;
}

export interface MemberEntry {
  key: string;
  school: string;
  nickname: string;
  prestige: number;
  primary: string;
  secondary: string;
  conference: string;
}

export type ProgramEdits = ReadonlyMap<string, UniverseProgram>;

export const minConferenceSize = 4;
export const maxAbbrevLength = textBounds.abbrev;

export function workingLists(detail: UniverseDetail): {
  conferences: ConferenceEntry[];
  members: MemberEntry[];
} {
  return {
    conferences: detail.conferences.map((c) => ({ key: c.abbrev, abbrev: c.abbrev, name: c.name })),
    members: detail.programs.map((p) => ({
      key: p.school,
      school: p.school,
      nickname: p.nickname,
      prestige: p.prestige,
      primary: p.primary,
      secondary: p.secondary,
      conference: p.conference,
    })),
  };
}

export function memberCounts(members: readonly MemberEntry[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const m of members) counts.set(m.conference, (counts.get(m.conference) ?? 0) + 1);
  return counts;
}

/** The problem at each of a conference's own texts, null where there is none. */
export function conferenceTextProblems(
  c: ConferenceEntry,
): Record<"abbrev" | "name", string | null> {
  const abbrev = c.abbrev.trim();
  // Named by what it has, as the back end names it.
  const label = (text: string) => (text === "" ? "A conference" : text);
  let abbrevProblem: string | null = null;
  if (abbrev === "") abbrevProblem = `${label(c.name.trim())}: missing abbreviation`;
  else if (hasInvisible(abbrev))
    abbrevProblem = "Abbreviation can't hold control or invisible characters";
  else if (charCount(abbrev) > maxAbbrevLength)
    abbrevProblem = `${abbrev}: ${maxAbbrevLength} characters at most${lengthNote(abbrev)}`;
  const name =
    c.name.trim() === ""
      ? `${label(abbrev)}: missing conference name`
      : textProblem(abbrev === "" ? "Name" : `${abbrev} name`, c.name, textBounds.conferenceName);
  return { abbrev: abbrevProblem, name };
}

/** The distinct problems of the conference lists, in the order first met. */
export function conferenceProblems(
  conferences: readonly ConferenceEntry[],
  members: readonly MemberEntry[],
): string[] {
  const counts = memberCounts(members);
  const problems: string[] = [];
  const add = (p: string) => {
    if (!problems.includes(p)) problems.push(p);
  };
  const seen = new Set<string>();
  for (const c of conferences) {
    const abbrev = c.abbrev.trim();
    const text = conferenceTextProblems(c);
    for (const p of [text.abbrev, text.name]) if (p) add(p);
    const n = counts.get(c.key) ?? 0;
    if (n >= 1 && n < minConferenceSize) {
      add(
        `${abbrev === "" ? "A conference" : abbrev} has ${n}; the minimum is ${minConferenceSize}`,
      );
    }
    const folded = sameTextKey(abbrev);
    if (seen.has(folded)) add(`Two conferences use ${abbrev}`);
    seen.add(folded);
  }
  return problems;
}

/** "NEW", else "NEW2", "NEW3", … : the first that reads like no entry's. */
export function newConferenceAbbrev(conferences: readonly ConferenceEntry[]): string {
  const used = new Set(conferences.map((c) => sameTextKey(c.abbrev)));
  if (!used.has("new")) return "NEW";
  for (let n = 2; ; n++) if (!used.has(`new${n}`)) return `NEW${n}`;
}

/** Whether the lists differ from the loaded detail: program edits, or conference changes. */
export function changeKind(
  detail: UniverseDetail,
  conferences: readonly ConferenceEntry[],
  members: readonly MemberEntry[],
  edits: ProgramEdits,
): "edited" | "realigned" | null {
  if (edits.size > 0) return "edited";
  const loaded = new Map(detail.conferences.map((c) => [c.abbrev, c]));
  const confChanged = conferences.some((c) => {
    const was = loaded.get(c.key);
    return !was || was.abbrev !== c.abbrev || was.name !== c.name;
  });
  const homes = new Map(detail.programs.map((p) => [p.school, p.conference]));
  const moved = members.some((m) => homes.get(m.key) !== m.conference);
  return confChanged || moved ? "realigned" : null;
}

/** The universe the lists and edits describe, under the given name or the loaded one. */
export function assembleUniverse(
  detail: UniverseDetail,
  conferences: readonly ConferenceEntry[],
  members: readonly MemberEntry[],
  edits: ProgramEdits,
  name?: string,
): UniverseDetail {
  const counts = memberCounts(members);
  const abbrevByKey = new Map(conferences.map((c) => [c.key, c.abbrev.trim()]));
  const homeByMember = new Map(members.map((m) => [m.key, m.conference]));
  return {
    name: name ?? detail.name,
    naming: detail.naming,
    conferences: conferences
      .filter((c) => (counts.get(c.key) ?? 0) > 0)
      .map((c) => ({ abbrev: c.abbrev.trim(), name: c.name.trim() })),
    programs: detail.programs.map((p) => {
      const record = edits.get(p.school) ?? p;
      const home = homeByMember.get(p.school);
      const abbrev = home === undefined ? undefined : abbrevByKey.get(home);
      return { ...record, conference: abbrev ?? record.conference };
    }),
  };
}

/** Members placed in the tiers of a tiered reply, by position in the program list. */
export function tieredLists(
  members: readonly MemberEntry[],
  tiered: UniverseDetail,
): { conferences: ConferenceEntry[]; members: MemberEntry[] } {
  return {
    conferences: tiered.conferences.map((c) => ({ key: c.abbrev, abbrev: c.abbrev, name: c.name })),
    members: members.map((m, i) => ({ ...m, conference: tiered.programs[i]?.conference ?? "" })),
  };
}

// The program editor's form: every field as typed.
export interface ProgramForm {
  school: string;
  nickname: string;
  city: string;
  state: string;
  lat: string;
  lon: string;
  prestige: string;
  primary: string;
  secondary: string;
}

export function programForm(p: UniverseProgram): ProgramForm {
  return {
    school: p.school,
    nickname: p.nickname,
    city: p.city,
    state: p.state,
    lat: String(p.lat),
    lon: String(p.lon),
    prestige: String(p.prestige),
    primary: p.primary,
    secondary: p.secondary,
  };
}

export const isColor = (text: string) => /^#[0-9a-fA-F]{6}$/.test(text);

function inRange(text: string, low: number, high: number): boolean {
  if (text.trim() === "") return false;
  const v = Number(text);
  return Number.isFinite(v) && v >= low && v <= high;
}

const programTexts = [
  ["school", "School"],
  ["nickname", "Nickname"],
  ["city", "City"],
  ["state", "State"],
] as const;

/** The text rule each of the form's four texts breaks, by field, in form order. */
export function programTextProblems(form: ProgramForm): Partial<Record<keyof ProgramForm, string>> {
  const problems: Partial<Record<keyof ProgramForm, string>> = {};
  for (const [key, label] of programTexts) {
    const problem = textProblem(label, form[key], textBounds[key]);
    if (problem) problems[key] = problem;
  }
  return problems;
}

/** The problems of a program form, in the order the editor lists them. */
export function programProblems(form: ProgramForm, otherSchools: readonly string[]): string[] {
  const problems: string[] = [];
  const missing = (["school", "nickname", "city", "state"] as const).filter(
    (k) => form[k].trim() === "",
  );
  if (missing.length) problems.push(`Missing ${missing.join(", ")}`);
  problems.push(...Object.values(programTextProblems(form)));
  const school = form.school.trim();
  if (school !== "" && otherSchools.some((s) => sameTextKey(s) === sameTextKey(school))) {
    problems.push(`${school} is already in the universe`);
  }
  if (!inRange(form.lat, -90, 90)) problems.push("Latitude runs −90 to 90");
  if (!inRange(form.lon, -180, 180)) problems.push("Longitude runs −180 to 180");
  const prestige = form.prestige.trim();
  if (!/^-?\d+$/.test(prestige) || Number(prestige) < 0 || Number(prestige) > 99) {
    problems.push("Prestige runs 0–99");
  }
  if (!isColor(form.primary) || !isColor(form.secondary)) problems.push("Colors are #rrggbb");
  return problems;
}

/** The record a problem-free form saves as, on the loaded record's other fields. */
export function programFromForm(loaded: UniverseProgram, form: ProgramForm): UniverseProgram {
  return {
    ...loaded,
    school: form.school.trim(),
    nickname: form.nickname.trim(),
    city: form.city.trim(),
    state: form.state.trim(),
    lat: Number(form.lat),
    lon: Number(form.lon),
    prestige: Number(form.prestige),
    primary: form.primary.toUpperCase(),
    secondary: form.secondary.toUpperCase(),
  };
}

const editableFields = [
  "school",
  "nickname",
  "city",
  "state",
  "lat",
  "lon",
  "prestige",
  "primary",
  "secondary",
] as const;

/** Whether an edited record equals the loaded one in every field but the conference. */
export function sameProgram(a: UniverseProgram, b: UniverseProgram): boolean {
  return editableFields.every((k) => a[k] === b[k]);
}

/** What a universe's row in the table says: its note and its counts. */
export interface UniverseRowFacts {
  note: string;
  bad: boolean;
  programs: number | null;
  conferences: number | null;
}

/**
 * A row as listed; once its detail has loaded (`loaded`, the selected universe's), as the detail
 * reads, so the row says what the summary beside it says: an older universe that loads is counted
 * and named for the problems left to mend, not for the listing's refusal.
 */
export function universeRowFacts(
  u: UniverseSummary,
  loaded: { id: string; detail: UniverseDetail } | null,
): UniverseRowFacts {
  const plain = u.builtin ? "Built-in" : "Your files";
  if (loaded?.id === u.id) {
    const n = loaded.detail.problems?.length ?? 0;
    return {
      note: n === 0 ? plain : `${n} ${n === 1 ? "problem" : "problems"} to mend`,
      bad: n > 0,
      programs: loaded.detail.programs.length,
      conferences: loaded.detail.conferences.length,
    };
  }
  if (u.error) return { note: u.error, bad: true, programs: null, conferences: null };
  return { note: plain, bad: false, programs: u.programs, conferences: u.conferences };
}
