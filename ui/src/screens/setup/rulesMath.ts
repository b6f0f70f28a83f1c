// The league rules as League Setup and the season screens describe them.
import { defaultRules, fieldSizes } from "../../api";
import { relabel, relabelApart } from "../../naming/naming";

export type Round = "regional" | "super" | "cws";

/** The national tournament's rounds before the final series, by field size. */
export function roundsFor(field: number): Round[] {
  if (field === 64) return ["regional", "super", "cws"];
  if (field === 32) return ["regional", "cws"];
  if (field === 16) return ["super", "cws"];
  return ["cws"];
}

export function nationalSeeds(field: number): number {
  return roundsFor(field)[0] === "regional" ? field / 4 : Math.min(8, field);
}

function fieldRounds(field: number): string {
  const rounds = roundsFor(field);
  const parts: string[] = [];
  if (rounds.includes("regional")) parts.push(`${field / 4} Regionals`);
  if (rounds.includes("super")) parts.push("8 Supers");
  parts.push("CWS");
  return parts.join(" → ");
}

export const fieldText = (field: number): string => relabel(fieldRounds(field));

/** fieldText with the universe's title set apart, for CutText to draw. */
export const fieldLine = (field: number): string => relabelApart(fieldRounds(field));

export function seasonLength(midweekGames: boolean): number {
  return 14 * (midweekGames ? 4 : 3);
}

/** The field sizes a universe of this many programs can fill, largest first. */
export function fieldChoices(programs: number): number[] {
  return fieldSizes.filter((f) => f <= programs);
}

/** The field kept when a universe loads: the same, or the largest that fits (8 at the least). */
export function fitField(field: number, programs: number): number {
  if (field <= programs) return field;
  return fieldChoices(programs)[0] ?? 8;
}

/**
 * The field when a universe is chosen: the size the player set by hand, else the default, cut
 * to what the universe fills. A size lowered for a small universe comes back with a larger one.
 */
export function fieldForUniverse(handField: number | null, programs: number): number {
  return fitField(handField ?? defaultRules.field, programs);
}

export function automaticBidsText(on: boolean, field: number, conferences: number): string {
  if (!on) return `RPI top ${field}`;
  if (conferences > field) return `Best ${field} of ${conferences} champions by RPI`;
  return `${conferences} conference champions`;
}

export const tournamentKinds = [
  {
    value: "standard",
    label: "Standard",
    description: "Top four; conferences of 10+ send eight to two pods",
  },
  { value: "four_team", label: "Four-team", description: "Top four for every conference" },
  { value: "none", label: "None", description: "Regular-season champion takes the bid" },
] as const;

export function tournamentDescription(value: string): string {
  return tournamentKinds.find((k) => k.value === value)?.description ?? "";
}

export function promotionText(n: number): string {
  return n > 0
    ? `Can't be changed later. Top ${n} and bottom ${n} teams in each tier are promoted and relegated. Tiers start sorted by prestige.`
    : "The universe's conferences. Can't be changed later.";
}

export function invitesText(on: boolean, tiered: boolean): string {
  if (tiered) return "Off with promotion and relegation";
  return on
    ? "Win your conference and stronger ones nearby can invite you. Five seasons between moves."
    : "Conferences never change";
}
