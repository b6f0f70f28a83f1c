// The national champion of a season in its school's colours, with its conference, RPI rank and
// final record.
import { schoolStyle } from "../../components/frame";
import { Icon } from "../../components/Icon";
import { ConferenceLink, ProgramLink } from "../../links/links";
import { useSchool } from "../../schools/schools";
import type { SeasonRow } from "../history/history.data";

export function ChampionBanner({ row, year }: { row: SeasonRow; year: number }) {
  const school = useSchool(row.program_id);
  return (
    <section
      className={school ? "champion-banner school-band" : "champion-banner"}
      style={schoolStyle(school?.colors)}
      aria-label="National champion"
    >
      <Icon name="trophy" size={32} />
      <div className="champion-banner-main">
        <span className="eyebrow">{year} National Champion</span>
        <span className="band-school">
          <ProgramLink id={row.program_id} bare>
            {row.school}
          </ProgramLink>{" "}
          {school && (
            <span className="nick">
              <bdi>{String(school.nickname ?? "")}</bdi>
            </span>
          )}
        </span>
        <span className="band-line">
          <ConferenceLink abbrev={row.conference} /> · RPI {row.rpi_rank ?? "—"}
        </span>
      </div>
      <div className="review-figure">
        <span className="eyebrow">Final record</span>
        <strong className="num">
          {row.w}-{row.l}
        </strong>
      </div>
    </section>
  );
}
