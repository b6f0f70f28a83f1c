// The money screen's sums, texts and rules, apart from its drawing.
import { formatMoney, MINUS } from "../../format/numbers";
import type { Books, BooksLines, Facility, FacilityEffect, FacilityKind } from "./Finances.data";

export type Line = { key: keyof BooksLines; label: string };

export const revenueLines: readonly Line[] = [
  { key: "conference", label: "Conference distribution" },
  { key: "tickets", label: "Tickets" },
  { key: "postseason", label: "Postseason" },
  { key: "boosters", label: "Boosters" },
  { key: "donors", label: "Small donors" },
  { key: "camps", label: "Camps and sponsorships" },
  { key: "university", label: "University support" },
];

export const costLines: readonly Line[] = [
  { key: "salaries", label: "Staff salaries" },
  { key: "scholarships", label: "Scholarships" },
  { key: "upkeep", label: "Facility upkeep" },
  { key: "travel", label: "Travel" },
  { key: "operations", label: "Game operations" },
  { key: "exit_fee", label: "Conference exit fee" },
];

export const maxAssistants = 5;
export const sliderStep = 25_000;

const sumOf = (books: BooksLines, lines: readonly Line[]) =>
  lines.reduce((total, line) => total + books[line.key], 0);

export const revenue = (books: BooksLines) => sumOf(books, revenueLines);
export const fixedCosts = (books: BooksLines) => sumOf(books, costLines);
export const netProfit = (books: BooksLines) => revenue(books) - fixedCosts(books);

/** The cost lines a table shows: the exit fee only when this year or last year had one. */
export function shownCostLines(current: BooksLines, previous: BooksLines | null): readonly Line[] {
  const fee = current.exit_fee !== 0 || (previous !== null && previous.exit_fee !== 0);
  return fee ? costLines : costLines.filter((l) => l.key !== "exit_fee");
}

/** The sliders against the saved allocation. */
export interface Allocation {
  development: number;
  recruiting: number;
}

export function savedAllocation(books: Books): Allocation {
  return {
    development: books.current?.development ?? 0,
    recruiting: books.current?.recruiting ?? 0,
  };
}

/** Whether a slider holds an amount not yet saved. */
export function allocationChanged(books: Books, sliders: Allocation): boolean {
  const saved = savedAllocation(books);
  return (
    books.current !== null &&
    (sliders.development !== saved.development || sliders.recruiting !== saved.recruiting)
  );
}

/** The reserves left once the sliders' amounts replace the saved ones. */
export function moneyLeft(books: Books, sliders: Allocation): number {
  if (!books.current) return books.reserves;
  const saved = savedAllocation(books);
  return (
    books.reserves -
    (sliders.development + sliders.recruiting - saved.development - saved.recruiting)
  );
}

/** The flag the shell reads before leaving the budget phase. */
export const budgetDirty = (editable: boolean, books: Books | null, sliders: Allocation) =>
  editable && books !== null && allocationChanged(books, sliders);

/** Whether the sliders are sent: changed, and the reserves cover them. */
export const shouldAutoSave = (editable: boolean, books: Books | null, sliders: Allocation) =>
  budgetDirty(editable, books, sliders) && moneyLeft(books!, sliders) >= 0;

/** The heading of the "Programs" section: the shortfall, or the year's spending. */
export function programsHeading(left: number, sliders: Allocation) {
  if (left < 0) return { short: true, text: `Short ${formatMoney(-left)}` };
  return { short: false, text: formatMoney(sliders.development + sliders.recruiting) };
}

const tickSteps = [
  100_000, 250_000, 500_000, 1_000_000, 2_000_000, 2_500_000, 5_000_000, 10_000_000, 20_000_000,
  25_000_000, 50_000_000,
];

/** Axis ticks from 0 up to the first tick past the largest value. */
export function chartTicks(max: number): number[] {
  const step = tickSteps.find((s) => max / s <= 4) ?? 100_000_000;
  const ticks: number[] = [];
  for (let t = 0; t < max + step; t += step) ticks.push(t);
  return ticks;
}

/** "$0", "$250K", "$1M", "$2.5M", "−$1M". */
export function tickMoney(v: number): string {
  const abs = Math.abs(v);
  let body: string;
  if (abs === 0) body = "$0";
  else if (abs >= 1_000_000) body = "$" + String(Number((abs / 1_000_000).toFixed(1))) + "M";
  else body = "$" + Math.round(abs / 1_000) + "K";
  return v < 0 ? MINUS + body : body;
}

/** A year as the chart labels it: "'29". */
export const shortYear = (year: number) => "'" + String(year % 100).padStart(2, "0");

export const facilityHelp: Readonly<Record<FacilityKind, string>> = {
  stadium:
    "Seats. Crowds beyond them are turned away. Hosting a regional takes level 2, a super regional level 3.",
  clubhouse: "Recruit interest +3 a level.",
  indoor: "Hitters' growth. Level 2 is standard; each level is 8%.",
  dev_center: "Pitchers' growth. Level 2 is standard; each level is 8%.",
  field: "+$1.25 a ticket a level. Hosting takes level 2.",
};

/** What a level does, in words; "" when it does nothing to show. */
export function effectText(kind: FacilityKind, effect: FacilityEffect): string {
  if (effect.growth !== null) {
    const who = kind === "indoor" ? "Hitters" : "Pitchers";
    const p = Math.round((effect.growth - 1) * 100);
    const growth = p === 0 ? "standard" : p > 0 ? `+${p}%` : `${MINUS}${-p}%`;
    return `${who} ${growth} growth`;
  }
  if (effect.appeal !== null) return `+${effect.appeal} with every recruit`;
  if (effect.ticket !== null) return `+$${effect.ticket.toFixed(2)} a ticket`;
  return "";
}

