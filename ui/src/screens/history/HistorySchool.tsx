// A school in the history tables, marked when it is the user's.
import { ProgramLink } from "../../links/links";
import type { SchoolRef } from "./history.data";

export function HistorySchool({
  entry,
  programId,
  bare,
}: {
  entry: SchoolRef;
  programId: number;
  bare?: boolean;
}) {
  return (
    <span
      className={entry.program_id === programId ? "history-school history-mine" : "history-school"}
    >
      <ProgramLink id={entry.program_id} bare={bare}>
        {entry.school}
      </ProgramLink>
    </span>
  );
}
