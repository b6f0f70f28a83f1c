// The conference page's overview: four tiles, the member strip, the race, the national picture
// and the strongest rosters.
import type { StandingsTable } from "../../api/replies/results";
import { StatTile, Tiles } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { Section } from "../../components/frame";
import { EmptyState } from "../../components/states";
import { ProgramLink } from "../../links/links";
import { ConferenceStandingsTable } from "./ConferenceStandingsTable";
import {
  averageOvr,
  averageRpi,
  conferencePlayStarted,
  rankedRows,
  rosterStrength,
  rpiPlace,
  type Member,
} from "./conferenceMath";
import type { ConferenceTab } from "../shell/shellMath";

export function ConferenceOverview({
  table,
  tables,
  list,
  programId,
  onTab,
}: {
  table: StandingsTable;
  tables: readonly StandingsTable[];
  list: readonly Member[];
  programId: number;
  onTab: (tab: ConferenceTab) => void;
}) {
  const average = averageRpi(table);
  const place = rpiPlace(tables, table);
  const ranked = rankedRows(table);
  const ovr = averageOvr(list);
  const leader = table.rows[0];
  return (
    <div className="conference-overview">
      <Tiles columns={4}>
        <StatTile label="Programs" value={list.length} sub={table.abbrev} numeric />
        <StatTile
          label="Average RPI"
          value={average === null ? "—" : average.toFixed(1)}
          sub={
            place
              ? `${place.place} of ${place.of} ${table.tier === null ? "conferences" : "tiers"} · ${ranked.length} ranked teams`
              : "Available after games are played"
          }
          numeric
        />
        <StatTile
          label="RPI Top 25"
          value={ranked.filter((r) => r.rpi_rank! <= 25).length}
          numeric
        />
        <StatTile label="Average OVR" value={ovr === null ? "—" : ovr.toFixed(1)} numeric />
      </Tiles>
      <div className="member-strip">
        {list.map((m) => (
          <ProgramLink key={m.id} id={m.id}>
            {m.school}
          </ProgramLink>
        ))}
      </div>
      <Section
        label="Conference race"
        actions={
          <Button size="sm" variant="quiet" onClick={() => onTab("standings")}>
            Full standings
          </Button>
        }
      >
        <p className="race-line">
          {leader && conferencePlayStarted(table) ? (
            <>
              <ProgramLink id={leader.program_id}>{leader.school}</ProgramLink> leads the standings
              · {leader.conf_w}-{leader.conf_l}
            </>
          ) : (
            <span className="muted">Conference play has not started</span>
          )}
        </p>
        <ConferenceStandingsTable table={table} programId={programId} />
      </Section>
      <div className="program-columns">
        <Section label="National picture">
          {ranked.length ? (
            <ul className="leaders">
              {ranked.slice(0, 5).map((r) => (
                <li key={r.program_id} className="leader-line">
                  <ProgramLink id={r.program_id}>{r.school}</ProgramLink>
                  <span className="muted num">
                    RPI {r.rpi_rank} · {r.w}-{r.l}
                  </span>
                </li>
              ))}
            </ul>
          ) : (
            <EmptyState title="No RPI rankings yet" />
          )}
        </Section>
        <Section
          label="Roster strength"
          actions={
            <Button size="sm" variant="quiet" onClick={() => onTab("programs")}>
              All programs
            </Button>
          }
        >
          <ul className="leaders">
            {rosterStrength(list).map((m) => (
              <li key={m.id} className="leader-line">
                <ProgramLink id={m.id}>{m.school}</ProgramLink>
                <span className="muted num">{m.team_ovr}</span>
              </li>
            ))}
          </ul>
        </Section>
      </div>
    </div>
  );
}
