// The detail pane of a rivalry: the band, every postseason meeting and the series by season.
import { DetailPane, EmptyPane, Section } from "../../components/frame";
import { Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { ProgramLink } from "../../links/links";
import { useSchool, useSchoolStyle } from "../../schools/schools";
import { historyApi, type RivalrySeries } from "./history.data";
import { bandLine, meetingResult, meetingStages } from "./rivalsMath";
import { CutText } from "../../components/CutText";
import { isolated } from "../../format/textDirection";

function SeriesBody({ series, school }: { series: RivalrySeries; school: string | undefined }) {
  const r = series.rival;
  const styleOf = useSchoolStyle();
  const rival = useSchool(r.program_id);
  return (
    <>
      <div className="rivalry-band school-band" style={styleOf(r.program_id)}>
        <CutText
          className="eyebrow"
          text={`Rival since ${r.since} · ${isolated(r.conference)}`}
          wrap
        />
        <span className="band-school">
          <ProgramLink id={r.program_id} bare>
            {r.school}
          </ProgramLink>
        </span>
        <CutText className="band-nick" text={String(rival?.nickname ?? "")} />
        <CutText className="rivalry-line" text={bandLine(school, r, isolated)} wrap />
      </div>
      {series.postseason.length > 0 && (
        <Section label="Postseason" count={series.postseason.length}>
          <ul className="rivalry-list">
            {series.postseason.map((m, i) => {
              const res = meetingResult(m);
              return (
                <li key={m.game_id ?? i}>
                  <span className="faint num">{m.year}</span>{" "}
                  <span>
                    {meetingStages[m.stage] ?? m.stage}
                    {m.eliminated && <span className="faint"> · Elimination</span>}
                  </span>{" "}
                  <span className={`num ${res.tone}`}>{res.text}</span>
                </li>
              );
            })}
          </ul>
        </Section>
      )}
      <Section label="By season">
        <ul className="rivalry-list rivalry-seasons">
          {series.seasons.map((s) => (
            <li key={s.year}>
              <span className="faint num">{s.year}</span>{" "}
              <span className={`num ${s.w > s.l ? "good" : s.w < s.l ? "bad" : ""}`}>
                {s.w}-{s.l}
              </span>{" "}
              <span className="muted num" title="Runs scored and allowed">
                {s.runs_for}-{s.runs_against}
              </span>
            </li>
          ))}
        </ul>
      </Section>
    </>
  );
}

export function RivalrySeriesPane({
  programId,
  rivalId,
  version,
}: {
  programId: number;
  rivalId: number | null;
  version: number;
}) {
  const school = useSchool(programId)?.school;
  // Wrapped so that a null reply (no longer rivals) reads apart from one still on its way.
  const load = useLoad(
    rivalId === null
      ? null
      : () => historyApi.rivalrySeries(programId, rivalId).then((series) => ({ series })),
    `${programId}:${rivalId}:${version}`,
  );
  if (rivalId === null) return <EmptyPane title="No rivals yet" />;
  if (load.error || (load.data && !load.data.series)) return <EmptyPane title="No longer rivals" />;
  return (
    <DetailPane>
      {load.data?.series ? (
        <SeriesBody
          series={load.data.series}
          school={typeof school === "string" ? school : undefined}
        />
      ) : (
        <Skeleton />
      )}
    </DetailPane>
  );
}
