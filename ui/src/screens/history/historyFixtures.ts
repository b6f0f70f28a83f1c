// Small replies the history views' tests build on.
import type { Face, LedgerRow, ProgramHonor, Rival, SeasonRow } from "./history.data";

export function face(id: number, changes: Partial<Face> = {}): Face {
  return {
    player_id: id,
    name: `Player ${id}`,
    position: "SS",
    program_id: 1,
    school: "Oak State",
    colors: { primary: "#123456", secondary: "#ffffff" },
    face_key: `${id}|Player ${id}|Town, TX`,
    first: 2027,
    last: 2030,
    seasons: 4,
    war: 7.25,
    score: 0.5,
    honors: [],
    titles: 0,
    best_year: null,
    omaha: 0,
    ...changes,
  };
}

export function season(year: number, changes: Partial<SeasonRow> = {}): SeasonRow {
  return {
    program_id: 1,
    school: "Oak State",
    conference: "C1",
    year,
    w: 30,
    l: 20,
    conf_w: 15,
    conf_l: 9,
    conf_rank: 2,
    rpi_rank: 40,
    class_rank: null,
    finish: "none",
    prestige_before: 50,
    prestige_after: 52,
    runs_for: 250,
    runs_against: 200,
    coach_id: 3,
    coach: "Pat Road",
    ...changes,
  };
}

export function ledgerRow(id: number, changes: Partial<LedgerRow> = {}): LedgerRow {
  return {
    program_id: id,
    school: `School ${id}`,
    conference: "C1",
    seasons: 1,
    w: 30,
    l: 20,
    titles: 0,
    finals: 0,
    omaha: 0,
    tourneys: 0,
    conf_titles: 0,
    conf_tourneys: 0,
    best: "none",
    best_year: 2027,
    prestige: 50,
    prestige_start: 48,
    ...changes,
  };
}

export function honor(
  kind: ProgramHonor["kind"],
  conference: string | null,
  changes: Partial<ProgramHonor> = {},
): ProgramHonor {
  return {
    year: 2027,
    kind,
    conference_id: conference === null ? null : 4,
    conference,
    team: 1,
    slot: null,
    player_id: 11,
    name: "Ann Lee",
    position: "SS",
    class: "JR",
    line: ".350 AVG",
    ...changes,
  };
}

export function rival(id: number, changes: Partial<Rival> = {}): Rival {
  return {
    program_id: id,
    school: `Rival ${id}`,
    conference: "C1",
    since: 2027,
    heat_share: 1,
    w: 12,
    l: 8,
    last10_w: 6,
    last10_l: 4,
    streak: 2,
    post_w: 0,
    post_l: 0,
    close_w: 3,
    close_l: 2,
    last: { year: 2029, stage: "regular", runs_for: 5, runs_against: 3 },
    ...changes,
  };
}
