// A naming whose every title is at its 100-character bound and holds the game's own words, as
// real titles do ("Women's College World Series", "Road to Omaha"): texts swapped twice or
// drawn without a bound show at once. The browser tests read the same file.
import bound from "./boundTitles.json";
import type { Naming } from "./naming";

export const titleBound = 100;

// Words a real title is seen to hold; each title begins its run of default words with one.
export const titleWords = /College World Series|CWS|Omaha|NCAA|All-American|Gold Glove/;

// Each title begins with a lead of its own, then default words up to the bound.
const leads = bound.leads as Record<keyof Naming, string>;
export const boundNaming = bound.titles as Naming;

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
