// The pictures of the field: the still frame of a view and the frames that animate the plays a
// reply adds.
import type { GameView, PlayEntry, PlayEventName } from "../../api/replies/gameday";
import type { NamePart } from "../../components/NameParts";
import { ordinal } from "../../format/ordinal";
import {
  backstop,
  basePoints,
  bunt,
  fielderPoints,
  homeRunTargets,
  landingSpots,
  mound,
  outfield,
  pastFirst,
  plate,
  type Point,
} from "./fieldPoints";
import { describePlay, isPlateAppearance, playTitles } from "./narration";

export interface Tally {
  top: boolean;
  inning: number;
  outs: number;
  over: boolean;
  bases: [number | null, number | null, number | null];
  runs: [number, number];
  hits: [number, number];
  errors: [number, number];
  innings: [number[], number[]];
}

export type Place = "box" | 1 | 2 | 3 | "home";

export interface Actor {
  id: number;
  where: Place | "out";
  /** Where a retired actor stands. */
  at?: Place;
}

export interface BallLeg {
  from: Point;
  to: Point;
  ms: number;
  arc: number;
}

export interface Ball {
  key: string;
  legs: BallLeg[];
  gone: boolean;
}

export interface Banner {
  key: string;
  title: string;
  text: string;
  /** The score, at the end of a half-inning. */
  score?: readonly NamePart[];
  tone: "good" | "bad" | null;
  runs: number;
  big: boolean;
}

export interface PlayFrame {
  view: GameView;
  field: GameView;
  tally: Tally;
  actors: Actor[];
  pitches: number;
  pitchNo: number;
  ball: Ball | null;
  hot: string | null;
  banner: Banner | null;
  plays: number;
}

export interface TimedFrame {
  ms: number;
  frame: PlayFrame;
}

/** The side at bat: 0 (away) in the top half. */
export const battingTeam = (top: boolean) => (top ? 0 : 1);

/** A player's last name, or "—" for an unknown one. */
export const lastName = (view: GameView) => (id: number) => view.players[id]?.last || "—";

/** The batting team's hitter due up. */
export function currentBatter(view: GameView): number | null {
  const team = view.state.teams[battingTeam(view.state.top)];
  return team.lineup[team.up]?.id ?? null;
}

export function tallyOf(view: GameView): Tally {
  const s = view.state;
  const [a, h] = s.teams;
  return {
    top: s.top,
    inning: s.inning,
    outs: s.outs,
    over: s.over,
    bases: [s.bases[0] ?? null, s.bases[1] ?? null, s.bases[2] ?? null],
    runs: [a.runs, h.runs],
    hits: [a.hits, h.hits],
    errors: [a.errors, h.errors],
    innings: [[...a.innings], [...h.innings]],
  };
}

const runnersOf = (bases: Tally["bases"]): Actor[] =>
  bases.flatMap((id, i) => (id === null ? [] : [{ id, where: (i + 1) as Place }]));

export function stillFrame(view: GameView): PlayFrame {
  const s = view.state;
  const batter = s.over ? null : currentBatter(view);
  const tally = tallyOf(view);
  return {
    view,
    field: view,
    tally,
    actors: [
      ...runnersOf(tally.bases),
      ...(batter === null ? [] : [{ id: batter, where: "box" as const }]),
    ],
    pitches: s.over ? 0 : s.teams[1 - battingTeam(s.top)].pitcher.pitches,
    pitchNo: 0,
    ball: null,
    hot: null,
    banner: null,
    plays: s.plays.length,
  };
}

/** "LF", "CF" or "RF" for a home run. */
export function homeRunDirection(play: Pick<PlayEntry, "batter" | "inning" | "outs">): string {
  return ["LF", "CF", "RF"][Math.abs(play.batter * 7 + play.inning * 3 + play.outs) % 3];
}

const dwell: Partial<Record<PlayEventName, number>> = {
  home_run: 1100,
  triple: 800,
  double: 750,
  single: 650,
  walk: 600,
  intentional_walk: 600,
  hit_by_pitch: 600,
  stolen_base: 650,
  caught_stealing: 700,
  wild_pitch: 550,
};

const onBase = (from: number) => from >= 1 && from <= 3;

/** The base point ahead of the runner put out: home for a runner from third. */
function baseAheadOfOut(play: PlayEntry, fallback: Point): Point {
  const out = play.moves.find((m) => onBase(m.from) && m.to === 0);
  return out ? basePoints[(out.from + 1) % 4] : fallback;
}

const leg = (from: Point, to: Point, ms: number, arc = 0): BallLeg => ({ from, to, ms, arc });
const throwLeg = (from: Point, to: Point, ms = 230) => leg(from, to, ms);

