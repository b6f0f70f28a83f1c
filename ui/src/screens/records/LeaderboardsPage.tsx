// The "Leaderboards" page: the leaders panel over the records menus.
import type { ReactNode } from "react";
import { Button } from "../../components/Button";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { LeadersPanel } from "./LeadersPanel";
import { conferenceIdOf, useRecordsMeta } from "./records.data";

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
            <LeadersPanel
              meta={meta}
              programId={programId}
              conferenceId={conferenceIdOf(meta, conference)}
              version={version}
              mode="leaderboards"
            />
          ) : (
            !error && <Skeleton />
          )}
        </>
      </Page>
    </FrameBody>
  );
}