const paysBack = (n: number | null) =>
  n === null ? "" : ` · pays back in ${n} ${n === 1 ? "season" : "seasons"}`;

/** What the next level would bring; "" at the top level or when nothing is known. */
export function nextLevelText(facility: Facility): string {
  const next = facility.next;
  if (!next) return "";
  if (facility.kind === "stadium") {
    if (next.new_fans === null) return "";
    if (next.new_fans <= 0) return "No new seats would sell at today's crowds";
    return `Sells ${next.new_fans.toLocaleString("en-US")} more a game${paysBack(next.payback_seasons)}`;
  }
  const text = effectText(facility.kind, next.effect);
  return facility.kind === "field" ? text + paysBack(next.payback_seasons) : text;
}

/** Whether the reserves pay for a project of this cost (the build and renovate buttons' rule). */
export function affordable(cost: number, reserves: number): boolean {
  return cost <= reserves;
}

/** The facilities where a next level or a renovation could be started now with the reserves. */
export function affordableCount(facilities: readonly Facility[], reserves: number): number {
  return facilities.filter(
    (f) =>
      f.building === null &&
      ((f.next !== null && affordable(f.next.cost, reserves)) ||
        (f.renovation !== null && affordable(f.renovation.cost, reserves))),
  ).length;
}

/** The condition tag of a built facility; none for "good" or level 0. */
export function conditionTag(facility: Facility): { label: string; title: string } | null {
  if (facility.level === 0 || facility.condition === "good") return null;
  const stadium = facility.kind === "stadium";
  if (facility.condition === "new")
    return {
      label: "New",
      title: stadium ? "Draws 10% bigger crowds" : "Opened within three seasons",
    };
  return {
    label: facility.condition === "dated" ? "Dated" : "Worn",
    title: stadium ? "Draws smaller crowds" : `Plays at level ${facility.effective}`,
  };
}

/** A facility project the pointer rests on, shown as pending money. */
export interface FacilityPreview {
  kind: FacilityKind;
  label: string;
  cost: number;
  level?: number;
}

/** The "Now" column's lower line, its parts joined by " · ". */
export function nowNotes(facility: Facility, gate: { demand: number; fans: number } | null) {
  const notes: { text: string; bad?: boolean }[] = [];
  const count = (n: number) => n.toLocaleString("en-US");
  if (facility.kind === "stadium" && gate) {
    notes.push({ text: `${count(gate.fans)} a game` });
    if (gate.demand > gate.fans)
      notes.push({ text: `${count(gate.demand - gate.fans)} turned away` });
  }
  if (facility.earned !== null && facility.earned > 0)
    notes.push({ text: `${formatMoney(facility.earned)} last season` });
  const pay = facility.payback;
  if (pay)
    notes.push({
      text:
        pay.paid_year !== null
          ? `Paid back ${pay.paid_year}`
          : `${formatMoney(Math.max(pay.returned, 0))} of ${formatMoney(pay.cost)} back`,
    });
  if (facility.decay_year !== null)
    notes.push({ text: `Level ${facility.level - 1} in ${facility.decay_year}`, bad: true });
  return notes;
}

/** The current books' gate figures, when the books had home games. */
export function gateFigures(books: Books): { demand: number; fans: number } | null {
  const c = books.current;
  return c && c.home_games > 0 ? { demand: c.demand, fans: c.fans } : null;
}

export interface CashSegment {
  label: string;
  amount: number;
  className: string;
  left?: boolean;
}

/** The cash bar: the reserves before this year's spending, split into what it buys and what is
 * left; the width never falls to 0, so no segment's share is undefined. */
export function cashSegments(
  books: Books,
  sliders: Allocation,
  left: number,
  preview: FacilityPreview | null,
) {
  const saved = savedAllocation(books);
  const projects = books.current?.projects ?? 0;
  const before = books.reserves + saved.development + saved.recruiting + projects;
  const shownLeft = left - (preview?.cost ?? 0);
  const segments: CashSegment[] = [
    { label: "Development", amount: sliders.development, className: "series-1" },
    { label: "Recruiting", amount: sliders.recruiting, className: "series-3" },
    { label: "Facility projects", amount: projects, className: "series-2" },
  ];
  if (preview)
    segments.push({ label: preview.label, amount: preview.cost, className: "series-2 pending" });
  const spent = segments.filter((s) => s.amount > 0);
  if (shownLeft > 0)
    spent.push({ label: "Left", amount: shownLeft, className: "left", left: true });
  const total = spent.reduce((sum, s) => sum + s.amount, 0);
  return { before, segments: spent, shownLeft, width: Math.max(before, total, 1) };
}

/** The booster club's four tiles. */
export function boosterSummary(books: Books) {
  const list = books.boosters;
  const current = books.current;
  const gave = current ? current.boosters : list.reduce((s, b) => s + b.last_gift, 0);
  const gaveChange = current && books.previous ? current.boosters - books.previous.boosters : null;
  const mean = (xs: number[]) =>
    xs.length ? Math.round(xs.reduce((a, b) => a + b, 0) / xs.length) : null;
  const changes = list.flatMap((b) => (b.enthusiasm_change === null ? [] : [b.enthusiasm_change]));
  const capacity = list.reduce((s, b) => s + b.capacity, 0);
  return {
    gave,
    gaveChange,
    enthusiasm: mean(list.map((b) => b.enthusiasm)),
    enthusiasmChange: mean(changes),
    capacity,
    untapped: capacity > gave ? capacity - gave : 0,
    count: list.length,
    joined: list.filter((b) => b.new).length,
    left: books.departed.length,
  };
}
