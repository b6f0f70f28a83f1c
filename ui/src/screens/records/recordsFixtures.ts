// Replies of the record-book and award commands for the component tests.
import type {
  AwardCeremonyReply,
  AwardRow,
  CoachAwardRow,
  Leaderboard,
  LeaderRow,
  RecordBook,
  RecordsMeta,
} from "./records.data";
import { statCategories } from "./recordsMath";

export const meta: RecordsMeta = {
  years: [2028, 2027],
  award_years: [2027],
  conferences: [
    { id: 4, name: "Lakeshore", abbrev: "LAKE" },
    { id: 5, name: "River Valley", abbrev: "RVL" },
  ],
  programs: [
    { id: 1, school: "Alder" },
    { id: 2, school: "Birch" },
  ],
};

export const leaderRow = (rank: number, change: Partial<LeaderRow> = {}): LeaderRow => ({
  rank,
  pa: 200,
  outs: 90,
  player_id: rank,
  name: `Player ${rank}`,
  position: "SS",
  program_id: rank === 1 ? 1 : 2,
  school: rank === 1 ? "Alder" : "Birch",
  years: "2028",
  value: 0.4 - rank / 100,
  ...change,
});

const board = (stat: string, rows: number, pitching: boolean): Leaderboard => ({
  stat,
  title: stat === "WAR" ? "Wins above replacement" : `${stat} title`,
  format: pitching ? "era" : "avg",
  rows: Array.from({ length: rows }, (_, i) => leaderRow(i + 1)),
});

/** Every board with `rows` rows; "Frm" has none. */
export function recordBook(rows = 10): RecordBook {
  return {
    batting: statCategories.batting.map((s) => board(s, s === "Frm" ? 0 : rows, false)),
    pitching: statCategories.pitching.map((s) => board(s, rows, true)),
  };
}

export function oneBoard(stat: string, pitching: boolean, rows = 30): RecordBook {
  const list = [board(stat, rows, pitching)];
  return pitching ? { batting: [], pitching: list } : { batting: list, pitching: [] };
}

export const awardRow = (change: Partial<AwardRow>): AwardRow => ({
  year: 2027,
  kind: "player_of_year",
  conference_id: null,
  conference: null,
  team: 1,
  slot: null,
  player_id: 1,
  name: "Jo Day",
  position: "SS",
  class: "JR",
  program_id: 2,
  school: "Birch",
  nickname: "Bears",
  colors: { primary: "#223344", secondary: "#ddeeff" },
  line: ".345, 12 HR, 45 RBI",
  face_key: "1|Jo Day|Ames, IA",
  extra_stats: [
    [".410", "OBP"],
    [".600", "SLG"],
    ["4.1", "WAR"],
  ],
  ...change,
});

export const coachRow = (change: Partial<CoachAwardRow>): CoachAwardRow => ({
  year: 2027,
  conference_id: null,
  rank: 1,
  coach_id: 1,
  name: "Ann Ash",
  program_id: 2,
  school: "Birch",
  nickname: "Bears",
  colors: { primary: "#223344", secondary: "#ddeeff" },
  w: 40,
  l: 15,
  rpi_rank: 3,
  finish: "champion",
  poll_rank: null,
  ...change,
});

/** The ceremony of 2027 for program 1 in conference 4 ("LAKE"). */
export const ceremony: AwardCeremonyReply = {
  conference_id: 4,
  conference: "Lakeshore",
  coach_finalists: [
    coachRow({ coach_id: 1, rank: 1 }),
    coachRow({ coach_id: 2, rank: 2, name: "Bo Birch", program_id: 1, school: "Alder" }),
    coachRow({ coach_id: 3, rank: 1, conference_id: 4, name: "Cy Cole", program_id: 1 }),
  ],
  finalists: [
    awardRow({ player_id: 1, name: "Jo Day" }),
    awardRow({ player_id: 2, name: "Al Zed", program_id: 1, school: "Alder" }),
    awardRow({ player_id: 3, name: "Ed Ames" }),
    awardRow({ kind: "pitcher_of_year", player_id: 4, name: "Pat Ray", position: "SP" }),
  ],
  awards: [
    awardRow({ player_id: 1, name: "Jo Day" }),
    awardRow({ kind: "pitcher_of_year", player_id: 4, name: "Pat Ray", position: "SP" }),
    awardRow({ kind: "all_american", player_id: 2, name: "Al Zed", program_id: 1, slot: "SS" }),
    awardRow({
      kind: "all_conference",
      conference_id: 4,
      conference: "LAKE",
      player_id: 2,
      name: "Al Zed",
      program_id: 1,
      slot: "SS",
    }),
  ],
};
