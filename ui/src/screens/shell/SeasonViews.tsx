// The season's screens as the shell shows them for their view keys.
import type { ReactNode } from "react";
import { Home } from "../home/Home";
import { ScheduleGames } from "../schedule/ScheduleGames";
import { ScheduleSwaps } from "../schedule/ScheduleSwaps";
import { Scoreboard } from "../scoreboard/Scoreboard";
import { Standings } from "../standings/Standings";
import { StatsPage } from "../stats/StatsPage";
import type { SaveState } from "./GameShell.data";
import type { ViewKey } from "./shellMath";

export interface SeasonViewInputs {
  state: SaveState;
  programId: number;
  conference: string;
  homeWeek: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  onScoreboard: () => void;
  onGame: (state: SaveState) => void;
}

/** The views of this module; each screen draws its own frame body. */
export const seasonViews: readonly ViewKey[] = [
  "home",
  "scoreboard",
  "standings",
  "schedule",
  "stats",
];

export function SeasonView({ view, inputs }: { view: ViewKey; inputs: SeasonViewInputs }) {
  const { programId, conference, homeWeek, eyebrow, actions, version } = inputs;
  switch (view) {
    case "home":
      return (
        <Home
          programId={programId}
          conference={conference}
          year={inputs.state.year}
          week={homeWeek}
          onScoreboard={inputs.onScoreboard}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
        />
      );
    case "scoreboard":
      return (
        <Scoreboard
          programId={programId}
          currentWeek={homeWeek}
          conference={conference}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
        />
      );
    case "standings":
      return (
        <Standings
          programId={programId}
          conference={conference}
          year={inputs.state.year}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
        />
      );
    case "stats":
      return (
        <StatsPage programId={programId} eyebrow={eyebrow} actions={actions} version={version} />
      );
    case "schedule": {
      const Screen = inputs.state.phase === "preseason" ? ScheduleSwaps : ScheduleGames;
      return (
        <Screen
          programId={programId}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
          onGame={inputs.onGame}
        />
      );
    }
    default:
      return null;
  }
}
