// Season Review's first stop: the season of the player's program, from its finish and mandate
// to its standouts, its ranks against the field and every player's lines.
import { useState } from "react";
import { Page, PageHeader, Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { StatTables, type StatDetail, type StatGroup } from "../../stats/StatTables";
import { Carvings } from "../history/Carvings";
import type { ReviewInputs } from "./review.data";
import { loadTeamReview } from "./teamReview.data";
import { AgainstTheField, Hero, SeasonTiles, Standouts } from "./TeamReviewParts";
import { standouts } from "./teamReviewMath";

export function TeamReview({
  programId,
  former = null,
  year,
  eyebrow,
  actions,
  version,
}: ReviewInputs) {
  const loaded = useLoad(() => loadTeamReview(programId), `${programId}|${year}|${version}`);
  const [group, setGroup] = useState<StatGroup>("batting");
  const [detail, setDetail] = useState<StatDetail>("standard");
  const header = <PageHeader eyebrow={eyebrow} title="Team Review" actions={actions} />;
  const data = loaded.data;
  if (!data)
    return (
      <Page className="view-team-review">
        {header}
        <ErrorText error={loaded.error} />
        {!loaded.error && <Skeleton />}
      </Page>
    );
  const row = data.seasons.find((r) => r.program_id === data.programId);
  if (!row)
    return (
      <Page className="view-team-review">
        {header}
        <EmptyState title="No season played" />
      </Page>
    );
  const played = data.stats.batting.length > 0;
  return (
    <Page className="view-team-review">
      {header}
      <div className="review team-review">
        <Hero
          row={row}
          evaluation={data.evaluation}
          roster={data.roster}
          year={year}
          former={former}
        />
        <SeasonTiles row={row} ranks={data.ranks} />
        {!played ? (
          <EmptyState title="No games played" />
        ) : (
          <>
            <Standouts
              list={standouts(data.stats.batting, data.stats.pitching)}
              roster={data.roster}
            />
            <Carvings year={year} programId={data.programId} own version={version} />
            <AgainstTheField ranks={data.ranks} />
            <Section
              label="Players"
              actions={
                <>
                  <Segmented
                    label="Stat group"
                    size="sm"
                    value={group}
                    onChange={setGroup}
                    options={[
                      { value: "batting", label: "Batting" },
                      { value: "pitching", label: "Pitching" },
                      { value: "fielding", label: "Fielding" },
                    ]}
                  />
                  {group !== "fielding" && (
                    <Segmented
                      label="Stat detail"
                      size="sm"
                      value={detail}
                      onChange={setDetail}
                      options={[
                        { value: "standard", label: "Standard" },
                        { value: "advanced", label: "Advanced" },
                      ]}
                    />
                  )}
                </>
              }
            >
              <StatTables lines={data.stats} group={group} detail={detail} />
            </Section>
          </>
        )}
      </div>
    </Page>
  );
}
