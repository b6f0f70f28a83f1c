// The program page's statistics: the season tables of its players.
import { EmptyState } from "../../components/states";
import {
  StatGroupControls,
  StatTables,
  type StatDetail,
  type StatGroup,
} from "../../stats/StatTables";
import type { ProgramStats } from "./program.data";

export function ProgramStatsView({
  stats,
  group,
  detail,
  onGroup,
  onDetail,
}: {
  stats: ProgramStats;
  group: StatGroup;
  detail: StatDetail;
  onGroup: (g: StatGroup) => void;
  onDetail: (d: StatDetail) => void;
}) {
  if (!stats.batting.length) return <EmptyState title="No games played" />;
  return (
    <>
      <StatGroupControls group={group} detail={detail} onGroup={onGroup} onDetail={onDetail} />
      <StatTables lines={stats} group={group} detail={detail} />
    </>
  );
}
