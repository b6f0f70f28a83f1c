// A player's link held on one line with what belongs to it (his position, his hand, a decision):
// in a narrow table his name gives way, cut with "…", before his tag can wrap away from it. Given
// his surname, a table too narrow for whole names shows that alone (his card shows it whole).
import type { ReactNode } from "react";
import { PlayerLink } from "./links";

export function PlayerLine({
  id,
  name,
  last,
  after,
  className,
}: {
  id: number;
  name: string;
  last?: string;
  after?: ReactNode;
  className?: string;
}) {
  const given =
    last && name.length > last.length && name.endsWith(last)
      ? name.slice(0, -last.length).trimEnd()
      : "";
  return (
    <span className={className ? `name-line ${className}` : "name-line"}>
      <PlayerLink id={id} cut={name}>
        {given ? (
          <>
            <span className="given-name">{given}</span> {last}
          </>
        ) : (
          name
        )}
      </PlayerLink>
      {after}
    </span>
  );
}
