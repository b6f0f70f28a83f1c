// A school's link held on one line with what belongs to it ("vs" or "at", a rank chip, a mark):
// the school's name gives way, cut with "…", before any of them can wrap away from it.
import type { ReactNode } from "react";
import { ProgramLink } from "./links";

export function SchoolLine({
  id,
  school,
  lead,
  after,
}: {
  id: number;
  school: string;
  lead?: ReactNode;
  after?: ReactNode;
}) {
  return (
    <span className="name-line">
      {lead}
      <ProgramLink id={id} cut>
        {school}
      </ProgramLink>
      {after}
    </span>
  );
}

/** An opponent: "vs" at home, "at" away, its rank and its school. */
export function Versus({
  home,
  rank,
  tone = "muted",
  ...line
}: {
  home: boolean;
  id: number;
  school: string;
  rank?: ReactNode;
  after?: ReactNode;
  tone?: "muted" | "faint";
}) {
  return (
    <SchoolLine
      {...line}
      lead={
        <>
          <span className={tone}>{home ? "vs" : "at"}</span>
          {rank}
        </>
      }
    />
  );
}
