// The poll rank and power badges of the swaps screen.
import { Rating } from "../../components/badges";
import { isRanked } from "./scheduleMath";

/** A poll rank, shown only inside the top 25. */
export function PollBadge({ rank }: { rank: number | null }) {
  return isRanked(rank) ? <span className="poll-badge num">{rank}</span> : null;
}

/** A power rating as a rating badge; nothing without one. */
export function PowerBadge({ power }: { power: number | null }) {
  return power === null ? null : <Rating value={Math.round(power)} />;
}
