// A short list of programs with their prestige before and after the season.
import { Section } from "../../components/frame";
import { formatSigned } from "../../format/numbers";
import { ProgramLink } from "../../links/links";
import type { SeasonRow } from "../history/history.data";
import { prestigeMove } from "./nationalMath";

export function MoversList({ rows, label }: { rows: readonly SeasonRow[]; label: string }) {
  return (
    <Section label={label}>
      {rows.length === 0 ? (
        <span className="faint">No prestige changes</span>
      ) : (
        <ul className="movers-list">
          {rows.map((r) => {
            const move = prestigeMove(r);
            return (
              <li key={r.program_id}>
                <ProgramLink id={r.program_id} cut="wrap">
                  {r.school}
                </ProgramLink>
                <span className="faint num">
                  {r.prestige_before} → {r.prestige_after}
                </span>
                <span className={move > 0 ? "good num" : "bad num"}>{formatSigned(move)}</span>
              </li>
            );
          })}
        </ul>
      )}
    </Section>
  );
}
