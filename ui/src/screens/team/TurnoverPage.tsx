// Roster turnover: the departing seniors with their legacy at the school, and the returning
// players, any of whom may be cut to open a roster slot.
import { useEffect, useState, type ReactNode } from "react";
import type { Roster, RosterPlayer } from "../../api/replies/programs";
import { StatTile, Tiles } from "../../charts/tiles";
import { ConfirmButton } from "../../components/Button";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { useToast } from "../../components/Toasts";
import { PlayerLink } from "../../links/links";
import { isPitcher } from "../../naming/labels";
import { classRank, positionOrder } from "../../naming/playerTables";
import { DataTable, type Column } from "../../tables/DataTable";
import { PlayerDetail } from "../roster/PlayerDetail";
import { CareerSummary } from "./CareerSummary";
import { teamData } from "./team.data";
import {
  legacyMarks,
  legacySort,
  openSlots,
  releaseToast,
  turnoverRows,
  type LegacyMark,
  type TurnoverForm,
} from "./turnoverMath";
import "./team.css";
import { Place } from "../../components/NameParts";

export function LegacyCell({ mark }: { mark: LegacyMark | undefined }) {
  if (!mark) return <span className="faint">—</span>;
  return (
    <span className="legacy-cell">
      <span className="legacy-bar">
        <span style={{ width: `${Math.min(100, Math.max(0, mark.score))}%` }} />
      </span>
      <span className="num">{mark.score}</span>
      <span className="faint num" title="All-time rank at this school">
        #{mark.rank}
      </span>
    </span>
  );
}

function columns(marks: Map<number, LegacyMark> | null): Column<RosterPlayer>[] {
  const list: Column<RosterPlayer>[] = [
    {
      key: "pos",
      label: "Pos",
      width: 48,
      sort: (p) => positionOrder.indexOf(p.position),
      render: (p) => <PosTag position={p.position} quiet />,
    },
    {
      key: "name",
      label: "Name",
      sort: (p) => p.last_name,
      render: (p) => (
        <b>
          <PlayerLink id={p.id}>{`${p.first_name} ${p.last_name}`}</PlayerLink>
          <span className="hometown-line">
            <Place city={p.hometown} state={p.home_state} />
          </span>
        </b>
      ),
    },
    {
      key: "yr",
      label: "Yr",
      sort: (p) => classRank(p.class),
      render: (p) => <span className="muted">{p.class}</span>,
    },
    {
      key: "ovr",
      label: "OVR",
      align: "center",
      sort: (p) => p.ovr,
      render: (p) => <Rating value={p.ovr} />,
    },
    {
      key: "pot",
      label: "Pot",
      title: "Potential",
      align: "center",
      render: (p) => <GradeBadge grade={p.potential} />,
    },
  ];
  if (marks)
    list.push({
      key: "legacy",
      label: "Legacy",
      title:
        "Mount Rushmore score: 60% WAR, 30% awards, 10% team success, against the school's best",
      width: 150,
      sort: (p) => legacySort(marks.get(p.id)),
      render: (p) => <LegacyCell mark={marks.get(p.id)} />,
    });
  return list;
}

export function TurnoverPage({
  roster,
  form,
  eyebrow,
  actions,
  onChange,
  onBusy,
}: {
  roster: Roster | null;
  form: TurnoverForm;
  eyebrow: ReactNode;
  actions: ReactNode;
  onChange: () => Promise<void> | void;
  onBusy: (busy: boolean) => void;
}) {
  const showToast = useToast();
  const [chosen, setChosen] = useState<number | null>(null);
  const [marks, setMarks] = useState<Map<number, LegacyMark> | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    setError(null);
    setChosen(null);
  }, [form]);

  useEffect(() => {
    if (form !== "leaving" || !roster) return;
    let live = true;
    teamData.rushmoreCandidates().then(
      (list) => live && setMarks(legacyMarks(list)),
      () => live && setMarks(null),
    );
    return () => {
      live = false;
    };
  }, [form, roster]);

  const players = roster?.players ?? [];
  const rows = turnoverRows(players, form);
  const shown = rows.find((p) => p.id === chosen) ?? rows[0] ?? null;
  const departing = turnoverRows(players, "leaving").length;
  const returning = players.length - departing;

  const cut = async (p: RosterPlayer) => {
    setBusy(true);
    onBusy(true);
    setError(null);
    try {
      await teamData.releasePlayer(p.id);
      showToast(releaseToast(p));
      setChosen(null);
      await onChange();
    } catch (e) {
      setError(String(e));
    } finally {
      setBusy(false);
      onBusy(false);
    }
  };

  const leaving = form === "leaving";
  const pane =
    shown && roster ? (
      <PlayerDetail
        player={shown}
        program={roster.program}
        status={leaving ? "Graduating" : undefined}
        foot={
          !leaving && (
            <ConfirmButton
              key={shown.id}
              confirm={`Cut ${shown.first_name} ${shown.last_name}`}
              confirmVariant="danger"
              busy={busy}
              disabled={busy}
              onConfirm={() => cut(shown)}
            >
              Cut Player
            </ConfirmButton>
          )
        }
      >
        {leaving && <CareerSummary playerId={shown.id} pitcher={isPitcher(shown.position)} />}
        <ErrorText error={error} />
      </PlayerDetail>
    ) : (
      roster && <EmptyPane title={leaving ? "No departing players" : "No returning players"} />
    );

  return (
    <FrameBody detail={pane}>
      <Page className={leaving ? "view-departing" : "view-cuts"}>
        <PageHeader
          eyebrow={eyebrow}
          title={leaving ? "Departing Players" : "Cut Players"}
          actions={actions}
        />
        {roster ? (
          <>
            <Tiles columns={3}>
              <StatTile label="Departing" value={departing} numeric />
              <StatTile label="Returning" value={returning} numeric />
              <StatTile
                label="Open Slots"
                value={openSlots(roster.roster_limit, returning)}
                numeric
              />
            </Tiles>
            <p className="muted">
              {leaving
                ? "These seniors are graduating. Next, review your returning players before recruiting."
                : "Cuts are optional and permanent. Each cut opens another roster slot for recruiting."}
            </p>
            <DataTable
              key={form}
              label={leaving ? "Departing players" : "Returning players"}
              columns={columns(leaving ? marks : null)}
              rows={rows}
              rowKey={(p) => p.id}
              selectedKey={shown?.id ?? null}
              onSelect={(p) => {
                setChosen(p.id);
                setError(null);
              }}
              defaultSort={{ key: "pos", desc: false }}
              compact
            />
          </>
        ) : (
          <Skeleton />
        )}
      </Page>
    </FrameBody>
  );
}
