// The "Stats" page: the user's program's season lines, batting, pitching or fielding.
import { useState } from "react";
import { api } from "../../api";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import {
  StatGroupControls,
  StatTables,
  type StatDetail,
  type StatGroup,
} from "../../stats/StatTables";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";

export function StatsPage({ programId, eyebrow, actions, version }: ScreenInputs) {
  const [group, setGroup] = useState<StatGroup>("batting");
  const [detail, setDetail] = useState<StatDetail>("standard");
  // A failed load keeps the lines it had.
  const { data, error } = useLoad(() => api.teamStats(programId), `${programId}|${version}`);
  return (
    <FrameBody>
      <Page className="view-stats">
        <PageHeader
          eyebrow={eyebrow}
          title="Stats"
          actions={
            <>
              <StatGroupControls
                group={group}
                detail={detail}
                onGroup={setGroup}
                onDetail={setDetail}
              />
              {actions}
            </>
          }
        />
        <ErrorText error={error} />
        {!data ? (
          !error && <Skeleton />
        ) : data.batting.length === 0 ? (
          <EmptyState title="No games played" />
        ) : (
          <StatTables lines={data} group={group} detail={detail} />
        )}
      </Page>
    </FrameBody>
  );
}
