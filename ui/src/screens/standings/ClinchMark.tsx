// The mark after a school whose tournament berth is sure, for a link's `mark`; none otherwise.
import type { StandingsRow } from "../../api/replies/results";

export function clinchMark(berth: StandingsRow["berth"]) {
  if (berth !== "clinched") return null;
  return (
    <span className="clinch" title="Clinched a tournament berth">
      x
    </span>
  );
}
