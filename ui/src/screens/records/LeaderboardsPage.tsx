// The "Leaderboards" page: the leaders panel or the leaderboard of teams over the records menus.
import { useState, type ReactNode } from "react";
import { Button } from "../../components/Button";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { LeadersPanel } from "./LeadersPanel";
import { conferenceIdOf, useRecordsMeta } from "./records.data";
import { TeamLeaderboard } from "./TeamLeaderboard";

export function LeaderboardsPage({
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
  const [view, setView] = useState<"players" | "teams">("players");
  const toggle = (
    <Segmented
      label="Leaderboard"
      value={view}
      onChange={setView}
      options={[
        { value: "players", label: "Players" },
        { value: "teams", label: "Teams" },
      ]}
    />
  );
  return (
    <FrameBody>
      <Page className="view-leaderboards">
        <PageHeader eyebrow={eyebrow} title="Leaderboards" actions={actions} />
        {error && (
          <div className="load-retry">
            <ErrorText error={error} />
            <Button size="sm" onClick={retry}>
              Retry
            </Button>
          </div>
        )}
        <>
          {meta ? (
            view === "teams" ? (
              <TeamLeaderboard
                meta={meta}
                programId={programId}
                conferenceId={conferenceIdOf(meta, conference)}
                version={version}
                lead={toggle}
              />
            ) : (
              <LeadersPanel
                meta={meta}
                programId={programId}
                conferenceId={conferenceIdOf(meta, conference)}
                version={version}
                mode="leaderboards"
                lead={toggle}
              />
            )
          ) : (
            !error && (
              <>
                {toggle}
                <Skeleton />
              </>
            )
          )}
        </>
      </Page>
    </FrameBody>
  );
}
