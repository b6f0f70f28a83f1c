// Every program's recruiting class of the year, with the player's own in a hero band.
import { useEffect, useState, type ReactNode } from "react";
import type { ClassRow, RecruitRow } from "../../api/replies/recruiting";
import { StatTile, Tiles } from "../../charts/tiles";
import { GradeBadge, PosTag, Rating, Stars } from "../../components/badges";
import { DetailPane, FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ordinal } from "../../format/ordinal";
import { ConferenceLink, PlayerLink, ProgramLink } from "../../links/links";
import { SchoolLine } from "../../links/SchoolLine";
import { useSchool, useSchoolStyle } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import { recruitingData } from "./recruiting.data";
import { RecruitPortrait } from "./recruitCells";
import { conferencePlace, detailSigneeLimit, signeesOf, starFigures } from "./classRankingsMath";
import "./recruiting.css";

const count = (n: number) => (n === 0 ? "" : n);

const classColumns: Column<ClassRow>[] = [
  {
    key: "rank",
    label: "Rank",
    align: "right",
    sort: (c) => c.rank,
    render: (c) => <span className="num">{c.rank}</span>,
  },
  {
    key: "school",
    label: "Team",
    sort: (c) => c.school,
    render: (c) => <SchoolLine id={c.program_id} school={c.school} />,
  },
  {
    key: "conference",
    label: "Conference",
    // A narrow page gives up the conference before the class's counts and its top signee.
    hide: 2,
    sort: (c) => c.conference,
    render: (c) => <ConferenceLink abbrev={c.conference} />,
  },
  {
    key: "points",
    label: "Pts",
    title: "Class points",
    align: "right",
    sort: (c) => c.points,
    render: (c) => c.points,
  },
  { key: "five", label: "5★", align: "right", sort: (c) => c.five, render: (c) => count(c.five) },
  { key: "four", label: "4★", align: "right", sort: (c) => c.four, render: (c) => count(c.four) },
  {
    key: "three",
    label: "3★",
    align: "right",
    sort: (c) => c.three,
    render: (c) => count(c.three),
  },
  { key: "two", label: "2★", align: "right", sort: (c) => c.two, render: (c) => count(c.two) },
  { key: "one", label: "1★", align: "right", sort: (c) => c.one, render: (c) => count(c.one) },
  {
    key: "best",
    label: "Top Signee",
    sort: (c) => c.best ?? "",
    render: (c) =>
      c.best && c.best_id !== null ? (
        <PlayerLink id={c.best_id}>{c.best}</PlayerLink>
      ) : (
        (c.best ?? "—")
      ),
  },
];

function RecruitFace({ r, programId, size }: { r: RecruitRow; programId: number; size: number }) {
  const school = useSchool(programId);
  return (
    <RecruitPortrait
      r={r}
      size={size}
      colors={school?.colors ?? null}
      school={typeof school?.school === "string" ? school.school : undefined}
    />
  );
}

function Hero({
  mine,
  classes,
  programId,
}: {
  mine: ClassRow;
  classes: ClassRow[];
  programId: number;
}) {
  const styleOf = useSchoolStyle();
  const conf = conferencePlace(classes, mine);
  return (
    <section className="class-hero school-band" style={styleOf(programId)} aria-label="Your class">
      <div className="class-hero-main">
        <span className="eyebrow">Your class</span>
        <span className="display num">{ordinal(mine.rank)}</span>
        <span>
          {mine.signees} signees · {mine.points} pts · {mine.avg_stars.toFixed(1)}★ avg
        </span>
        <span className="class-figures">
          {starFigures(mine).map(([stars, n]) => (
            <span key={stars} className="num">
              {stars}★ {n}
            </span>
          ))}
        </span>
      </div>
      <div className="class-hero-facts">
        <div>
          <ConferenceLink abbrev={mine.conference} />
          <strong>
            {ordinal(conf.place)} of {conf.of}
          </strong>
        </div>
        {mine.best && mine.best_id !== null && (
          <div>
            <span className="eyebrow">Top signee</span>
            <PlayerLink id={mine.best_id}>{mine.best}</PlayerLink>
          </div>
        )}
      </div>
    </section>
  );
}

