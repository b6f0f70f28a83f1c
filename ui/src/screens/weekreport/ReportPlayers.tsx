// The report's players: the program's spotlights, the conference's players of the week and the
// conference race table.
import type { ReactNode } from "react";
import type { Roster } from "../../api/replies/programs";
import type { RaceRow, WeekHitter, WeekPitcher } from "../../api/replies/weekReport";
import { RosterFace } from "../../faces/RosterFace";
import { PlayerLink, ProgramLink } from "../../links/links";
import { SchoolDot, useSchoolStyle } from "../../schools/schools";
import { delay } from "./ReportResults";
import {
  avgText,
  battingLine,
  climb,
  eraText,
  opsText,
  pitchingLine,
  raceGamesBack,
} from "./seasonReportMath";

function Spotlight({
  roster,
  playerId,
  name,
  label,
  figure,
  figureLabel,
  line,
  note,
  tone,
  at,
}: {
  roster: Roster | null;
  playerId: number;
  name: string;
  label: string;
  figure: string;
  figureLabel: string;
  line: string;
  note?: string | null;
  tone?: string;
  at: number;
}) {
  return (
    <div className={["sr-spot sr-in", tone].filter(Boolean).join(" ")} style={delay(at)}>
      {/* The slot keeps its width when the roster has no face for him. */}
      <span className="sr-face">
        <RosterFace roster={roster} playerId={playerId} size={56} />
      </span>
      <div className="sr-spot-text">
        <span className="eyebrow">{label}</span>
        <b>
          <PlayerLink id={playerId}>{name}</PlayerLink>
        </b>
        <span className="faint num">{line}</span>
        {note && <span className="sr-note">{note}</span>}
      </div>
      <div className="sr-figure">
        <span className="num">{figure}</span>
        <span className="eyebrow">{figureLabel}</span>
      </div>
    </div>
  );
}

export function Spotlights({
  hitters,
  pitcher,
  cold,
  honorHitter,
  honorPitcher,
  conference,
  roster,
  at,
}: {
  hitters: readonly WeekHitter[];
  pitcher: WeekPitcher | null;
  cold: WeekHitter | null;
  honorHitter: WeekHitter | null;
  honorPitcher: WeekPitcher | null;
  conference: string;
  roster: Roster | null;
  at: readonly number[];
}) {
  let k = 0;
  const next = () => at[k++] ?? 0;
  const honoured = (id: number, h: { player_id: number } | null) => h?.player_id === id;
  return (
    <div className="sr-spots">
      {hitters.map((h) => (
        <Spotlight
          key={`bat-${h.player_id}`}
          roster={roster}
          playerId={h.player_id}
          name={h.name}
          label={`Bat · ${h.position}`}
          figure={opsText(h.ops)}
          figureLabel="OPS"
          line={battingLine(h)}
          note={honoured(h.player_id, honorHitter) ? `${conference} Player of the Week` : undefined}
          at={next()}
        />
      ))}
      {pitcher && (
        <Spotlight
          roster={roster}
          playerId={pitcher.player_id}
          name={pitcher.name}
          label={pitcher.starts > 0 ? "Arm · SP" : "Arm · RP"}
          figure={eraText(pitcher.er, pitcher.outs)}
          figureLabel="ERA"
          line={pitchingLine(pitcher)}
          note={
            honoured(pitcher.player_id, honorPitcher)
              ? `${conference} Pitcher of the Week`
              : undefined
          }
          at={next()}
        />
      )}
      {cold && (
        <Spotlight
          roster={roster}
          playerId={cold.player_id}
          name={cold.name}
          label={`Cold · ${cold.position}`}
          figure={avgText(cold.h, cold.ab)}
          figureLabel="AVG"
          line={battingLine(cold)}
          tone="cold"
          at={next()}
        />
      )}
    </div>
  );
}

function HonorCard({
  kind,
  programId,
  mine,
  playerId,
  name,
  school,
  extra,
  line,
  at,
}: {
  kind: string;
  programId: number;
  mine: boolean;
  playerId: number;
  name: string;
  school: string;
  extra?: ReactNode;
  line: string;
  at: number;
}) {
  const styleOf = useSchoolStyle();
  return (
    <div
      className={["sr-honor school-band sr-in", mine && "mine"].filter(Boolean).join(" ")}
      style={{ ...styleOf(programId), ...delay(at) }}
    >
      <span className="eyebrow">{kind}</span>
      <b>
        <PlayerLink id={playerId}>{name}</PlayerLink>
      </b>
      <span>
        <ProgramLink id={programId} bare>
          {school}
        </ProgramLink>
        {extra}
      </span>
      <span className="num">{line}</span>
    </div>
  );
}

export function Honors({
  hitter,
  pitcher,
  programId,
  at,
}: {
  hitter: WeekHitter | null;
  pitcher: WeekPitcher | null;
  programId: number;
  at: readonly number[];
}) {
  let k = 0;
  const next = () => at[k++] ?? 0;
  return (
    <div className="sr-honors">
      {hitter && (
        <HonorCard
          kind="Hitter"
          programId={hitter.program_id}
          mine={hitter.program_id === programId}
          playerId={hitter.player_id}
          name={hitter.name}
          school={hitter.school}
          extra={` · ${hitter.position}`}
          line={battingLine(hitter)}
          at={next()}
        />
      )}
      {pitcher && (
        <HonorCard
          kind="Pitcher"
          programId={pitcher.program_id}
          mine={pitcher.program_id === programId}
          playerId={pitcher.player_id}
          name={pitcher.name}
          school={pitcher.school}
          line={pitchingLine(pitcher)}
          at={next()}
        />
      )}
    </div>
  );
}

export function RaceTable({
  race,
  berths,
  programId,
}: {
  race: readonly RaceRow[];
  berths: number;
  programId: number;
}) {
  const leader = race[0];
  return (
    <table className="mini-standings sr-race">
      <thead>
        <tr>
          <th colSpan={3} />
          <th>Conf</th>
          <th>GB</th>
          <th>All</th>
        </tr>
      </thead>
      <tbody>
        {race.map((r, i) => {
          const move = climb(r.prior, r.place);
          return [
            berths > 0 && i === berths && (
              <tr key="cut" className="sr-cut" aria-hidden="true">
                <td colSpan={6} />
              </tr>
            ),
            <tr key={r.program_id} className={r.program_id === programId ? "mine" : undefined}>
              <td className="num muted">{r.place}</td>
              <td>
                <SchoolDot id={r.program_id} />{" "}
                <ProgramLink id={r.program_id} bare cut>
                  {r.school}
                </ProgramLink>
              </td>
              <td className="sr-climb">
                {move ? <span className={move.good ? "good" : "bad"}>{move.text}</span> : " "}
              </td>
              <td className="num">
                {r.conf_w}-{r.conf_l}
              </td>
              <td className="num">{raceGamesBack(leader, r)}</td>
              <td className="num">
                {r.w}-{r.l}
              </td>
            </tr>,
          ];
        })}
      </tbody>
    </table>
  );
}
