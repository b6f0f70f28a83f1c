// One conference's season in seven tabs: overview, standings, member programs, the scoreboard of
// member games, leaders and the record book, its history and its awards.
import { useEffect, useState, type ReactNode } from "react";
import type { ProgramCard } from "../../api/replies/programs";
import type { StandingsTable } from "../../api/replies/results";
import { Button } from "../../components/Button";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { Select } from "../../components/Select";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ConferenceHistory } from "../history/ConferenceHistory";
import { AwardsView } from "../records/AwardsView";
import { LeadersPanel } from "../records/LeadersPanel";
import type { RecordsMeta } from "../records/records.data";
import type { ConferenceTab } from "../shell/shellMath";
import { conferenceData } from "./conference.data";
import { conferenceTable, members } from "./conferenceMath";
import { ConferenceOverview } from "./ConferenceOverview";
import { ConferencePrograms } from "./ConferencePrograms";
import { ConferenceScoreboard } from "./ConferenceScoreboard";
import { ConferenceStandingsTable } from "./ConferenceStandingsTable";
import { compareText } from "../../format/textOrder";

const tabs: { value: ConferenceTab; label: string }[] = [
  { value: "overview", label: "Overview" },
  { value: "standings", label: "Standings" },
  { value: "programs", label: "Programs" },
  { value: "scoreboard", label: "Scoreboard" },
  { value: "leaders", label: "Leaders" },
  { value: "history", label: "History" },
  { value: "awards", label: "Awards" },
];

type Loads = [StandingsTable[], ProgramCard[], RecordsMeta];
type LeadersMode = "leaderboards" | "records";

export function ConferencePage({
  conference,
  userProgramId,
  year,
  week,
  actions,
  version,
  tab,
  onTab,
  onConference,
  onBack,
}: {
  conference: string;
  userProgramId: number;
  year: number;
  week: number;
  actions: ReactNode;
  version: number;
  tab: ConferenceTab;
  onTab: (tab: ConferenceTab) => void;
  onConference: (abbrev: string) => void;
  onBack: () => void;
}) {
  const [loads, setLoads] = useState<Loads | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [retries, setRetries] = useState(0);
  const [search, setSearch] = useState("");
  const [mode, setMode] = useState<LeadersMode>("leaderboards");

  useEffect(() => {
    let live = true;
    setError(null);
    conferenceData.all().then(
      (l) => live && setLoads(l),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version, retries]);

  const [tables, programs, meta] = loads ?? [[], [], null];
  const table = loads ? conferenceTable(tables, meta!.conferences, conference) : null;
  const mine = (abbrev: string) =>
    tables.find((t) => t.abbrev === abbrev)?.rows.some((r) => r.program_id === userProgramId);

  const top = (
    <>
      <PageHeader
        eyebrow={`${year} · Conference`}
        title={table?.name ?? conference}
        actions={
          <>
            <span className="conference-controls">
              {meta && (
                <Select
                  label="Conference"
                  width={250}
                  value={conference}
                  options={[...meta.conferences]
                    .sort((a, b) => compareText(a.name, b.name))
                    .map((c) => ({
                      value: c.abbrev,
                      label: c.name,
                      sub: mine(c.abbrev) ? "Yours" : undefined,
                    }))}
                  onChange={onConference}
                />
              )}
              <Button onClick={onBack}>Back</Button>
            </span>
            {actions}
          </>
        }
      />
      <Segmented label="Conference view" value={tab} onChange={onTab} options={tabs} />
    </>
  );

  const page = (body: ReactNode) => (
    <FrameBody>
      <Page className="view-conference">
        {top}
        {body}
      </Page>
    </FrameBody>
  );

  if (error)
    return page(
      <div className="load-retry">
        <ErrorText error={error} />
        <Button size="sm" onClick={() => setRetries((r) => r + 1)}>
          Retry conference
        </Button>
      </div>,
    );
  if (!loads) return page(<Skeleton />);
  if (!table) return page(<EmptyState title="Conference unavailable" />);

  const list = members(programs, table);
  const memberTab = tab === "overview" || tab === "standings" || tab === "programs";
  if (memberTab && !list.length) return page(<EmptyState title="No member programs this season" />);

  switch (tab) {
    case "scoreboard":
      return (
        <ConferenceScoreboard
          table={table}
          programId={userProgramId}
          homeWeek={week}
          version={version}
          top={top}
        />
      );
    case "overview":
      return page(
        <ConferenceOverview
          table={table}
          tables={tables}
          list={list}
          programId={userProgramId}
          onTab={onTab}
        />,
      );
    case "standings":
      return page(<ConferenceStandingsTable table={table} programId={userProgramId} />);
    case "programs":
      return page(
        <ConferencePrograms
          list={list}
          programId={userProgramId}
          search={search}
          onSearch={setSearch}
        />,
      );
    case "leaders":
      return page(
        <LeadersPanel
          key={`${table.conference_id}-${mode}`}
          meta={meta!}
          programId={userProgramId}
          conferenceId={table.conference_id}
          version={version}
          mode={mode}
          fixedScope={{ kind: "conference", id: table.conference_id }}
          lead={
            <Segmented
              label="Conference leaders"
              size="sm"
              value={mode}
              onChange={setMode}
              options={[
                { value: "leaderboards", label: "Season leaders" },
                { value: "records", label: "Record book" },
              ]}
            />
          }
        />,
      );
    case "history":
      return page(
        <ConferenceHistory
          key={table.conference_id}
          conferenceId={table.conference_id}
          programId={userProgramId}
          version={version}
          tiles
        />,
      );
    case "awards":
      return page(
        <AwardsView
          key={table.conference_id}
          meta={meta!}
          programId={userProgramId}
          conferenceId={table.conference_id}
          version={version}
          fixed
        />,
      );
  }
}
