// The sidebar's conference link: the table that holds the program this season, like Home and
// Standings, so after a promotion or relegation it does not jump to next season's conference.
import type { StandingsTable } from "../../api/replies/results";
import { ConferenceLink } from "../../links/links";
import { programTable } from "../standings/standingsMath";

export function SidebarConference({
  tables,
  programId,
  conference,
  year,
}: {
  tables: readonly StandingsTable[];
  programId: number;
  conference: string;
  year: number;
}) {
  const abbrev = programTable(tables, programId, conference)?.abbrev ?? conference;
  return (
    <ConferenceLink abbrev={abbrev}>
      {abbrev} · {year}
    </ConferenceLink>
  );
}
