// A naming whose every title is at its 100-character bound and holds the game's own words, as
// real titles do ("Women's College World Series", "Road to Omaha"): texts swapped twice or
// drawn without a bound show at once. The browser tests build the same naming.
import type { Naming } from "./naming";

export const titleBound = 100;

const defaultWords = [
  "College World Series",
  "CWS",
  "Omaha",
  "NCAA Tournament",
  "National Finals",
  "All-American",
  "Gold Glove",
  "Silver Slugger",
  "Player of the Year",
  "Pitcher of the Year",
  "Freshman of the Year",
  "Coach of the Year",
  "All-Conference",
  "NCAA",
];

// Words a real title is seen to hold; each title begins its run of default words with one.
export const titleWords = /College World Series|CWS|Omaha|NCAA|All-American|Gold Glove/;
const first = ["College World Series", "CWS", "Omaha", "NCAA", "All-American", "Gold Glove"];

/** `lead` then the default words from the `from`th on, cut to the bound. */
export function boundTitle(lead: string, from: number): string {
  const words = [...defaultWords.slice(from), ...defaultWords.slice(0, from)].join(" ");
  const head = `${lead} ${first[from % first.length]}`;
  let title = `${head} ${words} ${words}`.slice(0, titleBound);
  while (title.endsWith(" ")) title = title.slice(0, -1) + "x";
  return title;
}

const leads: Record<keyof Naming, string> = {
  playoff: "Western Men's Tournament of the",
  series: "Western Men's Championship at Charles Memorial Field in",
  series_short: "Westerly",
  series_trip: "Trip to",
  finals: "Western Finals of the",
  player_of_year: "Western Hitter of the",
  pitcher_of_year: "Western Arm of the",
  freshman_of_year: "Western First-Year of the",
  coach_of_year: "Western Skipper of the",
  all_american: "All-Western",
  all_conference: "All-Circuit",
  gold_glove: "Rawlings",
  silver_slugger: "Western Bat of the",
};

export const boundNaming: Naming = Object.fromEntries(
  (Object.keys(leads) as (keyof Naming)[]).map((key, i) => [key, boundTitle(leads[key], i)]),
) as unknown as Naming;

/**
 * The places in `text` where a title of `naming` begins but does not read whole: swapped a second
 * time inside, or cut with no "…". Each title begins with its own lead, so a lead found is a title.
 */
export function garbledTitles(text: string, naming: Naming = boundNaming): string[] {
  const found: string[] = [];
  for (const key of Object.keys(leads) as (keyof Naming)[]) {
    const title = naming[key];
    const lead = `${leads[key]} `;
    for (let at = text.indexOf(lead); at >= 0; at = text.indexOf(lead, at + 1)) {
      let same = 0;
      while (same < title.length && text[at + same] === title[same]) same++;
      if (same < title.length && text[at + same] !== "…") found.push(text.slice(at, at + 60));
    }
  }
  return found;
}

/** garbledTitles over an element's text and the titles and labels its elements carry. */
export function garbledIn(root: Element, naming: Naming = boundNaming): string[] {
  const texts = [root.textContent ?? ""];
  for (const el of [root, ...root.querySelectorAll("*")])
    for (const attr of ["title", "aria-label"]) {
      const value = el.getAttribute(attr);
      if (value) texts.push(value);
    }
  return texts.flatMap((text) => garbledTitles(text, naming));
}
