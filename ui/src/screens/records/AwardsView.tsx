// A season's awards: the national awards and teams, and those of one conference.
import { isolated } from "../../format/textDirection";
import { useEffect, useState } from "react";
import { Button } from "../../components/Button";
import { Select } from "../../components/Select";
import { Stepper } from "../../components/Stepper";
import { Section } from "../../components/frame";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ConferenceLink } from "../../links/links";
import { relabelApart } from "../../naming/naming";
import { AwardCard, AwardTeams } from "./AwardCards";
import { recordsApi, type AwardKind, type AwardRow, type RecordsMeta } from "./records.data";
import { singleAwardLabels, teamAwardLine } from "./recordsMath";

const singles = ["player_of_year", "pitcher_of_year", "freshman_of_year"] as const;
const teamKinds = ["gold_glove", "silver_slugger"] as const;

export function AwardsView({
  meta,
  programId,
  conferenceId,
  version,
  fixed,
}: {
  meta: RecordsMeta;
  programId: number;
  conferenceId: number | null;
  version: number;
  fixed?: boolean;
}) {
  const [season, setSeason] = useState<number | null>(meta.award_years[0] ?? null);
  const [conference, setConference] = useState<number | null>(
    conferenceId ?? meta.conferences[0]?.id ?? null,
  );
  const [reply, setReply] = useState<AwardRow[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [retries, setRetries] = useState(0);

  useEffect(() => {
    if (season === null) return;
    let live = true;
    setReply(null);
    setError(null);
    recordsApi.awards(season).then(
      (r) => live && setReply(r),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [season, version, retries]);

  if (season === null) return <EmptyState title="No awards yet" />;

  const of = (kind: AwardKind, scope: number | null) =>
    (reply ?? []).filter((a) => a.kind === kind && a.conference_id === scope);
  const chosen = meta.conferences.find((c) => c.id === conference);
  const name = chosen?.name ?? "Conference";
  const conferenceAwards = (reply ?? []).filter((a) => a.conference_id === conference);

  return (
    <div className="awards-view">
      <div className="toolbar">
        <Stepper
          label="Season"
          items={[...meta.award_years].reverse()}
          value={season}
          onChange={setSeason}
        />
      </div>
      {error && (
        <div className="load-retry">
          <ErrorText error={error} />
          <Button size="sm" onClick={() => setRetries((r) => r + 1)}>
            Retry awards
          </Button>
        </div>
      )}
      {!reply ? (
        !error && <Skeleton />
      ) : (
        <>
          {!fixed && (
            <>
              <Section label="National">
                <div className="award-cards">
                  {singles.map((kind) => (
                    <AwardCard
                      key={kind}
                      label={singleAwardLabels[kind]}
                      award={of(kind, null)[0]}
                    />
                  ))}
                </div>
              </Section>
              <Section label={relabelApart("All-Americans")}>
                <AwardTeams awards={of("all_american", null)} teams={3} programId={programId} />
              </Section>
              {teamKinds.map((kind) => (
                <Section key={kind} label={teamAwardLine(kind)}>
                  <AwardTeams
                    awards={of(kind, null)}
                    teams={1}
                    programId={programId}
                    title={teamAwardLine(kind)}
                  />
                </Section>
              ))}
            </>
          )}
          <Section
            label={<bdi>{name}</bdi>}
            actions={
              !fixed && (
                <Select
                  label="Conference"
                  width={240}
                  value={conference}
                  onChange={setConference}
                  options={meta.conferences.map((c) => ({
                    value: c.id as number | null,
                    label: c.name,
                    sub: c.id === conferenceId ? "Yours" : undefined,
                  }))}
                />
              )
            }
          >
            {!fixed && <ConferenceLink id={conference}>Conference page</ConferenceLink>}
            {conferenceAwards.length === 0 ? (
              <EmptyState title="No conference awards this season" />
            ) : (
              <>
                <div className="award-cards">
                  {singles.map((kind) => (
                    <AwardCard
                      key={kind}
                      label={singleAwardLabels[kind]}
                      award={of(kind, conference)[0]}
                    />
                  ))}
                </div>
                <AwardTeams
                  awards={of("all_conference", conference)}
                  teams={1}
                  programId={programId}
                  title={`${isolated(name)} ${teamAwardLine("all_conference")}`}
                />
                {teamKinds.map((kind) => (
                  <AwardTeams
                    key={kind}
                    awards={of(kind, conference)}
                    teams={1}
                    programId={programId}
                    title={`${isolated(name)} ${teamAwardLine(kind)}`}
                  />
                ))}
              </>
            )}
          </Section>
        </>
      )}
    </div>
  );
}
