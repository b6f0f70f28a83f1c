// Plays and substitutions in words, and the half-inning label.
import type { PlayEntry, PlayEventName, Substitution } from "../../api/replies/gameday";
import { ordinal } from "../../format/ordinal";

export type NameOf = (id: number) => string;

export const playTitles: Readonly<Record<PlayEventName, string>> = {
  strikeout: "Strikeout",
  walk: "Walk",
  intentional_walk: "Intentional walk",
  hit_by_pitch: "Hit by pitch",
  single: "Single",
  double: "Double",
  triple: "Triple",
  home_run: "Home run",
  ground_out: "Ground out",
  fielders_choice: "Fielder's choice",
  double_play: "Double play",
  fly_out: "Fly out",
  sac_fly: "Sacrifice fly",
  line_out: "Line out",
  reached_on_error: "Error",
  stolen_base: "Stolen base",
  caught_stealing: "Caught stealing",
  wild_pitch: "Wild pitch",
  sac_bunt: "Sacrifice bunt",
};

const zoneWords: Readonly<Record<string, string>> = {
  "1B": "first",
  "2B": "second",
  SS: "short",
  "3B": "third",
  LF: "left",
  CF: "center",
  RF: "right",
};

const fielderNames: Readonly<Record<string, string>> = {
  C: "the catcher",
  "1B": "the first baseman",
  "2B": "the second baseman",
  SS: "the shortstop",
  "3B": "the third baseman",
  LF: "the left fielder",
  CF: "the center fielder",
  RF: "the right fielder",
};

const baseWords = ["", "first", "second", "third"];

/** Base 1-3 as a word; anything past third is "home". */
export const baseWord = (base: number) => (base >= 4 ? "home" : (baseWords[base] ?? "home"));

/** Plate appearances are every event but the steals and the wild pitch. */
export const isPlateAppearance = (event: PlayEventName) =>
  event !== "stolen_base" && event !== "caught_stealing" && event !== "wild_pitch";

// A zone without a zone word (the catcher's) adds nothing rather than a dangling " to".
const zoneSuffix = (zone: string | null) => {
  const word = zone ? zoneWords[zone] : undefined;
  return word ? ` to ${word}` : "";
};

function mainClause(play: PlayEntry, n: string): string {
  const z = zoneSuffix(play.zone);
  const firstSteal = play.moves.find((m) => m.from >= 1 && m.from <= 3);
  switch (play.event) {
    case "strikeout":
      return `${n} strikes out`;
    case "walk":
      return `${n} walks`;
    case "intentional_walk":
      return `${n} walked intentionally`;
    case "hit_by_pitch":
      return `${n} hit by a pitch`;
    case "single":
      return `${n} singles${z}`;
    case "double":
      return `${n} doubles${z}`;
    case "triple":
      return `${n} triples${z}`;
    case "home_run":
      return play.runs === 4 ? `${n} hits a grand slam` : `${n} homers`;
    case "ground_out":
      return `${n} grounds out${z}`;
    case "fielders_choice":
      return `${n} reaches on a fielder's choice`;
    case "double_play":
      return `${n} grounds into a double play`;
    case "fly_out":
      return `${n} flies out${z}`;
    case "sac_fly":
      return `${n} hits a sacrifice fly${z}`;
    case "line_out":
      return `${n} lines out${z}`;
    case "reached_on_error":
      return `${n} reaches on an error by ${(play.zone && fielderNames[play.zone]) ?? "the defense"}`;
    case "stolen_base": {
      // A steal that ends at 4 is a steal of home, as the field shows it.
      const to = firstSteal?.to ?? 0;
      return `${n} steals ${to >= 1 && to <= 4 ? baseWord(to) : "a base"}`;
    }
    case "caught_stealing":
      // A runner caught from third was going home, where the field throws.
      return `${n} caught stealing ${baseWord((firstSteal?.from ?? 1) + 1)}`;
    case "wild_pitch":
      return "Wild pitch";
    case "sac_bunt":
      return `${n} sacrifices`;
  }
}

const thrownOutReach: Partial<Record<PlayEventName, number>> = {
  single: 2,
  double: 3,
  fly_out: 1,
  sac_fly: 1,
};

function joinNames(names: readonly string[]): string {
  if (names.length <= 1) return names.join("");
  return `${names.slice(0, -1).join(", ")} and ${names[names.length - 1]}`;
}

/** A play in words, names from `name`. */
export function describePlay(play: PlayEntry, name: NameOf): string {
  const clauses = [mainClause(play, name(play.batter))];
  const onBase = (from: number) => from >= 1 && from <= 3;
  if (play.event === "fielders_choice") {
    const forced = play.moves.find((m) => onBase(m.from) && m.to === 0);
    if (forced) clauses.push(`${name(forced.player)} out at ${baseWord(forced.from + 1)}`);
  }
  const reach = thrownOutReach[play.event];
  if (reach !== undefined) {
    for (const m of play.moves.filter((m) => onBase(m.from) && m.to === 0))
      clauses.push(`${name(m.player)} thrown out at ${baseWord(m.from + reach)}`);
  }
  if (play.event !== "stolen_base" && play.event !== "caught_stealing") {
    for (const m of play.moves.filter((m) => onBase(m.from) && m.to >= 1 && m.to <= 3))
      clauses.push(`${name(m.player)} to ${baseWords[m.to]}`);
  }
  const scorers = play.moves
    .filter((m) => m.to === 4 && !(play.event === "home_run" && m.player === play.batter))
    .map((m) => name(m.player));
  if (scorers.length > 0) {
    clauses.push(`${joinNames(scorers)} ${scorers.length === 1 ? "scores" : "score"}`);
  } else if (play.moves.length === 0 && play.event !== "home_run" && play.runs > 0) {
    clauses.push(play.runs === 1 ? "a run scores" : `${play.runs} runs score`);
  }
  return clauses.join(", ");
}

/** A substitution in words. */
export function describeSubstitution(sub: Substitution, name: NameOf): string {
  const i = name(sub.player_in);
  const o = name(sub.player_out);
  switch (sub.kind) {
    case "pitcher":
      return `${i} pitching for ${o}`;
    case "pinch_hitter":
      return `${i} pinch hits for ${o}`;
    case "pinch_runner":
      return `${i} pinch runs for ${o}`;
    case "defense":
      return `${i} in at ${sub.position ?? ""} for ${o}`;
    case "switch":
      return `${i} to ${sub.position ?? ""}, ${o} trades with him`;
  }
}

/** "Top 1st", "Bottom 11th". */
export const halfLabel = (top: boolean, inning: number) =>
  `${top ? "Top" : "Bottom"} ${ordinal(inning)}`;
