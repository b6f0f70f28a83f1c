// Universe naming: the back end and the screens write a fixed real-world
// vocabulary; every such phrase is swapped for the open universe's title just
// before it is drawn.
import { isolated } from "../format/textDirection";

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
// shorter one that it begins with. The third field marks a plural phrase with the
// word that counts a typed title ("All-Fifty selections").
const phrases: ReadonlyArray<readonly [string, keyof Naming, string | null]> = [
  ["College World Series (CWS)", "series", null],
  ["College World Series", "series", null],
  ["CWS Finals", "finals", null],
  ["National Finals", "finals", null],
  ["NCAA Tournaments", "playoff", "appearances"],
  ["NCAA Tournament", "playoff", null],
  ["National tournament", "playoff", null],
  ["National championship", "playoff", null],
  ["Player of the Year", "player_of_year", null],
  ["Pitcher of the Year", "pitcher_of_year", null],
  ["Freshman of the Year", "freshman_of_year", null],
  ["Coach of the Year", "coach_of_year", null],
  ["All-Americans", "all_american", "selections"],
  ["All-American", "all_american", null],
  ["All-America", "all_american", null],
  ["All-Conference", "all_conference", null],
  ["Gold Gloves", "gold_glove", "selections"],
  ["Gold Glove", "gold_glove", null],
  ["Silver Sluggers", "silver_slugger", "selections"],
  ["Silver Slugger", "silver_slugger", null],
  ["Omaha", "series_trip", null],
  ["CWS", "series_short", null],
  ["NCAA field", "playoff", null],
  ["NCAA", "playoff", null],
];

const byPhrase = new Map(phrases.map(([p, key, plural]) => [p, { key, plural }]));

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// A title's own leading "The" gives way to a "the" the text already has ("Make the NCAA
// Tournament" never reads "Make the The ..."); what is left of such a title is kept whole too.
const article = /^the /i;
const withoutArticle = (title: string) => title.replace(article, "");

let active: Naming = { ...defaultNaming };

// The titles in force are tried along with the phrases, and a title found in a text is left as
// it is: a text is often swapped twice (a back-end text that already names the universe's title,
// a label built from a swapped one), and a title holding the game's own words ("Road to Omaha")
// must not be swapped again inside. At each place the longest match wins, a title over a phrase
// of its length. A regular expression alternation tries its branches in order and resumes after
// the match, which is one left-to-right pass in which no replacement is scanned again.
let titles = new Set<string>();
let pattern = patternFor(active);

function patternFor(naming: Naming): RegExp {
  const given = Object.values(naming).filter((t) => t !== "");
  const bare = given.map(withoutArticle).filter((t) => t !== "" && !byPhrase.has(t));
  titles = new Set([...given, ...bare]);
  const branches = [...titles, ...phrases.map(([p]) => p)];
  // A stable sort: titles stay ahead of phrases of their length, phrases keep their order.
  branches.sort((a, b) => b.length - a.length);
  return new RegExp(`(\\b[Tt]he )?(${branches.map(escaped).join("|")})`, "g");
}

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
  pattern = patternFor(active);
}

// Only the default titles are known to take a plain "s"; a title the player typed
// ("All-Fifty", "All-Century") has no plural we can make, so it is named by what it counts.
function pluralOf(
  key: keyof Naming,
  counted: string,
  shownAs: (title: string) => string,
  the = false,
) {
  const title = active[key];
  const bare = the ? withoutArticle(title) : title;
  return title === defaultNaming[key] ? shownAs(`${bare}s`) : `${shownAs(bare)} ${counted}`;
}

export function relabel(text: string): string {
  return swapped(text, (title) => title);
}

/**
 * As relabel, each title set apart with `isolated`, for a line drawn by CutText: a title is a name
 * the universe gives, cut at its own end and read in its own direction, and the words around it
 * keep their room.
 */
export function relabelApart(text: string): string {
  return swapped(text, isolated);
}

function swapped(text: string, shownAs: (title: string) => string): string {
  return text.replace(pattern, (_, the: string | undefined, match: string) => {
    const hit = titles.has(match) ? null : byPhrase.get(match)!;
    if (hit?.plural) return (the ?? "") + pluralOf(hit.key, hit.plural, shownAs, !!the);
    const shown = hit ? active[hit.key] : match;
    return the ? the + shownAs(withoutArticle(shown)) : shownAs(shown);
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
