// The season's end as the shell shows it for its view keys: the postseason, the rankings and
// Season Review's team, national and conference reviews, its promotions and its awards.
import type { ReactNode } from "react";
import { FrameBody } from "../../components/frame";
import { Postseason } from "../postseason/Postseason";
import { RankingsPage } from "../rankings/RankingsPage";
import { AwardCeremony } from "../records/AwardCeremony";
import { ConferenceSummary } from "../review/ConferenceSummary";
import { NationalReview } from "../review/NationalReview";
import { PromotionRelegation } from "../review/PromotionRelegation";
import { TeamReview } from "../review/TeamReview";
import type { SaveState } from "./GameShell.data";
import type { ViewKey } from "./shellMath";

export interface SeasonEndInputs {
  state: SaveState;
  /** The program whose season it was: in Season Review the one the coach led. */
  programId: number;
  conference: string;
  /** That school's name when the coach has since left it; null for the program he holds. */
  former: string | null;
  eyebrow: ReactNode;
  /** The heading line without the player's record. */
  plainEyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}

/** The views of this module; each screen draws its own frame body. */
export const seasonEndViews: readonly ViewKey[] = [
  "postseason",
  "rankings",
  "national",
  "conference-summary",
  "promotion",
  "awards",
];

/** Whether this module draws the view: its own keys, and Season Review's phase screen. */
export const isSeasonEndView = (view: ViewKey, state: Pick<SaveState, "phase">) =>
  seasonEndViews.includes(view) || (view === "phase" && state.phase === "postseason_wrap");

export function SeasonEndView({ view, inputs }: { view: ViewKey; inputs: SeasonEndInputs }) {
  const { programId, conference, former, eyebrow, actions, version } = inputs;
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
    case "national":
      return (
        <FrameBody>
          <NationalReview
            programId={programId}
            year={inputs.state.year}
            eyebrow={eyebrow}
            actions={actions}
            version={version}
          />
        </FrameBody>
      );
    case "conference-summary":
      return (
        <FrameBody>
          <ConferenceSummary
            programId={programId}
            former={former}
            year={inputs.state.year}
            eyebrow={eyebrow}
            actions={actions}
            version={version}
          />
        </FrameBody>
      );
    case "promotion":
      return (
        <FrameBody>
          <PromotionRelegation
            programId={programId}
            former={former}
            year={inputs.state.year}
            eyebrow={eyebrow}
            actions={actions}
            version={version}
          />
        </FrameBody>
      );
    case "awards":
      return (
        <AwardCeremony
          programId={programId}
          former={former}
          saveId={inputs.state.save_id}
          year={inputs.state.year}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
        />
      );
    case "phase":
      return (
        <FrameBody>
          <TeamReview
            programId={programId}
            former={former}
            year={inputs.state.year}
            eyebrow={eyebrow}
            actions={actions}
            version={version}
          />
        </FrameBody>
      );
    default:
      return null;
  }
}
