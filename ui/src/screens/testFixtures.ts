// Small replies for the season screens' component tests.
import type {
  BoxBattingLine,
  BoxScore,
  ProbableStarter,
  ScheduleGame,
  StandingsRow,
  StandingsTable,
} from "../api/replies/results";

export function standingsRow(id: number, change: Partial<StandingsRow> = {}): StandingsRow {
  return {
    program_id: id,
    school: `School ${id}`,
    conf_w: 0,
    conf_l: 0,
    w: 0,
    l: 0,
    rpi_rank: null,
    rpi_prior: null,
    rpi: null,
    regular_rpi_rank: null,
    sos_rank: null,
    vs_top50: [0, 0],
    runs_for: 0,
    runs_against: 0,
    hits: 0,
    home_runs: 0,
    stolen_bases: 0,
    conf_rem: 0,
    last10: [0, 0],
    streak: 0,
    berth: null,
    finish: null,
    power: null,
    ...change,
  };
}

export function standingsTable(
  id: number,
  abbrev: string,
  rows: StandingsRow[],
  change: Partial<StandingsTable> = {},
): StandingsTable {
  return {
    conference_id: id,
    name: `${abbrev} Conference`,
    abbrev,
    berths: 0,
    tier: null,
    up: 0,
    down: 0,
    rows,
    ...change,
  };
}

export function scheduleGame(id: number, change: Partial<ScheduleGame> = {}): ScheduleGame {
  return {
    id,
    day: id,
    week: 1,
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: false,
    opponent_id: 2,
    opponent: "School 2",
    runs_for: null,
    runs_against: null,
    managed: false,
    rival: false,
    ...change,
  };
}

export function starter(id: number, last: string): ProbableStarter {
  return {
    player_id: id,
    first_name: "Sam",
    last_name: last,
    hometown: "Dayton",
    home_state: "OH",
    class: "JR",
    throws: "R",
    w: 2,
    l: 1,
    outs: 54,
    er: 6,
  };
}

export function boxScore(id: number, awayId: number, homeId: number): BoxScore {
  const team = (pid: number, runs: number) => ({
    program_id: pid,
    school: `School ${pid}`,
    nickname: "Owls",
    runs,
    hits: 7,
    errors: 1,
    innings: [runs, 0, 0, 0, 0, 0, 0, 0, 0],
    batting: [
      {
        player_id: pid * 10,
        name: `Batter ${pid}`,
        position: "SS",
        ab: 4,
        r: 1,
        h: 2,
        rbi: 1,
        bb: 0,
        so: 1,
        doubles: 1,
        triples: 0,
        hr: 0,
        sb: 0,
        entered: null,
      },
    ],
    pitching: [
      {
        player_id: pid * 10 + 1,
        name: `Pitcher ${pid}`,
        outs: 27,
        h: 7,
        r: 2,
        er: 2,
        bb: 1,
        so: 8,
        hr: 0,
        pitches: 101,
        decision: null,
      },
    ],
  });
  return {
    id,
    year: 2027,
    week: 3,
    weekday: "Sat",
    stage: "regular",
    teams: [team(awayId, 2), team(homeId, 5)],
  };
}

/** A batting line of four at bats and nothing else, changed as asked. */
export function battingLine(name: string, change: Partial<BoxBattingLine> = {}): BoxBattingLine {
  return {
    player_id: [...name].reduce((n, c) => n * 31 + c.charCodeAt(0), 0),
    name,
    position: "SS",
    ab: 4,
    r: 0,
    h: 0,
    rbi: 0,
    bb: 0,
    so: 0,
    doubles: 0,
    triples: 0,
    hr: 0,
    sb: 0,
    entered: null,
    ...change,
  };
}
