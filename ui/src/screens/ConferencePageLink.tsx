// The quiet "Conference page" link of a standings table.
import type { StandingsTable } from "../api/replies/results";
import { ConferenceLink } from "../links/links";

export function ConferencePageLink({ table }: { table: StandingsTable }) {
  return (
    <span className="muted conference-page">
      <ConferenceLink abbrev={table.abbrev} id={table.conference_id}>
        Conference page
      </ConferenceLink>
    </span>
  );
}
