// The national field as a tree, built from the champion's slot backwards: which bracket feeds
// which, where each slot stands, and what an empty slot reads.
import { relabel } from "../../naming/naming";
import { roundsFor, type Round } from "../setup/rulesMath";
import type { Bracket } from "./postseason.data";

export type TreeStage = Round | "final";

export interface TreeSlot {
  stage: TreeStage;
  number: number;
  placeholder: string;
  bracket: Bracket | undefined;
  /** Pixels from the top of the tree. */
  top: number;
}

export interface TreeColumn {
  stage: TreeStage;
  head: string;
  slots: TreeSlot[];
}

/** Room for a long school on two lines. */
export const slotHeight = 36;
export const slotGap = 20;

const cwsFeeds = [
  [1, 4, 5, 8],
  [2, 3, 6, 7],
];

function placeholder(stage: TreeStage, n: number): string {
  if (stage === "regional") return `Regional ${n}`;
  if (stage === "super") return `Super ${n}`;
  if (stage === "cws") return relabel(`CWS ${n}`);
  return "National Champion";
}

export function treeHead(stage: TreeStage): string {
  const heads: Record<TreeStage, string> = {
    regional: "Regionals",
    super: "Supers",
    cws: "Omaha",
    final: "Champion",
  };
  return relabel(heads[stage]);
}

/** The numbers of the round before that feed a slot of this round. */
function feeders(stage: TreeStage, n: number, before: Round): number[] {
  if (stage === "final") return [1, 2];
  if (stage === "cws") return cwsFeeds[n - 1];
  // Supers are fed by regionals, the top seed's against the bottom's.
  return before === "regional" ? [n, 17 - n] : [];
}

/** The tree's columns, first round left, the champion's slot last. */
export function fieldTree(field: number, brackets: readonly Bracket[]): TreeColumn[] {
  const stages: TreeStage[] = [...roundsFor(field), "final"];
  // Slot numbers per column, worked backwards so that feeders stand together.
  const numbers: number[][] = [[1]];
  for (let c = stages.length - 1; c > 0; c--) {
    const prev = stages[c - 1] as Round;
    numbers.unshift(numbers[0].flatMap((n) => feeders(stages[c], n, prev)));
  }
  const columns: TreeColumn[] = [];
  stages.forEach((stage, c) => {
    const tops =
      c === 0
        ? numbers[0].map((_, i) => i * (slotHeight + slotGap))
        : numbers[c].map((_, i) => {
            const fed = columns[c - 1].slots;
            const per = fed.length / numbers[c].length;
            const group = fed.slice(i * per, (i + 1) * per);
            return group.reduce((s, x) => s + x.top, 0) / group.length;
          });
    columns.push({
      stage,
      head: treeHead(stage),
      slots: numbers[c].map((n, i) => ({
        stage,
        number: n,
        placeholder: placeholder(stage, n),
        bracket: brackets.find((b) => b.stage === stage && b.number === n),
        top: tops[i],
      })),
    });
  });
  return columns;
}

/** A decided slot's name, with " Super Regional" cut to " Super". */
export const slotName = (name: string) => name.replace(/ Super Regional$/, " Super");
