// Small brackets for the Postseason screen's tests.
import type { ScheduleGame } from "../../api/replies/results";
import { scheduleGame } from "../testFixtures";
import type { Bracket, BracketFormat, Stage } from "./postseason.data";

let nextId = 1;

/** A bracket of the given teams, each [program id, wins, losses]. */
export function bracket(
  stage: Stage,
  number: number,
  change: Partial<Bracket> & { records?: [number, number, number][] } = {},
): Bracket {
  const { records = [], ...rest } = change;
  return {
    id: nextId++,
    stage,
    number,
    name: `${stage} ${number}`,
    format: (stage === "super" || stage === "final" ? "series" : "double_elim") as BracketFormat,
    champion_id: null,
    teams: records.map(([id, w, l], i) => ({
      seed: i + 1,
      program_id: id,
      school: `S${id}`,
      w,
      l,
    })),
    games: [],
    ...rest,
  };
}

export const postseasonGame = (change: Partial<ScheduleGame> = {}): ScheduleGame =>
  scheduleGame(900, { stage: "regional", opponent_id: 7, opponent: "S7", ...change });
