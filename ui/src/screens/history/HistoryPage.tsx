// The "History" page: the league's past in tabs.
import { useState, type ReactNode } from "react";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { HometownsTab } from "../hometowns/HometownsTab";
import { AwardsView } from "../records/AwardsView";
import { LeadersPanel } from "../records/LeadersPanel";
import { conferenceIdOf, useRecordsMeta, type RecordsMeta } from "../records/records.data";
import { historyApi } from "./history.data";
import { LeagueLedger } from "./LeagueLedger";
import { ProgramHistoryTab } from "./ProgramHistory";
import { RushmoreTab } from "./RushmoreTab";
import { Timeline } from "./Timeline";

type Tab = "timeline" | "league" | "program" | "hometowns" | "rushmore" | "records" | "awards";

const tabs: { value: Tab; label: string }[] = [
  { value: "timeline", label: "Timeline" },
  { value: "league", label: "League" },
  { value: "program", label: "Program History" },
  { value: "hometowns", label: "Hometowns" },
  { value: "rushmore", label: "Rushmore" },
  { value: "records", label: "Record Book" },
  { value: "awards", label: "Awards" },
];

function TabBody({
  tab,
  meta,
  programId,
  conferenceId,
  version,
}: {
  tab: Tab;
  meta: RecordsMeta;
  programId: number;
  conferenceId: number | null;
  version: number;
}) {
  const onTimeline = tab === "timeline";
  const timeline = useLoad(onTimeline ? historyApi.timeline : null, `${version}:${onTimeline}`);
  switch (tab) {
    case "timeline":
      return timeline.data ? (
        <Timeline
          entries={timeline.data}
          meta={meta}
          conferenceId={conferenceId}
          programId={programId}
          version={version}
        />
      ) : (
        <LoadRetry error={timeline.error} retry={timeline.retry} />
      );
    case "league":
      return <LeagueLedger meta={meta} programId={programId} version={version} />;
    case "program":
      return <ProgramHistoryTab meta={meta} programId={programId} version={version} />;
    case "hometowns":
      return <HometownsTab meta={meta} programId={programId} version={version} />;
    case "rushmore":
      return (
        <RushmoreTab
          meta={meta}
          programId={programId}
          conferenceId={conferenceId}
          version={version}
        />
      );
    case "records":
      return (
        <LeadersPanel
          meta={meta}
          programId={programId}
          conferenceId={conferenceId}
          version={version}
          mode="records"
        />
      );
    case "awards":
      return (
        <AwardsView
          key={meta.award_years[0] ?? "none"}
          meta={meta}
          programId={programId}
          conferenceId={conferenceId}
          version={version}
        />
      );
  }
}

export function HistoryPage({
  programId,
  conference,
  eyebrow,
  actions,
  version,
}: {
  programId: number;
  conference: string;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}) {
  const { meta, error, retry } = useRecordsMeta(version);
  const [tab, setTab] = useState<Tab>("timeline");
  return (
    <FrameBody>
      <Page className="view-history">
        <PageHeader
          eyebrow={eyebrow}
          title="History"
          actions={
            <>
              <Segmented<Tab> label="History view" value={tab} onChange={setTab} options={tabs} />
              {actions}
            </>
          }
        />
        <div className="history-body">
          {meta ? (
            <TabBody
              tab={tab}
              meta={meta}
              programId={programId}
              conferenceId={conferenceIdOf(meta, conference)}
              version={version}
            />
          ) : (
            <LoadRetry error={error} retry={retry} />
          )}
        </div>
      </Page>
    </FrameBody>
  );
}