export function ballLegs(play: PlayEntry): BallLeg[] {
  const zone = play.zone ?? "";
  const fielder = fielderPoints[zone] ?? fielderPoints.SS;
  const spot = (i: 0 | 1 | 2) => landingSpots[zone]?.[i] ?? fielder;
  const far = outfield.has(zone);
  const first = basePoints[1];
  switch (play.event) {
    case "single":
      return [far ? leg(plate, spot(0), 520, 9) : leg(plate, spot(0), 330)];
    case "double":
      return [leg(plate, spot(1), 620, far ? 12 : 3)];
    case "triple":
      return [leg(plate, spot(2), 700, 12)];
    case "home_run":
      return [leg(plate, homeRunTargets[homeRunDirection(play)], 1000, 22)];
    case "ground_out":
      return [leg(plate, fielder, 330), throwLeg(fielder, first)];
    case "double_play": {
      const pivot = zone === "1B" || zone === "2B" ? fielderPoints.SS : fielderPoints["2B"];
      return [leg(plate, fielder, 300), throwLeg(fielder, pivot, 200), throwLeg(pivot, first, 220)];
    }
    case "fielders_choice":
      return [leg(plate, fielder, 320), throwLeg(fielder, baseAheadOfOut(play, first))];
    case "fly_out":
      return [leg(plate, fielder, 720, 16)];
    case "sac_fly":
      return [leg(plate, fielder, 720, 16), throwLeg(fielder, plate, 320)];
    case "line_out":
      return [leg(plate, fielder, 300, 3)];
    case "reached_on_error":
      return [leg(plate, fielder, 330), throwLeg(fielder, pastFirst, 260)];
    case "sac_bunt":
      return [leg(plate, bunt, 220), throwLeg(bunt, first, 260)];
    case "caught_stealing":
      return [throwLeg(fielderPoints.C, baseAheadOfOut(play, basePoints[2]), 300)];
    case "wild_pitch":
      return [leg(plate, backstop, 260)];
    default:
      return [];
  }
}

export function hotFielder(play: PlayEntry): string | null {
  if (play.event === "caught_stealing") return "C";
  if (play.event === "home_run") return homeRunDirection(play);
  return play.zone;
}

const batterOutAtFirst = new Set<PlayEventName>(["ground_out", "double_play", "sac_bunt"]);

/** Where a moved player stands after the play. */
export function placeAfter(play: PlayEntry, from: number, to: number): Actor["where"] | Actor {
  if (to === 4) return "home";
  if (to >= 1 && to <= 3) return to as Place;
  if (from === 0) return { id: 0, where: "out", at: batterOutAtFirst.has(play.event) ? 1 : "box" };
  return { id: 0, where: "out", at: from === 3 ? "home" : ((from + 1) as Place) };
}

function movedActor(play: PlayEntry, m: { player: number; from: number; to: number }): Actor {
  const place = placeAfter(play, m.from, m.to);
  return typeof place === "object" ? { ...place, id: m.player } : { id: m.player, where: place };
}

const hitEvents = new Set<PlayEventName>(["single", "double", "triple", "home_run"]);

/** The tally after a play; a play of a new half-inning starts from an empty one. */
export function tallyAfter(before: Tally, play: PlayEntry): Tally {
  const t: Tally = {
    ...before,
    bases: [...before.bases],
    runs: [...before.runs],
    hits: [...before.hits],
    errors: [...before.errors],
    innings: [[...before.innings[0]], [...before.innings[1]]],
  };
  if (play.inning !== t.inning || play.top !== t.top) {
    t.inning = play.inning;
    t.top = play.top;
    t.outs = 0;
    t.bases = [null, null, null];
  }
  const bat = battingTeam(play.top);
  for (const m of play.moves)
    if (onBase(m.from) && t.bases[m.from - 1] === m.player) t.bases[m.from - 1] = null;
  for (const m of play.moves) if (m.to >= 1 && m.to <= 3) t.bases[m.to - 1] = m.player;
  t.runs[bat] += play.runs;
  if (hitEvents.has(play.event)) t.hits[bat] += 1;
  if (play.event === "reached_on_error") t.errors[1 - bat] += 1;
  const innings = t.innings[bat];
  while (innings.length < play.inning) innings.push(0);
  innings[play.inning - 1] += play.runs;
  t.outs += play.moves.filter((m) => m.to === 0).length;
  return t;
}

