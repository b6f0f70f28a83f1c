// A small game view for the Game Day tests: two nine-man lineups, a pitcher each, a bench and
// a bullpen, names from ids ("P101" is player 101).
import type {
  GameBattingLine,
  GamePlayer,
  GameView,
  PlayEntry,
  TeamState,
} from "../../api/replies/gameday";

export function player(id: number, extra: Partial<GamePlayer> = {}): GamePlayer {
  return {
    name: `First${id} P${id}`,
    last: `P${id}`,
    face_key: `${id}|First${id} P${id}|Town, ST`,
    class: "JR",
    listed: "SS",
    hand: "R",
    ratings: [50, 55, 60, 65, 40, 45, 70, 50],
    ovr: [40, 41, 42, 43, 44, 45, 46, 47, 48],
    condition: 100,
    readiness: null,
    limit: 95,
    batting: null,
    pitching: null,
    ...extra,
  };
}

/** A hitless four-at-bat line for a starter at short, changed by `c`. */
export const battingLine = (c: Partial<GameBattingLine> = {}): GameBattingLine => ({
  player_id: 1,
  position: "SS",
  entered: null,
  pa: 4,
  ab: 4,
  r: 0,
  h: 0,
  doubles: 0,
  triples: 0,
  hr: 0,
  rbi: 0,
  bb: 0,
  so: 0,
  sb: 0,
  ...c,
});

const positions = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];

function team(first: number): TeamState {
  return {
    lineup: positions.map((position, i) => ({ id: first + i, position })),
    up: 0,
    pitcher: { id: first + 50, pitches: 0, limit: 95, fatigue: 0 },
    bench: [first + 20, first + 21],
    bullpen: [first + 60, first + 61],
    runs: 0,
    hits: 0,
    errors: 0,
    innings: [],
    batting: [],
    pitching: [],
  };
}

export function makeView(change: Partial<GameView["state"]> = {}, top: Partial<GameView> = {}) {
  const teams: [TeamState, TeamState] = [team(100), team(200)];
  const players: Record<string, GamePlayer> = {};
  for (const t of teams)
    for (const id of [...t.lineup.map((e) => e.id), t.pitcher.id, ...t.bench, ...t.bullpen])
      players[id] = player(id);
  const view: GameView = {
    game_id: 7,
    started: true,
    stage: "regular",
    week: 3,
    weekday: "Fri",
    user_side: 1,
    teams: [
      {
        program_id: 1,
        school: "Away U",
        nickname: "Owls",
        colors: { primary: "#111111", secondary: "#eeeeee" },
        w: 3,
        l: 2,
      },
      {
        program_id: 2,
        school: "Home U",
        nickname: "Hawks",
        colors: { primary: "#222222", secondary: "#dddddd" },
        w: 4,
        l: 1,
      },
    ],
    players,
    state: {
      inning: 1,
      top: true,
      outs: 0,
      over: false,
      bases: [null, null, null],
      teams,
      plays: [],
      subs: [],
      calls: ["normal", "bunt"],
      advice: null,
      odds: null,
      bench_odds: [],
      pen_odds: [],
      ...change,
    },
    starters: [],
    card: [],
    start_odds: [],
    bat_odds: [],
    ...top,
  };
  return view;
}

export function play(change: Partial<PlayEntry>): PlayEntry {
  return {
    inning: 1,
    top: true,
    batter: 101,
    pitcher: 250,
    event: "strikeout",
    outs: 0,
    runs: 0,
    bases: 0,
    pitches: 4,
    zone: null,
    moves: [],
    ...change,
  };
}

/** The same view with more plays and a changed state. */
export function after(view: GameView, plays: PlayEntry[], change: Partial<GameView["state"]> = {}) {
  return {
    ...view,
    state: { ...view.state, plays: [...view.state.plays, ...plays], ...change },
  };
}
