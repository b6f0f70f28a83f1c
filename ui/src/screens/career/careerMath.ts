// The coaching career's words and numbers: goal texts, labels and tones, the firing line, the
// verdict sentence, signed grades, the coach point steppers and the grade chart's geometry.
import { isolated } from "../../format/textDirection";
import { labelStep, showsLabel } from "../../charts/chartMath";
import { MINUS } from "../../format/numbers";
import { relabel } from "../../naming/naming";
import type {
  CareerSeason,
  CoachEffects,
  CoachRecord,
  CoachStop,
  Departure,
  EvaluationView,
  GoalKind,
  Mandate,
  Pace,
  SeasonGoal,
  SecurityStatus,
  Verdict,
} from "./career.data";

export type Tone = "good" | "bad" | "";

/** The goal as a sentence ("Reach Omaha") or as a short name ("Omaha"); `swap` names the
 * universe's titles (relabelApart for a line CutText draws). */
export function goalText(goal: SeasonGoal, short = false, swap = relabel): string {
  const texts: Record<GoalKind, [string, string]> = {
    omaha: [swap("Reach Omaha"), swap("Omaha")],
    super: ["Reach a Super Regional", "Super Regional"],
    tournament: [swap("Make the NCAA Tournament"), swap("NCAA Tournament")],
    rpi: [`Finish in the RPI top ${goal.rpi}`, `RPI top ${goal.rpi}`],
  };
  return texts[goal.kind][short ? 1 : 0];
}

export const securityLabels: Record<SecurityStatus, { label: string; tone: Tone }> = {
  secure: { label: "Secure", tone: "good" },
  stable: { label: "Stable", tone: "" },
  hot_seat: { label: "Hot Seat", tone: "bad" },
  danger: { label: "On the Brink", tone: "bad" },
};

export const verdictLabels: Record<Verdict, { label: string; tone: Tone }> = {
  exceeded: { label: "Exceeded", tone: "good" },
  met: { label: "Met", tone: "" },
  fell_short: { label: "Fell Short", tone: "bad" },
  failed: { label: "Failed", tone: "bad" },
};

export const paceLabels: Record<Pace, { label: string; tone: Tone }> = {
  ahead: { label: "Ahead", tone: "good" },
  on_track: { label: "On Track", tone: "" },
  behind: { label: "Behind", tone: "bad" },
};

export const departureLabels: Record<Departure, string> = {
  fired: "Fired",
  retired: "Retired",
  left: "Left",
};

/** The meter's zones by lower bound; each ends where the next begins, the last at 100. */
export const securityZones: ReadonlyArray<{ status: SecurityStatus; from: number; to: number }> = [
  { status: "danger", from: 0, to: 15 },
  { status: "hot_seat", from: 15, to: 35 },
  { status: "stable", from: 35, to: 60 },
  { status: "secure", from: 60, to: 100 },
];

export function firingLine(m: Pick<Mandate, "firing" | "grace" | "seasons">): string {
  if (!m.firing) return "Firing off";
  if (m.grace > 0) return "Protected this season";
  return `Season ${m.seasons}`;
}

const plural = (n: number, one: string, many: string) => (n === 1 ? one : many);

/** The sentence under the Evaluation band. */
export function verdictSentence(
  e: Pick<
    EvaluationView,
    "moved_to" | "fired" | "seasons" | "school" | "verdict" | "status" | "firing"
  >,
): string {
  if (e.moved_to) return `Hired by ${isolated(e.moved_to)}.`;
  if (e.fired)
    return `Fired after ${e.seasons} ${plural(e.seasons, "season", "seasons")} at ${isolated(e.school)}.`;
  const base: Record<Verdict, string> = {
    exceeded: "Beat the mandate.",
    met: "Met the mandate.",
    fell_short: "Short of the mandate.",
    failed: "Well short of the mandate.",
  };
  let tail = "";
  if (e.status === "danger") tail = e.firing ? "Next miss is a firing." : "Security at the bottom.";
  else if (e.status === "hot_seat") tail = "On the hot seat.";
  return `${base[e.verdict]} ${tail}`.trim();
}

