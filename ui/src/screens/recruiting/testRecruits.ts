// Small recruit and state records for the recruiting tests.
import type { RecruitingState, RecruitRow, SigningLine } from "../../api/replies/recruiting";

export function recruit(over: Partial<RecruitRow> = {}): RecruitRow {
  return {
    id: 1,
    first_name: "Sam",
    last_name: "Reed",
    position: "SS",
    hometown: "Austin",
    home_state: "TX",
    stars: 3,
    ovr: { lo: 40, hi: 50 },
    potential: null,
    scouted: false,
    interest: 50,
    rank: 3,
    pitched_this_week: false,
    pitches: 0,
    gained: 0,
    busts: 0,
    weeks: [0, 0, 0, 0],
    target: false,
    signed_with: null,
    leading: false,
    line: null,
    national_rank: 100,
    position_rank: 10,
    miles: 300,
    depth: 2,
    need: 0.5,
    rival: null,
    rival_colors: null,
    margin: 0,
    gap: 0,
    ...over,
  };
}

const colors = { primary: "#112233", secondary: "#ffffff" };
export const school = (name: string, open = 1) => ({ school: name, colors, open });

export function line(place: number, listed: number, out = 0): SigningLine {
  return {
    place,
    out,
    ahead: Array.from({ length: listed }, (_, i) => school(`Ahead ${i + 1}`)),
    next: school("Behind"),
  };
}

export function recruitingState(over: Partial<RecruitingState> = {}): RecruitingState {
  return {
    week: 2,
    wave: 0,
    coaches: [
      { coach_id: 1, name: "Ann Head", role: "head", recruiting: 70, used: 1, max: 4 },
      { coach_id: 2, name: "Bo Aide", role: "assistant", recruiting: 55, used: 3, max: 3 },
    ],
    scouts_used: 1,
    scouts_max: 3,
    coverage: 0,
    open_slots: 4,
    recommended_signings: [],
    signed: 0,
    on_board: 1200,
    class: null,
    staff_finished: false,
    ...over,
  };
}
