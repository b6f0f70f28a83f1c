// Risk and budget arithmetic of the recruiting pitch cards.

/** Chance that a card costing min..max overruns a budget with `left` remaining. */
export function bustChance(min: number, max: number, left: number): number {
  if (min > left) return 1;
  if (max <= left) return 0;
  return (max - left) / (max - min + 1);
}

export function riskClass(chance: number): "safe" | "bust" | "risky" {
  return chance === 0 ? "safe" : chance === 1 ? "bust" : "risky";
}

export function riskLabel(chance: number): string {
  if (chance === 0) return "Safe";
  if (chance === 1) return "Busts";
  return `${Math.round(chance * 100)}%`;
}

/** A range of figures, one figure when its ends meet. */
export function costText(min: number, max: number): string {
  return min === max ? `${min}` : `${min}\u2013${max}`;
}

export interface BudgetCells {
  cells: string[];
  over: number;
}

/** Class names of the budget meter's cells, in order. */
export function budgetCells(
  budget: number,
  remaining: number,
  preview: [number, number] | null,
  lastCost = 0,
): BudgetCells {
  const spent = budget - Math.max(0, remaining);
  const spentBefore = budget - Math.max(0, remaining + lastCost);
  const over = preview ? Math.max(0, preview[1] - remaining) : remaining < 0 ? -remaining : 0;
  const cells: string[] = [];
  for (let e = 0; e < budget; e++) {
    if (e < spent) cells.push(e >= spentBefore ? "spent just" : "spent");
    else if (preview) {
      const t = e - spent;
      cells.push(t < preview[0] ? "sure" : t < preview[1] ? "maybe" : "");
    } else cells.push("");
  }
  for (let i = 0; i < Math.min(over, 8); i++) cells.push(remaining < 0 ? "over just" : "over");
  return { cells, over };
}

/** The preview part of the meter's head: what would be left, or that it busts. */
export function budgetPreviewText(
  remaining: number,
  preview: [number, number],
  over: number,
): { text: string; tone: "bad" | "muted" } {
  const [o, s] = preview;
  if (over > 0) {
    return {
      text:
        o > remaining
          ? "busts"
          : `${costText(Math.max(0, remaining - s), remaining - o)} left, or bust`,
      tone: "bad",
    };
  }
  return { text: `${costText(remaining - s, remaining - o)} left`, tone: "muted" };
}