// Halves away from zero, as the back end rounds, so −12.5 (a failed grade) reads −13.
const roundAway = (v: number) => Math.sign(v) * Math.round(Math.abs(v));

/** One decimal with a sign: "+" from zero up, "−" below ("+0.0", "−1.0"). Every screen writes a
 * season's grade this way, so the Evaluation and Career never disagree on the same grade. */
export function signedOne(v: number): string {
  const r = roundAway(v * 10) / 10;
  return (r >= 0 ? "+" : MINUS) + Math.abs(r).toFixed(1);
}

/**
 * The season's score and the AD's expectation as written side by side: whole points, or tenths
 * when whole points would put the score on the wrong side of the mark (39.6 against 40 is not
 * "40 / 40"), so the pair never contradicts the grade written beside it.
 */
export function scoreAgainst(score: number, expectation: number): [string, string] {
  const whole = [roundAway(score), roundAway(expectation)] as const;
  if (Math.sign(whole[0] - whole[1]) === Math.sign(score - expectation)) {
    return [String(whole[0]), String(whole[1])];
  }
  const tenths = (v: number) => (roundAway(v * 10) / 10).toFixed(1);
  return [tenths(score), tenths(expectation)];
}

/** Wins over games to three places without the leading zero: ".567"; "—" without games. */
export function winPct(w: number, l: number): string {
  const games = w + l;
  if (games === 0) return "—";
  const text = (w / games).toFixed(3);
  return text.startsWith("0") ? text.slice(1) : text;
}

/** The newest of the seasons with the highest grade (seasons newest first). */
export function bestSeason<S extends Pick<CareerSeason, "grade">>(seasons: readonly S[]): S | null {
  let best: S | null = null;
  for (const s of seasons) if (best === null || s.grade > best.grade) best = s;
  return best;
}

export interface StopTotals {
  w: number;
  l: number;
  titles: number;
  omaha: number;
  tournaments: number;
}

export function stopTotals(stops: readonly CoachStop[]): StopTotals {
  const t = { w: 0, l: 0, titles: 0, omaha: 0, tournaments: 0 };
  for (const s of stops) {
    t.w += s.w;
    t.l += s.l;
    t.titles += s.titles;
    t.omaha += s.omaha;
    t.tournaments += s.tournaments;
  }
  return t;
}

/**
 * The job card: the stop he holds now, in every phase, with the mandate while one is set (the
 * preseason to the postseason); null between jobs.
 */
export function currentJob(
  stops: readonly CoachStop[],
  mandate: Mandate | null,
): { stop: CoachStop; mandate: Mandate | null } | null {
  const stop = stops.find((s) => s.last === null && s.ended === null);
  return stop ? { stop, mandate } : null;
}

export const countOf = (n: number, one: string, many: string) => `${n} ${plural(n, one, many)}`;

/**
 * A carousel coach's time at the school he left: every season there, years before the league
 * began included, where his history lists only the seasons graded in this league.
 */
export const carouselTenure = (seasons: number) =>
  `${countOf(seasons, "season", "seasons")} at the school`;

// Coach point placement ------------------------------------------------------------------

export type RatingKey = "recruiting" | "scouting" | "development";
export const ratingKeys: readonly RatingKey[] = ["recruiting", "scouting", "development"];

export interface RowSteps {
  after: number;
  canAdd: boolean;
  canRemove: boolean;
}

/** Points left to place and what each row's steppers allow. */
export function placement(coach: CoachRecord, placed: readonly [number, number, number]) {
  const left = coach.points - placed[0] - placed[1] - placed[2];
  const rows: RowSteps[] = ratingKeys.map((key, i) => {
    const after = coach[key] + placed[i];
    return { after, canAdd: left > 0 && after < 99, canRemove: placed[i] > 0 };
  });
  return { left, rows };
}

export function placeLabel(n: number): string {
  if (n === 0) return "Place Points";
  return `Place ${n} ${plural(n, "Point", "Points")}`;
}

export interface EffectPart {
  text: string;
  better: boolean;
}

