// The preseason Positions board: every player's overall at each position of his group, moves
// between them and back.
import { useEffect, useState, type ReactNode } from "react";
import type { Roster } from "../../api/replies/programs";
import { Button } from "../../components/Button";
import { GradeBadge, PosTag } from "../../components/badges";
import { EmptyPane, FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { useToast } from "../../components/Toasts";
import { PlayerLink } from "../../links/links";
import { classRank } from "../../naming/playerTables";
import { DataTable, type Column } from "../../tables/DataTable";
import { PlayerDetail } from "../roster/PlayerDetail";
import {
  bestPosition,
  groupOf,
  groupPositions,
  isThin,
  listedCounts,
  moveNote,
  moveToast,
  movedText,
  ovrAt,
  type Group,
} from "./positionsMath";
import { teamData, type BoardRow } from "./team.data";
import "./team.css";

function changeCell(r: BoardRow): ReactNode {
  if (r.listed !== r.original)
    return (
      <span>
        <span className="faint">{r.original} →</span> <b>{r.listed}</b>
      </span>
    );
  const best = bestPosition(r);
  if (!best) return null;
  return (
    <span
      className="faint"
      title={`${ovrAt(r, best)} at ${best}, ${ovrAt(r, r.listed)} at ${r.listed}`}
    >
      Best at {best}
    </span>
  );
}

function columnsFor(group: Group): Column<BoardRow>[] {
  const positions = groupPositions(group);
  return [
    {
      key: "pos",
      label: "Pos",
      width: 48,
      sort: (r) => positions.indexOf(r.listed),
      render: (r) => <PosTag position={r.listed} quiet />,
    },
    {
      key: "name",
      label: "Name",
      sort: (r) => r.name,
      render: (r) => (
        <b>
          <PlayerLink id={r.id}>{r.name}</PlayerLink>
        </b>
      ),
    },
    { key: "yr", label: "Yr", sort: (r) => classRank(r.class), render: (r) => r.class },
    {
      key: "pot",
      label: "Pot",
      title: "Potential",
      align: "center",
      hide: 1,
      render: (r) => <GradeBadge grade={r.potential} />,
    },
    {
      key: "change",
      label: "Change",
      sort: (r) => (r.listed === r.original ? 0 : 1),
      render: changeCell,
    },
    ...positions.map((p): Column<BoardRow> => ({
      key: `at-${p}`,
      label: p,
      title: `OVR at ${p}`,
      align: "center",
      sort: (r) => ovrAt(r, p),
      render: (r) => (
        <span className={r.listed === p ? "num ovr-cell" : "num ovr-cell dim"}>{ovrAt(r, p)}</span>
      ),
    })),
  ];
}

function PositionStrip({ rows, group }: { rows: BoardRow[]; group: Group }) {
  const counts = listedCounts(rows, group);
  return (
    <div className="position-strip" role="group" aria-label="Players listed at each position">
      {[...counts].map(([p, n]) =>
        isThin(p, n) ? (
          <span key={p} className="thin" title={`Thin at ${p}`}>
            <b>{p}</b> <span className="num">{n}</span>
          </span>
        ) : (
          <span key={p}>
            <b>{p}</b> <span className="num">{n}</span>
          </span>
        ),
      )}
      <span className="faint">{movedText(rows)}</span>
    </div>
  );
}

export function PositionsBoard({
  roster,
  eyebrow,
  actions,
  version,
  onChange,
}: {
  roster: Roster | null;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  onChange: () => void;
}) {
  const showToast = useToast();
  const [board, setBoard] = useState<BoardRow[] | null>(null);
  const [group, setGroup] = useState<Group>("hitters");
  const [chosen, setChosen] = useState<number | null>(null);
  const [saving, setSaving] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    teamData.positionBoard().then(
      (b) => live && setBoard(b),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version]);

  const rows = (board ?? []).filter((r) => groupOf(r) === group);
  const shown = rows.find((r) => r.id === chosen) ?? rows[0] ?? null;
  const player = shown && roster?.players.find((p) => p.id === shown.id);

  const move = async (r: BoardRow, position: string) => {
    setSaving(position);
    setError(null);
    try {
      setBoard(await teamData.relistPlayer(r.id, position));
      showToast(moveToast(r, position));
      onChange();
    } catch (e) {
      setError(String(e));
    } finally {
      setSaving(null);
    }
  };

  const count = (g: Group) => (board ?? []).filter((r) => groupOf(r) === g).length;
  const pane =
    shown && player && roster ? (
      <PlayerDetail
        player={player}
        program={roster.program}
        showRatings={false}
        foot={
          shown.listed !== shown.original &&
          !shown.trained && (
            <Button
              busy={saving === shown.original}
              disabled={saving !== null}
              onClick={() => move(shown, shown.original)}
            >
              Back to {shown.original}
            </Button>
          )
        }
      >
        <Section label={shown.trained ? `Trained at ${shown.listed}` : "Move to"}>
          <div className="position-grid" role="group" aria-label="Position">
            {groupPositions(group).map((p) => {
              const ovr = ovrAt(shown, p);
              const dim = p !== shown.listed && ovr < ovrAt(shown, shown.listed) - 8;
              return (
                <button
                  key={p}
                  type="button"
                  aria-pressed={p === shown.listed}
                  disabled={p === shown.listed || shown.trained || saving !== null}
                  onClick={() => move(shown, p)}
                >
                  <b>{p}</b>
                  <span className={dim ? "num dim" : "num"}>{ovr}</span>
                  <small>{moveNote(shown, p)}</small>
                </button>
              );
            })}
          </div>
        </Section>
      </PlayerDetail>
    ) : (
      board && <EmptyPane title="No players" />
    );

  return (
    <FrameBody detail={pane}>
      <Page className="view-positions">
        <PageHeader eyebrow={eyebrow} title="Positions" actions={actions} />
        <div className="toolbar">
          <Segmented<Group>
            label="Roster group"
            value={group}
            onChange={(g) => {
              setGroup(g);
              setChosen(null);
            }}
            options={[
              { value: "hitters", label: "Hitters", count: count("hitters") },
              { value: "pitchers", label: "Pitchers", count: count("pitchers") },
            ]}
          />
          {board && <PositionStrip rows={rows} group={group} />}
        </div>
        <ErrorText error={error} />
        {board ? (
          <DataTable
            key={group}
            label={group === "hitters" ? "Hitters" : "Pitchers"}
            columns={columnsFor(group)}
            rows={rows}
            rowKey={(r) => r.id}
            selectedKey={shown?.id ?? null}
            onSelect={(r) => setChosen(r.id)}
            defaultSort={{ key: "pos", desc: false }}
            compact
          />
        ) : (
          <Skeleton />
        )}
      </Page>
    </FrameBody>
  );
}
