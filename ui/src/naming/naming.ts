// Universe naming: the back end and the screens write a fixed real-world
// vocabulary; every such phrase is swapped for the open universe's title just
// before it is drawn.

export interface Naming {
  playoff: string;
  series: string;
  series_short: string;
  series_trip: string;
  finals: string;
  player_of_year: string;
  pitcher_of_year: string;
  freshman_of_year: string;
  coach_of_year: string;
  all_american: string;
  all_conference: string;
  gold_glove: string;
  silver_slugger: string;
}

export const defaultNaming: Readonly<Naming> = Object.freeze({
  playoff: "National Tournament",
  series: "Championship Series",
  series_short: "Championship Series",
  series_trip: "Championship Series",
  finals: "National Finals",
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  coach_of_year: "Coach of the Year",
  all_american: "All-National",
  all_conference: "All-Conference",
  gold_glove: "Fielding Award",
  silver_slugger: "Hitting Award",
});

// Tried in this order at every place of a text, so a longer phrase wins over a
// shorter one that it begins with.
const phrases: ReadonlyArray<readonly [string, keyof Naming, string]> = [
  ["College World Series (CWS)", "series", ""],
  ["College World Series", "series", ""],
  ["CWS Finals", "finals", ""],
  ["National Finals", "finals", ""],
  ["NCAA Tournament", "playoff", ""],
  ["National tournament", "playoff", ""],
  ["National championship", "playoff", ""],
  ["Player of the Year", "player_of_year", ""],
  ["Pitcher of the Year", "pitcher_of_year", ""],
  ["Freshman of the Year", "freshman_of_year", ""],
  ["Coach of the Year", "coach_of_year", ""],
  ["All-Americans", "all_american", "s"],
  ["All-American", "all_american", ""],
  ["All-America", "all_american", ""],
  ["All-Conference", "all_conference", ""],
  ["Gold Gloves", "gold_glove", "s"],
  ["Gold Glove", "gold_glove", ""],
  ["Silver Sluggers", "silver_slugger", "s"],
  ["Silver Slugger", "silver_slugger", ""],
  ["Omaha", "series_trip", ""],
  ["CWS", "series_short", ""],
  ["NCAA field", "playoff", ""],
  ["NCAA", "playoff", ""],
];

const byPhrase = new Map(phrases.map(([p, key, suffix]) => [p, { key, suffix }]));

// A regular expression alternation tries its branches in order at each place
// and resumes after the match, which is exactly one left-to-right pass in which
// no replacement is scanned again.
const pattern = new RegExp(
  phrases.map(([p]) => p.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|"),
  "g",
);

let active: Naming = { ...defaultNaming };

/** The titles now in force. */
export function activeNaming(): Readonly<Naming> {
  return active;
}

/** Defaults overlaid key by key with the given titles; none restores the defaults. */
export function setNaming(naming?: Partial<Naming> | null): void {
  const next: Naming = { ...defaultNaming };
  if (naming) {
    for (const key of Object.keys(defaultNaming) as (keyof Naming)[]) {
      const title = naming[key];
      if (typeof title === "string") next[key] = title;
    }
  }
  active = next;
}

export function relabel(text: string): string {
  return text.replace(pattern, (match) => {
    const hit = byPhrase.get(match)!;
    return active[hit.key] + hit.suffix;
  });
}

const views = new WeakMap<object, object>();

/**
 * A read-through view of a record: text fields read relabelled, nested records
 * and lists read as views too, anything else unchanged. The record is never
 * modified, and the naming in force at the time of reading applies.
 */
export function relabelAll<T extends object>(record: T): T {
  const known = views.get(record);
  if (known) return known as T;
  const view = new Proxy(record, {
    get(target, prop, receiver) {
      const value = Reflect.get(target, prop, receiver);
      const own = Reflect.getOwnPropertyDescriptor(target, prop);
      // A proxy must report frozen properties exactly as they are.
      if (own && !own.configurable && !own.writable && "value" in own) return value;
      if (typeof value === "string") return relabel(value);
      if (value !== null && typeof value === "object") return relabelAll(value as object);
      return value;
    },
  });
  views.set(record, view);
  return view;
}