/** A row's effect line from the effects before and after placement. */
export function effectLine(
  row: number,
  now: CoachEffects,
  then: CoachEffects,
): { parts: EffectPart[]; next: string | null } {
  const part = (value: number, before: number, text: string) => ({
    text: `${value}${text}`,
    better: value > before,
  });
  let parts: EffectPart[];
  if (row === 0)
    parts = [
      part(then.pitches, now.pitches, ` ${plural(then.pitches, "pitch", "pitches")} a week`),
      part(then.budget, now.budget, "-point budget"),
    ];
  else if (row === 1)
    parts = [
      part(then.scouts, now.scouts, ` ${plural(then.scouts, "scouting", "scoutings")} a week`),
    ];
  else
    parts = [
      part(then.picks, now.picks, ` ${plural(then.picks, "training pick", "training picks")}`),
      { text: "player growth", better: false },
    ];
  const at = then.next[row];
  const word = ["pitch", "scouting", "pick"][row];
  return { parts, next: at === null ? null : ` · next ${word} at ${at}` };
}

// The grade chart -------------------------------------------------------------------------

export const chartHeight = 176;
const plotTop = 26;
const plotBottom = 150;
const plotLeft = 40;

export interface ChartSeason {
  year: number;
  program_id: number;
  school: string;
  grade: number;
  verdict: Verdict;
  fired: boolean;
}

export interface ChartBar {
  x: number;
  y: number;
  width: number;
  height: number;
  radius: number;
  centre: number;
  tone: "good" | "bad" | "faint";
}

/** The grade scale: the largest absolute grade rounded up to a multiple of 5, at least 15. */
export function gradeScale(grades: readonly number[]): number {
  const largest = Math.max(0, ...grades.map((g) => Math.abs(g)));
  return Math.max(15, Math.ceil(largest / 5) * 5);
}

export function gradeChart(seasons: readonly ChartSeason[], width: number) {
  const n = seasons.length;
  const plotWidth = Math.max(0, width - 112);
  const c = gradeScale(seasons.map((s) => s.grade));
  const y = (g: number) =>
    plotTop + ((c - Math.max(-c, Math.min(c, g))) / (2 * c)) * (plotBottom - plotTop);
  const zero = y(0);
  const column = plotWidth / Math.max(n, 12);
  const barWidth = Math.min(28, column / 2);
  const bars: ChartBar[] = seasons.map((s, i) => {
    const centre = plotLeft + column * i + column / 2;
    const top = y(s.grade);
    let height = Math.abs(top - zero);
    let barY = Math.min(top, zero);
    if (height < 1) {
      height = 2;
      barY = zero - 1;
    }
    const tone =
      s.fired || s.verdict === "fell_short" || s.verdict === "failed"
        ? "bad"
        : s.verdict === "exceeded"
          ? "good"
          : "faint";
    return {
      x: centre - barWidth / 2,
      y: barY,
      width: barWidth,
      height,
      radius: Math.min(4, height, barWidth / 2),
      centre,
      tone,
    };
  });
  const step = labelStep(n, plotWidth, 40);
  const yearLabels = seasons
    .map((s, i) => ({ i, x: bars[i].centre, text: `’${String(s.year).slice(-2)}` }))
    .filter(({ i }) => showsLabel(i, n, step));
  const schoolMarks = seasons
    .map((s, i) => ({ i, x: plotLeft + column * i, school: s.school }))
    .filter(({ i }) => i === 0 || seasons[i].program_id !== seasons[i - 1].program_id);
  const label =
    "Grade by season: " + seasons.map((s) => `${s.year} ${signedOne(s.grade)}`).join(", ");
  return {
    scale: c,
    y,
    zero,
    plotLeft,
    plotRight: width - 72,
    plotWidth,
    column,
    bars,
    step,
    yearLabels,
    schoolMarks,
    label,
  };
}

/** Home's mandate track: where rank r of T programs sits, 0 to 100. */
export function trackPosition(rank: number, programs: number): number {
  const p = (1 - Math.log(rank) / Math.log(Math.max(2, programs))) * 100;
  return Math.min(100, Math.max(0, p));
}
