// Small pieces the Lineup screen's tabs share: chips, season lines and rating cells.
import { MiniBar } from "../../charts/tiles";
import { Rating } from "../../components/badges";
import { formatInnings, formatPer9 } from "../../format/numbers";
import type { Hitter, Pitcher } from "./lineup.data";
import { conditionChip } from "./lineupFigures";

export const lastName = (name: string) => name.slice(name.indexOf(" ") + 1);

export function ConditionChip({ condition }: { condition: number }) {
  const chip = conditionChip(condition);
  if (!chip) return null;
  return (
    <span
      className={chip.low ? "condition-chip low" : "condition-chip"}
      title="Condition for the next game"
    >
      {chip.text}
    </span>
  );
}

export function ReadinessChip({ pitcher }: { pitcher: Pitcher }) {
  const r = pitcher.readiness;
  const tone = r.percent >= 100 ? "good" : r.relief_available ? undefined : "bad";
  return (
    <span className="readiness-chip">
      <MiniBar value={r.percent} tone={tone} width={32} />
      <span className="num">{r.percent}%</span>
      <span className="faint">
        {r.percent >= 100 ? "Fresh" : r.relief_available ? "Available" : "Resting"}
      </span>
    </span>
  );
}

export function PitcherSeason({ pitcher }: { pitcher: Pitcher }) {
  const s = pitcher.stats;
  if (!s) return <span className="faint">No season appearances</span>;
  return (
    <span className="season-line num">
      {formatInnings(s.outs)} <span className="faint">IP</span> {formatPer9(s.er, s.outs)}{" "}
      <span className="faint">ERA</span> {s.so} <span className="faint">SO</span>
    </span>
  );
}

/** The glove that counts at a position, by index in the fielding list; none at DH. */
export function gloveIndex(position: string): number | null {
  if (position === "C") return 0;
  if (["1B", "2B", "SS", "3B"].includes(position)) return 1;
  if (["LF", "CF", "RF"].includes(position)) return 2;
  return null;
}

export const armCounts = (position: string) => position !== "1B" && position !== "DH";
export const gloveLabels = ["C Glove", "IF Glove", "OF Glove"];

/** Contact, power, eye and speed, then the glove and arm that count at the position. */
export function RatingCells({ hitter, position }: { hitter: Hitter; position: string }) {
  const glove = gloveIndex(position);
  return (
    <>
      {hitter.batting.map((v, i) => (
        <span key={i} className="lineup-cell">
          <Rating value={v} />
        </span>
      ))}
      {glove === null ? (
        <>
          <span className="lineup-cell" />
          <span className="lineup-cell" />
        </>
      ) : (
        <>
          <span className="lineup-cell" title={gloveLabels[glove]}>
            <Rating value={hitter.fielding[glove]} />
          </span>
          <span className="lineup-cell">
            <Rating value={hitter.fielding[3]} off={!armCounts(position)} />
          </span>
        </>
      )}
    </>
  );
}
