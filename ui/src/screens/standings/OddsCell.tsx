// A chance as a percent with a thin track filled to it; "·" while it is not known.
import { oddsPercent } from "./standingsMath";

export function OddsCell({ value }: { value: number | undefined }) {
  if (value === undefined) return <span className="faint">·</span>;
  return (
    <span className={value <= 0 ? "odds-cell faint" : "odds-cell"}>
      <span className="num">{oddsPercent(value)}</span>
      <span className="odds-track" aria-hidden="true">
        <span className="odds-fill" style={{ width: `${Math.min(1, value) * 100}%` }} />
      </span>
    </span>
  );
}