function banner(view: GameView, play: PlayEntry, g: number): Banner {
  const scoredForUser = battingTeam(play.top) === view.user_side;
  return {
    key: `banner-${g}`,
    title: playTitles[play.event],
    text: describePlay(play, lastName(view)),
    tone: play.runs > 0 ? (scoredForUser ? "good" : "bad") : null,
    runs: play.runs,
    big: play.event === "home_run" || play.event === "triple" || play.runs >= 2,
  };
}

export const pitchFrameMs = (frames: number) =>
  Math.min(190, Math.max(90, 880 / Math.max(1, frames)));

/** The frames that show the plays of `next` beyond those of `prev`, each with its duration. */
export function buildPlayFrames(prev: GameView, next: GameView): TimedFrame[] {
  const n = prev.state.plays.length;
  const entries = next.state.plays.slice(n);
  const sameHalf = prev.state.inning === next.state.inning && prev.state.top === next.state.top;
  const field = sameHalf ? next : prev;
  let tally = tallyOf(prev);
  let runners = runnersOf(tally.bases);
  let pitcher = prev.state.teams[1 - battingTeam(prev.state.top)].pitcher.id;
  let count = prev.state.teams[1 - battingTeam(prev.state.top)].pitcher.pitches;
  const out: TimedFrame[] = [];
  const base = {
    view: next,
    field,
    pitchNo: 0,
    ball: null,
    hot: null,
    banner: null,
  };
  entries.forEach((play, i) => {
    const g = n + i;
    const pa = isPlateAppearance(play.event);
    const batter = pa
      ? play.batter
      : (entries.slice(i + 1).find((e) => isPlateAppearance(e.event))?.batter ??
        currentBatter(prev));
    const atBox: Actor[] = batter === null ? [] : [{ id: batter, where: "box" }];
    if (play.pitcher !== pitcher) {
      pitcher = play.pitcher;
      count = 0;
    }
    const before = [...runners, ...atBox.filter((a) => !runners.some((r) => r.id === a.id))];
    if (i === 0)
      out.push({ ms: 280, frame: { ...base, tally, actors: before, pitches: count, plays: g } });
    const pitchFrames = pa ? play.pitches : play.event === "wild_pitch" ? 1 : 0;
    const ms = pitchFrameMs(pitchFrames);
    for (let k = 1; k <= pitchFrames; k++) {
      out.push({
        ms,
        frame: {
          ...base,
          tally,
          actors: before,
          plays: g,
          pitches: pa ? count + k : count,
          pitchNo: pa ? k : 0,
          ball: pa
            ? { key: `pitch-${g}-${k}`, legs: [leg(mound, plate, ms * 0.85)], gone: false }
            : null,
        },
      });
    }
    if (pa) count += play.pitches;
    const legs = ballLegs(play);
    const total = legs.reduce((sum, l) => sum + l.ms, 0);
    const flight = {
      pitchNo: pa ? play.pitches : 0,
      ball: total > 0 ? { key: `ball-${g}`, legs, gone: play.event === "home_run" } : null,
      hot: hotFielder(play),
    };
    if (total > 0)
      out.push({
        ms: 0.55 * total,
        frame: { ...base, ...flight, tally, actors: before, pitches: count, plays: g },
      });
    const moved = new Set(play.moves.map((m) => m.player));
    const stayed = runners.filter((r) => !moved.has(r.id));
    const movedActors = play.moves.map((m) => movedActor(play, m));
    const batterStays =
      !pa && batter !== null && !moved.has(batter) ? [{ id: batter, where: "box" as const }] : [];
    tally = tallyAfter(tally, play);
    out.push({
      ms: 0.45 * total + (dwell[play.event] ?? 520) + (play.runs > 0 ? 350 : 0),
      frame: {
        ...base,
        ...flight,
        tally,
        actors: [...stayed, ...movedActors, ...batterStays],
        pitches: count,
        plays: g + 1,
        banner: banner(next, play, g),
      },
    });
    runners = [...stayed, ...movedActors.filter((a) => typeof a.where === "number")];
  });
  if (entries.length > 0 && tally.outs >= 3 && !next.state.over) {
    const [away, home] = next.teams;
    const [ar, hr] = [next.state.teams[0].runs, next.state.teams[1].runs];
    out.push({
      ms: 900,
      frame: {
        ...base,
        tally,
        actors: [],
        pitches: count,
        plays: next.state.plays.length,
        banner: {
          key: `half-${next.state.plays.length}`,
          title: `${tally.top ? "Middle" : "End"} ${ordinal(tally.inning)}`,
          text: "",
          score: [
            { name: away.school, after: ar },
            { name: home.school, after: hr },
          ],
          tone: null,
          runs: 0,
          big: false,
        },
      },
    });
  }
  return out;
}
