// The inning-by-inning score of a played game, one row per team in its colours.
import type { BoxScore } from "../../api/replies/results";
import { ProgramLink } from "../../links/links";
import { useSchoolStyle } from "../../schools/schools";
import { lineScoreCells } from "./gamesMath";

export function LineScore({ box, className }: { box: BoxScore; className?: string }) {
  const styleOf = useSchoolStyle();
  const cells = lineScoreCells(box.teams);
  return (
    <table className={className ? `line-score ${className}` : "line-score"}>
      <thead>
        <tr>
          <th aria-label="Team" />
          {cells[0].map((_, i) => (
            <th key={i}>{i + 1}</th>
          ))}
          <th className="ls-total">R</th>
          <th>H</th>
          <th>E</th>
        </tr>
      </thead>
      <tbody>
        {box.teams.map((t, side) => (
          <tr key={side} className="ls-team" style={styleOf(t.program_id)}>
            <th scope="row">
              {/* No dot: the row's edge is in the school's colour, and an extra-innings line
                  in a narrow pane leaves the name no room for one. */}
              <ProgramLink id={t.program_id} bare cut>
                {t.school}
              </ProgramLink>
            </th>
            {cells[side].map((c, i) => (
              <td key={i}>{c}</td>
            ))}
            <td className="ls-total">{t.runs}</td>
            <td>{t.hits}</td>
            <td>{t.errors}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
