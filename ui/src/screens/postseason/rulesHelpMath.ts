// The postseason rules help: the format and what is at stake on every stage and bracket, under
// the save's rules. Every text passes through the universe naming.
import type { Rules } from "../../api/types";
import { relabel } from "../../naming/naming";
import { roundsFor } from "../setup/rulesMath";
import type { Bracket, BracketFormat } from "./postseason.data";

export interface Help {
  title: string;
  format: string[];
  stakes: string[];
}

export type HelpStage = "field" | "conference" | "regional" | "super" | "cws" | "final";

type HelpRules = Pick<Rules, "field" | "automatic_bids" | "conference_tournaments">;

const help = (title: string, format: string[], stakes: string[]): Help => ({
  title: relabel(title),
  format: format.map(relabel),
  stakes: stakes.map(relabel),
});

export function bidLine(automaticBids: boolean): string {
  return automaticBids
    ? "Automatic bids for conference champions; highest RPI if spots run out."
    : "No automatic bids; national field chosen by RPI.";
}

export function formatLines(format: BracketFormat): string[] {
  switch (format) {
    case "double_elim":
      return [
        "4 teams; double elimination. Two losses and you're out.",
        "Final: unbeaten team needs 1 win; opponent needs 2.",
        '"If Nec.": extra final if the unbeaten team loses.',
      ];
    case "series":
      return ["Best of 3; first to 2 wins.", "Game 3 only if tied 1–1."];
    case "single":
      return ["1 game; winner takes all.", "Pod losses reset for this game."];
  }
}

const doubleElimTail = () => formatLines("double_elim").slice(1);
const hasSupers = (field: number) => roundsFor(field).includes("super");

/** "64 teams: Regionals → Supers → CWS → Finals." */
export function fieldRoundsLine(field: number): string {
  const names = { regional: "Regionals", super: "Supers", cws: "CWS" };
  const rounds = [...roundsFor(field).map((r) => names[r]), "Finals"];
  return relabel(`${field} teams: ${rounds.join(" → ")}.`);
}

function conferenceFormat(kind: string): string[] {
  if (kind === "none") return ["No conference tournament."];
  if (kind === "four_team")
    return ["Top 4 teams in one double-elimination bracket.", "Two losses and you're out."];
  return [
    "10+ teams: top 8 split into two 4-team pods.",
    "Smaller conferences: top 4 in one bracket.",
    "Double elimination: 2 losses and you're out.",
    "Pod winners play a 1-game championship.",
  ];
}

/** The help of a stage tab or tree column head. */
export function stageHelp(stage: HelpStage, rules: HelpRules): Help {
  const bids = bidLine(rules.automatic_bids);
  switch (stage) {
    case "field":
      return help(
        `Field of ${rules.field}`,
        [fieldRoundsLine(rules.field), "Losses reset each round; no ten-run rule."],
        [
          "Bracket winners advance; Finals winner is national champion.",
          bids,
          rules.automatic_bids
            ? "Remaining spots go by RPI (results and schedule strength)."
            : "RPI ranks results and schedule strength.",
        ],
      );
    case "conference":
      return help("Conference tournaments", conferenceFormat(rules.conference_tournaments), [
        rules.conference_tournaments === "none"
          ? "Regular-season winner is conference champion."
          : "Tournament winner is conference champion.",
        bids,
      ]);
    case "regional":
      return help(
        "Regionals",
        [`${rules.field / 4} four-team brackets; 2 losses and you're out.`, ...doubleElimTail()],
        [
          `Winners advance to ${hasSupers(rules.field) ? "Super Regionals" : "the College World Series"}.`,
          "Losses reset in the next round.",
        ],
      );
    case "super":
      return help(
        "Super Regionals",
        ["8 best-of-three series.", "First to 2 wins; Game 3 only if tied 1–1."],
        ["Winners advance to the College World Series.", "Losses reset for the CWS."],
      );
    case "cws":
      return help(
        "College World Series (CWS)",
        ["Two 4-team brackets at a neutral site; 2 losses and you're out.", ...doubleElimTail()],
        [
          "Bracket winners meet in the best-of-three National Finals.",
          "Losses reset for the Finals.",
        ],
      );
    case "final":
      return help(
        "National Finals",
        [...formatLines("series"), "Earlier-round losses reset."],
        ["Series winner is national champion."],
      );
  }
}

/** A pod: double elimination in a conference with exactly two double-elimination brackets. */
function isPod(b: Bracket, all: readonly Bracket[]): boolean {
  if (b.stage !== "conference" || b.format !== "double_elim") return false;
  const conf = Math.floor(b.number / 10);
  return (
    all.filter(
      (x) =>
        x.stage === "conference" &&
        x.format === "double_elim" &&
        Math.floor(x.number / 10) === conf,
    ).length === 2
  );
}

function bracketStakes(b: Bracket, all: readonly Bracket[], rules: HelpRules): string[] {
  switch (b.stage) {
    case "conference":
      return isPod(b, all)
        ? [
            "Winner faces the other pod winner in a 1-game championship.",
            "A pod win alone does not win the conference title.",
          ]
        : ["Winner is conference champion.", bidLine(rules.automatic_bids)];
    case "regional":
      return [
        `Winner advances to ${hasSupers(rules.field) ? "a Super Regional" : "the College World Series"}.`,
        "Losses reset in the next round.",
      ];
    case "super":
      return ["Winner advances to the College World Series.", "Losses reset for the CWS."];
    case "cws":
      return [
        "Winner advances to the best-of-three National Finals.",
        "Losses reset for the Finals.",
      ];
    case "final":
      return ["Series winner is national champion."];
  }
}

/** The help of one bracket, titled with its name. */
export function bracketHelp(b: Bracket, all: readonly Bracket[], rules: HelpRules): Help {
  const format = formatLines(b.format);
  if (b.stage === "final") format.push("Earlier-round losses reset.");
  return help(b.name, format, bracketStakes(b, all, rules));
}
