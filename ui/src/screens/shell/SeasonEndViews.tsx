// The season's end as the shell shows it for its view keys: the postseason and the rankings.
import type { ReactNode } from "react";
import { Postseason } from "../postseason/Postseason";
import { RankingsPage } from "../rankings/RankingsPage";
import type { SaveState } from "./GameShell.data";
import type { ViewKey } from "./shellMath";

export interface SeasonEndInputs {
  state: SaveState;
  programId: number;
  conference: string;
  eyebrow: ReactNode;
  /** The heading line without the player's record. */
  plainEyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}

/** The views of this module; each screen draws its own frame body. */
export const seasonEndViews: readonly ViewKey[] = ["postseason", "rankings"];

export function SeasonEndView({ view, inputs }: { view: ViewKey; inputs: SeasonEndInputs }) {
  const { programId, conference, eyebrow, actions, version } = inputs;
  switch (view) {
    case "postseason":
      return (
        <Postseason
          programId={programId}
          conference={conference}
          standing={inputs.state.standing}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
        />
      );
    case "rankings":
      return (
        <RankingsPage
          programId={programId}
          eyebrow={inputs.plainEyebrow}
          actions={actions}
          version={version}
        />
      );
    default:
      return null;
  }
}
