// The selected program's story: its place, résumé, last ten games and the conference series
// still to play.
import type {
  ProgramOdds,
  ScheduleGame,
  StandingsRow,
  StandingsTable,
} from "../../api/replies/results";
import { ClampText, CutText } from "../../components/CutText";
import { DetailPane, KeyValueList, Section } from "../../components/frame";
import { EmptyState, Skeleton } from "../../components/states";
import { formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { useSchool, useSchoolStyle } from "../../schools/schools";
import { useLoad } from "../useLoad";
import { standingsData } from "./Standings.data";
import { OddsCell } from "./OddsCell";
import {
  lastTen,
  oddsMove,
  oddsPercent,
  remainingSeries,
  rpiValue,
  standingNote,
} from "./standingsMath";
import { oddsLabels } from "../../naming/labels";
import { ProgramLink } from "../../links/links";
import { Versus } from "../../links/SchoolLine";

function LastTen({ games }: { games: ScheduleGame[] }) {
  if (games.length === 0) return <EmptyState title="No games played" />;
  return (
    <div className="last-ten">
      {games.map((g) => {
        const won = g.runs_for! > g.runs_against!;
        const mark = won ? "W" : "L";
        return (
          <span
            key={g.id}
            className={won ? "result-mark good" : "result-mark bad"}
            title={`${mark} ${g.runs_for}-${g.runs_against} ${g.home ? "vs" : "at"} ${g.opponent}`}
          >
            {mark}
          </span>
        );
      })}
    </div>
  );
}

const oddsKeys = ["conf_title", "field", "cws"] as const;

function OddsSection({ odds }: { odds: ProgramOdds }) {
  const opening = odds.opening;
  return (
    <Section label="Odds">
      <table className="odds-table">
        {opening && (
          <thead>
            <tr>
              <th />
              <th>Now</th>
              <th>Opening Day</th>
              <th />
            </tr>
          </thead>
        )}
        <tbody>
          {oddsKeys.map((key) => {
            const move = opening ? oddsMove(odds.now[key], opening[key]) : null;
            return (
              <tr key={key}>
                <th scope="row">
                  <ClampText text={oddsLabels[key].row} />
                </th>
                <td>
                  <OddsCell value={odds.now[key]} />
                </td>
                {opening && move && (
                  <>
                    <td className="faint num">{oddsPercent(opening[key])}</td>
                    <td className={`num ${move.tone}`}>{move.text}</td>
                  </>
                )}
              </tr>
            );
          })}
        </tbody>
      </table>
    </Section>
  );
}

export function StandingsDetail({
  table,
  row,
  odds,
  version,
}: {
  table: StandingsTable;
  row: StandingsRow;
  odds?: ProgramOdds;
  version: number;
}) {
  const styleOf = useSchoolStyle();
  const school = useSchool(row.program_id);
  const schedule = useLoad(
    () => standingsData.schedule(row.program_id).catch(() => [] as ScheduleGame[]),
    `${row.program_id}|${version}`,
  );
  const games = schedule.current ? schedule.data : null;
  const place = table.rows.indexOf(row) + 1;
  const placeOf = new Map(table.rows.map((r, i) => [r.program_id, { place: i + 1, row: r }]));
  const note = standingNote(row);
  const series = games ? remainingSeries(games) : [];
  return (
    <DetailPane>
      <div className="standings-band school-band" style={styleOf(row.program_id)}>
        <CutText
          className="eyebrow"
          text={`${ordinal(place)} in the ${table.abbrev}${note ? ` · ${note}` : ""}`}
          wrap
        />
        <span className="band-school">
          <ProgramLink id={row.program_id} bare cut="wrap">
            {row.school}
          </ProgramLink>
        </span>
        <span className="band-nick">
          <bdi>{String(school?.nickname ?? "")}</bdi>
        </span>
        <span className="band-line num">
          {row.conf_w}-{row.conf_l} conf · {row.w}-{row.l} overall
          {row.rpi_rank !== null && ` · RPI ${row.rpi_rank}`}
        </span>
      </div>
      {odds && <OddsSection odds={odds} />}
      {row.rpi_rank !== null && (
        <Section label="Résumé">
          <KeyValueList
            pairs={[
              ["RPI", `${rpiValue(row.rpi)} · ${ordinal(row.rpi_rank)}`],
              // The postseason moved the rank from the one the places were set on.
              ...(row.regular_rpi_rank !== null && row.regular_rpi_rank !== row.rpi_rank
                ? [["Regular-season RPI", ordinal(row.regular_rpi_rank)] as const]
                : []),
              ["Schedule strength", row.sos_rank !== null ? ordinal(row.sos_rank) : "—"],
              ["vs RPI top 50", `${row.vs_top50[0]}-${row.vs_top50[1]}`],
              ...(row.power
                ? [
                    [
                      "Computer",
                      `${formatSigned(row.power.rating, 2)} · ${ordinal(row.power.rank)}`,
                    ] as const,
                  ]
                : []),
            ]}
          />
        </Section>
      )}
      <Section label="Last 10">
        {games ? <LastTen games={lastTen(games)} /> : <Skeleton rows={1} />}
      </Section>
      <Section label="Conference games left" count={row.conf_rem}>
        {!games ? (
          <Skeleton rows={3} />
        ) : series.length === 0 ? (
          <EmptyState title="Conference play complete" />
        ) : (
          <ul className="series-list">
            {series.map((s, i) => {
              const opp = placeOf.get(s.opponentId);
              return (
                <li key={i}>
                  <span className="faint">Wk {s.week}</span>
                  <Versus home={s.home} id={s.opponentId} school={s.opponent} />
                  {opp && (
                    <span className="faint" title="Conference place and record">
                      {" "}
                      {ordinal(opp.place)} · {opp.row.conf_w}-{opp.row.conf_l}
                    </span>
                  )}
                  <span className="num series-count">×{s.games}</span>
                </li>
              );
            })}
          </ul>
        )}
      </Section>
    </DetailPane>
  );
}
