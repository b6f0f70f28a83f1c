// The report's results: one row per series with a chip per game, and the chosen game's box score.
import { useState, type CSSProperties } from "react";
import type { WeekSeries } from "../../api/replies/weekReport";
import { api } from "../../api";
import { ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { formatInnings } from "../../format/numbers";
import { PlayerLink, ProgramLink } from "../../links/links";
import { useSchoolStyle } from "../../schools/schools";
import { LineScore } from "../games/LineScore";
import { verdictTone } from "./seasonReportMath";

export const delay = (ms: number): CSSProperties => ({ "--d": Math.round(ms) }) as CSSProperties;

function ReportBox({ gameId, programId }: { gameId: number; programId: number }) {
  const { data, error } = useLoad(() => api.boxScore(gameId), gameId);
  if (error) return <ErrorText error={error} />;
  if (!data) return <Skeleton rows={2} />;
  const ours = data.teams.find((t) => t.program_id === programId);
  const decided = ours?.pitching.filter((p) => p.decision) ?? [];
  return (
    <div className="sr-box">
      <LineScore box={data} />
      {decided.length > 0 && (
        <ul className="sr-decisions">
          {decided.map((p) => (
            <li key={p.player_id}>
              <b>{p.decision}</b> <PlayerLink id={p.player_id}>{p.name}</PlayerLink>{" "}
              <span className="faint num">
                {formatInnings(p.outs)} IP, {p.er} ER, {p.so} K
              </span>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

export function ReportResults({
  series,
  programId,
  rows,
}: {
  series: readonly WeekSeries[];
  programId: number;
  rows: number[];
}) {
  const [open, setOpen] = useState<number | null>(null);
  const styleOf = useSchoolStyle();
  return (
    <div className="sr-results">
      {series.map((s, i) => {
        const tone = verdictTone(s);
        return (
          <div
            key={`${s.week}-${s.opponent_id}-${s.games[0]?.game_id ?? i}`}
            className="sr-series sr-in"
            style={{ ...styleOf(s.opponent_id), ...delay(rows[i]) }}
          >
            <span className="sr-opponent">
              <span className="faint">{s.home ? "vs" : "at"}</span>{" "}
              <ProgramLink id={s.opponent_id} bare>
                {s.opponent}
              </ProgramLink>
              {s.conference && <span className="tag">Conf</span>}
              {s.rival && <span className="tag rival">Rival</span>}
            </span>
            <span className="sr-chips">
              {s.games.map((g) => {
                const won = g.runs_for > g.runs_against;
                return (
                  <button
                    key={g.game_id}
                    type="button"
                    className={["sr-chip", won ? "win" : "loss", open === g.game_id && "open"]
                      .filter(Boolean)
                      .join(" ")}
                    title={`${g.weekday}: box score`}
                    aria-pressed={open === g.game_id}
                    onClick={() => setOpen(open === g.game_id ? null : g.game_id)}
                  >
                    <span className="faint">{g.weekday}</span> {won ? "W" : "L"}{" "}
                    <span className="num">
                      {g.runs_for}-{g.runs_against}
                    </span>
                  </button>
                );
              })}
            </span>
            {s.verdict && <span className={`sr-verdict ${tone}`}>{s.verdict}</span>}
          </div>
        );
      })}
      {open !== null && <ReportBox key={open} gameId={open} programId={programId} />}
    </div>
  );
}
