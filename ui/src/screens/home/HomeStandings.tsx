// The program's conference standings around it, and the national RPI top ten.
import { useState } from "react";
import type { StandingsRow, StandingsTable } from "../../api/replies/results";
import type { RpiMove } from "../../api/replies/weekReport";
import { Button } from "../../components/Button";
import { Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { ProgramLink } from "../../links/links";
import { gamesBehind } from "../standings/standingsMath";
import { ConferencePageLink } from "../ConferencePageLink";
import { standingsWindow } from "./homeMath";
import { moveOf, movers, moveText } from "./leagueMath";

export function ConferenceRace({
  table,
  programId,
  year,
}: {
  table: StandingsTable;
  programId: number;
  year: number;
}) {
  const index = table.rows.findIndex((r) => r.program_id === programId);
  const leader = table.rows[0];
  return (
    <Section
      label={
        <>
          <bdi>{table.name}</bdi> · {year} season
        </>
      }
      actions={<ConferencePageLink table={table} />}
    >
      <table className="mini-standings">
        <thead>
          <tr>
            <th colSpan={2} />
            <th>Conf</th>
            <th>GB</th>
            <th>All</th>
          </tr>
        </thead>
        <tbody>
          {standingsWindow(table.rows.length, index).map((entry, k) =>
            entry === "gap" ? (
              <tr key={`gap-${k}`} className="gap">
                <td colSpan={5}>···</td>
              </tr>
            ) : (
              <Row
                key={table.rows[entry].program_id}
                place={entry + 1}
                row={table.rows[entry]}
                gb={gamesBehind(leader, table.rows[entry])}
                mine={table.rows[entry].program_id === programId}
              />
            ),
          )}
        </tbody>
      </table>
    </Section>
  );
}

function Row({
  place,
  row,
  gb,
  mine,
}: {
  place: number;
  row: StandingsRow;
  gb: string;
  mine: boolean;
}) {
  return (
    <tr className={mine ? "mine" : undefined}>
      <td className="num muted">{place}</td>
      <td>
        <ProgramLink id={row.program_id} cut>
          {row.school}
        </ProgramLink>
      </td>
      <td className="num">
        {row.conf_w}-{row.conf_l}
      </td>
      <td className="num">{gb}</td>
      <td className="num">
        {row.w}-{row.l}
      </td>
    </tr>
  );
}

/** The ten standings rows with the best RPI ranks. */
export function rpiTop(tables: readonly StandingsTable[]): StandingsRow[] {
  return tables
    .flatMap((t) => t.rows)
    .filter((r) => r.rpi_rank !== null)
    .sort((a, b) => a.rpi_rank! - b.rpi_rank!)
    .slice(0, 10);
}

type RpiView = "top" | "risers" | "fallers";

interface RpiEntry {
  program_id: number;
  school: string;
  rank: number;
  move: number | null;
  w: number;
  l: number;
}

export function RpiList({
  tables,
  moves,
  programId,
  onScoreboard,
}: {
  tables: readonly StandingsTable[];
  moves: readonly RpiMove[] | null;
  programId: number;
  onScoreboard: () => void;
}) {
  const [view, setView] = useState<RpiView>("top");
  const top = rpiTop(tables);
  if (top.length === 0) return null;
  const moved = moves ? movers(moves) : { risers: [], fallers: [] };
  const hasMoves = moved.risers.length + moved.fallers.length > 0;
  const shown: RpiView = hasMoves ? view : "top";
  const entries: RpiEntry[] =
    shown === "top"
      ? top.map((r) => ({ ...r, rank: r.rpi_rank!, move: null }))
      : moved[shown].map((m) => ({ ...m, move: moveOf(m) }));
  return (
    <Section
      label="RPI"
      actions={
        <>
          {hasMoves && (
            <Segmented
              size="sm"
              label="RPI list"
              value={shown}
              onChange={setView}
              options={[
                { value: "top", label: "Top 10" },
                { value: "risers", label: "Risers" },
                { value: "fallers", label: "Fallers" },
              ]}
            />
          )}
          <Button size="sm" variant="quiet" onClick={onScoreboard}>
            Scoreboard
          </Button>
        </>
      }
    >
      <table className="mini-standings rpi-list">
        <tbody>
          {entries.map((r) => {
            const text = r.move === null ? null : moveText(r.move);
            return (
              <tr key={r.program_id} className={r.program_id === programId ? "mine" : undefined}>
                <td className="num muted">{r.rank}</td>
                <td>
                  <ProgramLink id={r.program_id} cut>
                    {r.school}
                  </ProgramLink>
                </td>
                <td className={`num ${r.move !== null && r.move > 0 ? "good" : "bad"}`}>{text}</td>
                <td className="num">
                  {r.w}-{r.l}
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </Section>
  );
}
