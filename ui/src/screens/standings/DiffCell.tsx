// A run differential with a bar scaled to the widest one listed; no bar while that is 0.
import { formatSigned } from "../../format/numbers";
import { diffBar } from "./standingsMath";

export function DiffCell({ diff, widest }: { diff: number; widest: number }) {
  const bar = diffBar(diff, widest);
  return (
    <span className="diff-cell">
      <span className="num">{formatSigned(diff)}</span>
      <span className="diff-track" aria-hidden="true">
        {bar && (
          <span
            className={bar.left ? "diff-bar bad" : "diff-bar good"}
            style={
              bar.left
                ? { right: "50%", width: `${bar.width}%` }
                : { left: "50%", width: `${bar.width}%` }
            }
          />
        )}
      </span>
    </span>
  );
}
