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
// shorter one that it begins with. The third field marks a plural phrase.
const phrases: ReadonlyArray<readonly [string, keyof Naming, boolean]> = [
  ["College World Series (CWS)", "series", false],
  ["College World Series", "series", false],
  ["CWS Finals", "finals", false],
  ["National Finals", "finals", false],
  ["NCAA Tournament", "playoff", false],
  ["National tournament", "playoff", false],
  ["National championship", "playoff", false],
  ["Player of the Year", "player_of_year", false],
  ["Pitcher of the Year", "pitcher_of_year", false],
  ["Freshman of the Year", "freshman_of_year", false],
  ["Coach of the Year", "coach_of_year", false],
  ["All-Americans", "all_american", true],
  ["All-American", "all_american", false],
  ["All-America", "all_american", false],
  ["All-Conference", "all_conference", false],
  ["Gold Gloves", "gold_glove", true],
  ["Gold Glove", "gold_glove", false],
  ["Silver Sluggers", "silver_slugger", true],
  ["Silver Slugger", "silver_slugger", false],
  ["Omaha", "series_trip", false],
  ["CWS", "series_short", false],
  ["NCAA field", "playoff", false],
  ["NCAA", "playoff", false],
];

const byPhrase = new Map(phrases.map(([p, key, plural]) => [p, { key, plural }]));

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

// Only the default titles are known to take a plain "s"; a title the player typed
// ("All-Fifty", "All-Century") has no plural we can make, so it is named as its selections.
function pluralOf(key: keyof Naming): string {
  const title = active[key];
  return title === defaultNaming[key] ? `${title}s` : `${title} selections`;
}

export function relabel(text: string): string {
  return text.replace(pattern, (match) => {
    const hit = byPhrase.get(match)!;
    return hit.plural ? pluralOf(hit.key) : active[hit.key];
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