export function ClassRankings({
  programId,
  eyebrow,
  actions,
  version,
}: {
  programId: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}) {
  const [classes, setClasses] = useState<ClassRow[] | null>(null);
  const [recruits, setRecruits] = useState<RecruitRow[] | null>(null);
  const [chosen, setChosen] = useState<number | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    setClasses(null);
    setRecruits(null);
    setError(null);
    const fail = (e: unknown) => live && setError(String(e));
    recruitingData.classRankings().then((c) => live && setClasses(c), fail);
    recruitingData.recruits().then((r) => live && setRecruits(r), fail);
    return () => {
      live = false;
    };
  }, [version]);

  const mine = classes?.find((c) => c.program_id === programId) ?? null;
  const selected = classes?.find((c) => c.program_id === (chosen ?? programId)) ?? mine;
  const mySignees = mine && recruits ? signeesOf(recruits, mine.school) : [];

  let body: ReactNode;
  if (!classes) body = error ? null : <Skeleton />;
  else if (classes.every((c) => c.signees === 0)) body = <EmptyState title="No signees yet" />;
  else
    body = (
      <>
        {mine && <Hero mine={mine} classes={classes} programId={programId} />}
        {mySignees.length > 0 && (
          <Section label="Your signees" count={mySignees.length}>
            <div className="signee-grid">
              {mySignees.map((r) => (
                <div key={r.id} className="class-signee">
                  <RecruitFace r={r} programId={programId} size={64} />
                  <div>
                    <PosTag position={r.position} />{" "}
                    <PlayerLink id={r.id}>{`${r.first_name} ${r.last_name}`}</PlayerLink>{" "}
                    <Stars count={r.stars} />
                    <div className="muted">
                      #{r.national_rank} nationally · #{r.position_rank} {r.position}
                    </div>
                    <Rating value={r.ovr ? [r.ovr.lo, r.ovr.hi] : null} />{" "}
                    <GradeBadge grade={r.potential} />
                  </div>
                </div>
              ))}
            </div>
          </Section>
        )}
        <Section label="Every class" count={classes.length}>
          <DataTable
            label="Every class"
            columns={classColumns}
            rows={classes}
            rowKey={(c) => c.program_id}
            selectedKey={selected?.program_id ?? null}
            onSelect={(c) => setChosen(c.program_id)}
            defaultSort={{ key: "rank", desc: false }}
            compact
          />
        </Section>
      </>
    );

  const signees = selected && recruits ? signeesOf(recruits, selected.school) : [];
  const pane =
    selected && recruits ? (
      <DetailPane>
        <div>
          <span className="eyebrow">
            <ConferenceLink abbrev={selected.conference} />
          </span>
          <h2 className="title">
            <ProgramLink id={selected.program_id} cut="wrap">
              {selected.school}
            </ProgramLink>
          </h2>
        </div>
        <Tiles columns={3}>
          <StatTile label="Rank" value={selected.rank} numeric />
          <StatTile label="Points" value={selected.points} numeric />
          <StatTile label="Signees" value={selected.signees} numeric />
        </Tiles>
        <Section label="Signees" count={signees.length}>
          {signees.length === 0 ? (
            <span className="faint">None</span>
          ) : (
            <ul className="class-signee-list">
              {signees.slice(0, detailSigneeLimit).map((r) => (
                <li key={r.id}>
                  <RecruitFace r={r} programId={selected.program_id} size={44} />
                  <span>
                    <PlayerLink id={r.id}>{`${r.first_name} ${r.last_name}`}</PlayerLink>
                    <span className="faint">
                      {" "}
                      {r.position} · #{r.national_rank} nationally
                    </span>
                  </span>
                  <Stars count={r.stars} />
                </li>
              ))}
            </ul>
          )}
        </Section>
      </DetailPane>
    ) : undefined;

  return (
    <FrameBody detail={pane}>
      <Page className="view-class-rankings">
        <PageHeader eyebrow={eyebrow} title="Class Rankings" actions={actions} />
        <ErrorText error={error} />
        {body}
      </Page>
    </FrameBody>
  );
}
