// Small player cards for the profile tests.
import type {
  PlayerCard,
  PlayerSeasonLine,
  SeasonBatting,
  SeasonPitching,
} from "../api/replies/players";

const batting: SeasonBatting = {
  g: 0,
  pa: 0,
  ab: 0,
  r: 0,
  h: 0,
  doubles: 0,
  triples: 0,
  hr: 0,
  rbi: 0,
  bb: 0,
  so: 0,
  hbp: 0,
  sb: 0,
  cs: 0,
  sf: 0,
};
const pitching: SeasonPitching = {
  g: 0,
  gs: 0,
  w: 0,
  l: 0,
  sv: 0,
  outs: 0,
  h: 0,
  r: 0,
  er: 0,
  bb: 0,
  so: 0,
  hr: 0,
  hbp: 0,
  fip_base: 0,
};

export function seasonLine(
  over: Partial<Omit<PlayerSeasonLine, "batting" | "pitching">> & {
    batting?: Partial<SeasonBatting>;
    pitching?: Partial<SeasonPitching>;
  } = {},
): PlayerSeasonLine {
  return {
    year: 2027,
    program_id: 3,
    school: "Elm State",
    class: "FR",
    war: 0,
    ...over,
    batting: { ...batting, ...over.batting },
    pitching: { ...pitching, ...over.pitching },
  };
}

export function profileCard(over: Partial<PlayerCard> = {}): PlayerCard {
  return {
    id: 7,
    first_name: "Cal",
    last_name: "Ortiz",
    position: "SS",
    playing: null,
    class: "SO",
    status: "rostered",
    bats: "R",
    throws: "R",
    hometown: "Dayton",
    home_state: "OH",
    program: {
      id: 3,
      school: "Elm State",
      nickname: "Owls",
      conference: "LAKE",
      colors: { primary: "#224466", secondary: "#ddcc88" },
    },
    stars: null,
    national_rank: null,
    position_rank: null,
    recruit_position: null,
    signed: null,
    potential: "B+",
    ovr: 61,
    ratings: [60, 55, 50, 65, 30, 70, 40, 62],
    seasons: [seasonLine({ year: 2027 })],
    fielding: [
      {
        year: 2027,
        program_id: 3,
        position: "SS",
        g: 40,
        pa: 150,
        outs: 900,
        po: 60,
        a: 110,
        e: 6,
        oaa: 2.5,
        fld: 3.1,
        rng: 2.0,
        arm: 1.1,
        frm: 0,
      },
    ],
    games: [],
    rating_history: [
      { year: 2027, class: "FR", ovr: 55, ratings: [55, 50, 48, 64, 30, 66, 40, 60] },
      { year: 2028, class: "SO", ovr: 61, ratings: [60, 55, 50, 65, 30, 70, 40, 62] },
    ],
    honors: [],
    booster: null,
    ...over,
  };
}
