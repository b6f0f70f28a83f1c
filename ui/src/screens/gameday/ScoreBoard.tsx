// The line score with the situation block, and the final score.
import { useEffect, useRef } from "react";
import type { GameView } from "../../api/replies/gameday";
import { ProgramLink } from "../../links/links";
import { useSchoolStyle } from "../../schools/schools";
import { battingTeam, type Tally } from "./frameMath";
import { decisionsLine, lineScoreCells } from "./gameDayMath";
import { halfLabel } from "./narration";

function RunsTotal({ runs }: { runs: number }) {
  const ref = useRef<HTMLTableCellElement>(null);
  const before = useRef(runs);
  useEffect(() => {
    if (before.current !== runs)
      ref.current?.animate?.([{ transform: "scale(1.5)" }, { transform: "scale(1)" }], {
        duration: 400,
      });
    before.current = runs;
  }, [runs]);
  return (
    <td ref={ref} className="ls-total num">
      {runs}
    </td>
  );
}

export function LiveLineScore({ view, tally }: { view: GameView; tally: Tally }) {
  const styleOf = useSchoolStyle();
  const cells = lineScoreCells(tally);
  const live = !tally.over;
  const bat = battingTeam(tally.top);
  return (
    <div className="gd-scoreboard">
      <table className="line-score gd-line-score">
        <thead>
          <tr>
            <th aria-label="Team" />
            {cells[0].map((_, i) => (
              <th key={i} className={live && i + 1 === tally.inning ? "now" : undefined}>
                {i + 1}
              </th>
            ))}
            <th className="ls-total">R</th>
            <th>H</th>
            <th>E</th>
          </tr>
        </thead>
        <tbody>
          {view.teams.map((t, side) => (
            <tr
              key={side}
              className={side === view.user_side ? "ls-team mine" : "ls-team"}
              style={styleOf(t.program_id)}
            >
              <th scope="row">
                <ProgramLink id={t.program_id} cut>
                  {t.school}
                </ProgramLink>
              </th>
              {cells[side].map((c, i) => (
                <td
                  key={i}
                  className={live && side === bat && i + 1 === tally.inning ? "now" : undefined}
                >
                  {c}
                </td>
              ))}
              <RunsTotal runs={tally.runs[side]} />
              <td className="num">{tally.hits[side]}</td>
              <td className="num">{tally.errors[side]}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {live && (
        <div
          className="gd-situation"
          role="img"
          aria-label={`${halfLabel(tally.top, tally.inning)}, ${tally.outs} out`}
        >
          <span className="gd-inning num">
            {tally.top ? "▲" : "▼"} {tally.inning}
          </span>
          <span className="gd-outs">
            {[0, 1, 2].map((i) => (
              <span key={i} className={i < tally.outs ? "out-pip on" : "out-pip"} />
            ))}
          </span>
          <span className="eyebrow">Out</span>
        </div>
      )}
    </div>
  );
}

export function FinalScore({ view }: { view: GameView }) {
  const styleOf = useSchoolStyle();
  const runs = view.state.teams.map((t) => t.runs);
  const high = Math.max(...runs);
  const decisions = decisionsLine(view);
  return (
    <div className="gd-final">
      <div className="gd-final-line">
        {view.teams.map((t, side) => (
          <span
            key={side}
            className={runs[side] < high ? "gd-final-team lost" : "gd-final-team"}
            style={styleOf(t.program_id)}
          >
            <ProgramLink id={t.program_id}>
              <span className="gd-final-school" title={t.school} dir="auto">
                {t.school}
              </span>
            </ProgramLink>
            <strong className="num">{runs[side]}</strong>
          </span>
        ))}
      </div>
      {decisions && <p className="faint">{decisions}</p>}
    </div>
  );
}
