// The user's program's players: hitters and pitchers with every rating, or the map of their
// hometowns, with the shown player's detail pane.
import { useEffect, useState, type ReactNode } from "react";
import type { HometownMapReply } from "../../api/replies/players";
import type { Roster } from "../../api/replies/programs";
import { StatTile, Tiles } from "../../charts/tiles";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { Skeleton } from "../../components/states";
import { isPitcher } from "../../naming/labels";
import { playersData } from "../../players/players.data";
import { DataTable } from "../../tables/DataTable";
import { HometownLayout, HometownStats } from "../hometowns/HometownPanels";
import { OvrBySeason } from "./OvrBySeason";
import { PlayerDetail } from "./PlayerDetail";
import { rosterColumns } from "./rosterColumns";
import { shownPlayer } from "./rosterMath";

export interface PrestigeRank {
  rank: number;
  of: number;
}

type RosterView = "table" | "map";
type Group = "hitters" | "pitchers";

function PrestigeTile({ roster, rank }: { roster: Roster; rank?: PrestigeRank | null }) {
  return (
    <StatTile
      label="Prestige"
      value={roster.program.prestige}
      tone="team"
      sub={rank ? `No. ${rank.rank} of ${rank.of} nationally` : undefined}
      numeric
    />
  );
}

export function RosterPage({
  roster,
  eyebrow,
  actions,
  prestigeRank,
  version = 0,
}: {
  roster: Roster | null;
  eyebrow: ReactNode;
  actions: ReactNode;
  prestigeRank?: PrestigeRank | null;
  version?: number;
}) {
  const [view, setView] = useState<RosterView>("table");
  const [group, setGroup] = useState<Group>("hitters");
  const [selected, setSelected] = useState<number | null>(null);
  const [map, setMap] = useState<HometownMapReply | null>(null);

  const programId = roster?.program.id;
  useEffect(() => {
    if (view !== "map" || programId === undefined) return;
    let live = true;
    // A failure leaves the map on its placeholder.
    playersData.hometowns(programId).then(
      (m) => live && setMap(m),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [view, programId, roster]);

  const players = roster?.players ?? [];
  const hitters = players.filter((p) => !isPitcher(p.position));
  const pitchers = players.filter((p) => isPitcher(p.position));
  const rows = view === "map" ? players : group === "hitters" ? hitters : pitchers;
  const shown = shownPlayer(rows, selected);

  const header = (
    <PageHeader
      eyebrow={eyebrow}
      title="Roster"
      actions={
        <>
          <Segmented
            label="Roster view"
            value={view}
            onChange={setView}
            options={[
              { value: "table", label: "Table" },
              { value: "map", label: "Map" },
            ]}
          />
          {view === "table" && (
            <Segmented
              label="Roster group"
              value={group}
              onChange={setGroup}
              options={[
                { value: "hitters", label: "Hitters", count: hitters.length },
                { value: "pitchers", label: "Pitchers", count: pitchers.length },
              ]}
            />
          )}
          {actions}
        </>
      }
    />
  );

  let body: ReactNode;
  if (!roster) body = <Skeleton />;
  else if (view === "table")
    body = (
      <>
        <Tiles columns={4}>
          <PrestigeTile roster={roster} rank={prestigeRank} />
        </Tiles>
        <DataTable
          key={group}
          label={group === "hitters" ? "Hitters" : "Pitchers"}
          columns={rosterColumns(group === "pitchers")}
          rows={rows}
          rowKey={(p) => p.id}
          selectedKey={shown?.id ?? null}
          onSelect={(p) => setSelected(p.id)}
          defaultSort={{ key: "pos", desc: false }}
          className="all-required"
        />
      </>
    );
  else if (!map) body = <Skeleton />;
  else {
    const current = map.players.filter((p) => p.current);
    body = (
      <div className="scroll-area">
        <HometownStats
          data={map}
          players={current}
          lead={<PrestigeTile roster={roster} rank={prestigeRank} />}
        />
        <HometownLayout
          data={map}
          players={current}
          selectedId={shown?.id ?? null}
          onSelect={setSelected}
          school={roster.program.school}
          showYears={false}
          limit={12}
        />
      </div>
    );
  }

  return (
    <FrameBody
      detail={
        shown && roster ? (
          <PlayerDetail player={shown} program={roster.program}>
            <OvrBySeason playerId={shown.id} version={version} />
          </PlayerDetail>
        ) : (
          <EmptyPane title="No players" />
        )
      }
    >
      <Page className="view-roster">
        {header}
        {body}
      </Page>
    </FrameBody>
  );
}
