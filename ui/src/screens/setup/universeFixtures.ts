// A universe program for the set-up screens' tests: plain values, any of them overridden.
import type { UniverseProgram } from "./LeagueSetup.data";

export function universeProgram(
  school: string,
  conference: string,
  extra: Partial<UniverseProgram> = {},
): UniverseProgram {
  return {
    conference,
    school,
    nickname: "Otters",
    city: "Town",
    state: "OH",
    lat: 40,
    lon: -80,
    prestige: 40,
    primary: "#112233",
    secondary: "#FFFFFF",
    ...extra,
  };
}
