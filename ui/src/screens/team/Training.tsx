// The preseason Training screen: spend the staff's picks, one rating of one player each.
import { useEffect, useState, type ReactNode } from "react";
import type { Roster, RosterPlayer } from "../../api/replies/programs";
import { Meter } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { EmptyPane, FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { useToast } from "../../components/Toasts";
import { PlayerLink } from "../../links/links";
import { hitterRatings, isPitcher, pitcherRatings } from "../../naming/labels";
import { classRank, gradeScore, positionOrder, positionRatings } from "../../naming/playerTables";
import { DataTable, type Column } from "../../tables/DataTable";
import { PlayerDetail } from "../roster/PlayerDetail";
import { teamData, type TrainingReply } from "./team.data";
import {
  pickOf,
  picksLeft,
  signedGain,
  trainButtonLabel,
  trainToast,
  trainingNames,
} from "./trainingMath";
import "./team.css";

type Group = "hitters" | "pitchers";

function columns(training: TrainingReply | null): Column<RosterPlayer>[] {
  const picks = (p: RosterPlayer) => training?.picks.filter((x) => x.player_id === p.id) ?? [];
  return [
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
      sort: (p) => gradeScore(p.potential),
      render: (p) => <GradeBadge grade={p.potential} />,
    },
    {
      key: "trained",
      label: "Trained",
      sort: (p) => picks(p).length,
      render: (p) => (
        <span className="trained-tags">
          {picks(p).map((x) => (
            <span key={x.rating} className="tag tag-quiet">
              {x.rating} {signedGain(x.gain)}
            </span>
          ))}
        </span>
      ),
    },
  ];
}

export function Training({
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
  const [training, setTraining] = useState<TrainingReply | null>(null);
  const [group, setGroup] = useState<Group>("hitters");
  const [chosen, setChosen] = useState<number | null>(null);
  const [rating, setRating] = useState<number | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    teamData.training().then(
      (t) => live && setTraining(t),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version]);

  const players = (roster?.players ?? []).filter((p) => p.class !== "IN");
  const rows = players.filter((p) => isPitcher(p.position) === (group === "pitchers"));
  const shown = rows.find((p) => p.id === chosen) ?? rows[0] ?? null;
  const shownId = shown?.id ?? null;
  useEffect(() => setRating(null), [shownId]);

  const left = picksLeft(training);
  const names = shown ? trainingNames(shown.position) : [];
  const chosenName = rating === null ? null : (names[rating] ?? null);

  const train = async (p: RosterPlayer, index: number) => {
    setBusy(true);
    setError(null);
    try {
      const gain = await teamData.train(p.id, index);
      setRating(null);
      showToast(trainToast(names[index], gain, `${p.first_name} ${p.last_name}`));
      onChange();
      setTraining(await teamData.training());
    } catch (e) {
      setError(String(e));
    } finally {
      setBusy(false);
    }
  };

  const count = (g: Group) =>
    players.filter((p) => isPitcher(p.position) === (g === "pitchers")).length;
  const labels = shown && isPitcher(shown.position) ? pitcherRatings : hitterRatings;
  const pane =
    shown && roster ? (
      <PlayerDetail
        player={shown}
        program={roster.program}
        showRatings={false}
        foot={
          training && (
            <div className="train-foot">
              <span className="muted">
                {left} of {training.max} picks left
              </span>
              <Button
                variant="primary"
                size="lg"
                disabled={chosenName === null || left === 0}
                busy={busy}
                onClick={() => rating !== null && train(shown, rating)}
              >
                {trainButtonLabel(left, chosenName)}
              </Button>
              <ErrorText error={error} />
            </div>
          )
        }
      >
        <Section label="Train">
          <div className="train-grid" role="group" aria-label="Rating to train">
            {names.map((name, i) => {
              const pick = pickOf(training, shown.id, name);
              const counts = positionRatings(shown.position)?.includes(i) ?? true;
              return (
                <button
                  key={name}
                  type="button"
                  title={counts ? name : `${name} · doesn't count at ${shown.position}`}
                  aria-pressed={rating === i}
                  disabled={busy || pick !== null || left === 0}
                  onClick={() => setRating(rating === i ? null : i)}
                >
                  <b>{labels[i]?.label}</b>
                  {pick ? (
                    <span className="num">
                      ✓ {signedGain(pick.gain)} · {shown.ratings[i]}
                    </span>
                  ) : (
                    <Rating value={shown.ratings[i]} off={!counts} />
                  )}
                </button>
              );
            })}
          </div>
        </Section>
      </PlayerDetail>
    ) : (
      roster && <EmptyPane title="No players" />
    );

  return (
    <FrameBody detail={pane}>
      <Page className="view-training">
        <PageHeader eyebrow={eyebrow} title="Training" actions={actions} />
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
        </div>
        {training && (
          <Meter label="Training picks" value={training.used} max={training.max} ticks />
        )}
        {(!shown || !training) && <ErrorText error={error} />}
        {roster ? (
          <DataTable
            key={group}
            label={group === "hitters" ? "Hitters" : "Pitchers"}
            columns={columns(training)}
            rows={rows}
            rowKey={(p) => p.id}
            selectedKey={shown?.id ?? null}
            onSelect={(p) => setChosen(p.id)}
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
