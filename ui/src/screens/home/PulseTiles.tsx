// The record with its run differential by game, and the RPI rank with its path by week.
import type { StandingsRow } from "../../api/replies/results";
import { formatSigned } from "../../format/numbers";
import { gameLabel } from "../games/gamesMath";
import { moveText } from "./leagueMath";
import { diffColumns, isWin, recordText, sparkPoints, streak, type PlayedGame } from "./homeMath";

function DiffChart({ games }: { games: PlayedGame[] }) {
  const total = games.reduce((n, g) => n + g.runs_for - g.runs_against, 0);
  const columns = diffColumns(games);
  return (
    <>
      <div
        className="diff-chart"
        role="img"
        aria-label={`Run differential by game, ${formatSigned(total)} overall`}
      >
        {games.map((g, i) => (
          <span
            key={g.id}
            className="diff-col"
            title={`${gameLabel(g)} ${g.home ? "vs" : "at"} ${g.opponent}: ${g.runs_for}-${g.runs_against}`}
          >
            {columns[i].height > 0 && (
              <span
                className={columns[i].up ? "diff-up" : "diff-down"}
                style={{ height: `${columns[i].height / 2}%` }}
              />
            )}
          </span>
        ))}
      </div>
      <span className="stat-sub">
        Run differential{" "}
        <span className={total > 0 ? "good num" : total < 0 ? "bad num" : "num"}>
          {formatSigned(total)}
        </span>
      </span>
    </>
  );
}

export function RecordTile({ row, games }: { row: StandingsRow | null; games: PlayedGame[] }) {
  const last = games.slice(-10);
  const s = streak(games);
  return (
    <div className="stat pulse">
      <span className="stat-label">Record</span>
      <span className="stat-value num">{row ? `${row.w}-${row.l}` : "0-0"}</span>
      {games.length > 0 && (
        <span className="stat-sub">
          {recordText(last)} in last {last.length}
          {s && (
            <>
              {" · "}
              <span className={isWin(games.at(-1)!) ? "good" : "bad"}>{s}</span>
            </>
          )}
        </span>
      )}
      {games.length > 0 && <DiffChart games={games} />}
    </div>
  );
}

function Sparkline({ ranks }: { ranks: number[] }) {
  const points = sparkPoints(ranks);
  const move = ranks.length > 1 ? ranks[ranks.length - 2] - ranks[ranks.length - 1] : 0;
  const tone = move > 0 ? "good" : move < 0 ? "bad" : "muted";
  const [lx, ly] = points[points.length - 1];
  return (
    <svg
      className={`sparkline ${tone}`}
      width={120}
      height={44}
      viewBox="0 0 120 44"
      role="img"
      aria-label={`RPI by week: ${ranks.join(", ")}`}
    >
      {points.length > 1 && (
        <polyline
          points={points.map(([x, y]) => `${x},${y}`).join(" ")}
          fill="none"
          strokeWidth={2}
        />
      )}
      <circle cx={lx} cy={ly} r={3.5} />
    </svg>
  );
}

export function RpiTile({
  rank,
  ranks,
  move,
}: {
  rank: number | null;
  ranks: number[];
  /** Places gained this week (prior − rank), or none. */
  move: number | null;
}) {
  const text = move === null ? null : moveText(move);
  return (
    <div className="stat pulse">
      <span className="stat-label">RPI</span>
      <span className="stat-value num">
        {rank ?? "—"}
        {text && (
          <span className={`rpi-move ${move! > 0 ? "good" : "bad"}`}> {text} this week</span>
        )}
      </span>
      {ranks.length > 0 && <Sparkline ranks={ranks} />}
    </div>
  );
}
