// The Lineup screen: batting order, depth chart and pitching staff edited on a local copy of
// the saved card and saved whole.
import { useEffect, useState, type ReactNode } from "react";
import { Button } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { useToast } from "../../components/Toasts";
import { lineupData, type LineupCard, type LineupView, type Depth } from "./lineup.data";
import type { LineupEdit, LineupPick } from "./lineupEdit";
import { isDirty } from "./lineupMath";
import { HittingPane, HittingTab } from "./LineupHitting";
import { DepthPane, DepthTab } from "./LineupDepth";
import { PitchingPane, PitchingTab } from "./LineupPitching";
import "./team.css";
import "./lineup.css";

export type LineupTab = "hitting" | "depth" | "pitching";

const firstPick: Record<LineupTab, LineupPick> = {
  hitting: { kind: "bat", slot: 0 },
  depth: { kind: "depth", pos: "C" },
  pitching: { kind: "start", turn: 0 },
};

const cpuBuild: Record<LineupTab, { label: string; title: string }> = {
  hitting: {
    label: "CPU Build Batting Order",
    title: "Staff sets the batting order, positions, and depth chart",
  },
  depth: {
    label: "CPU Build Depth Chart",
    title: "Staff sets the backups and rest lines for this lineup",
  },
  pitching: { label: "CPU Build Pitching Staff", title: "Staff sets the rotation and late relief" },
};

export function Lineup({
  eyebrow,
  actions,
  version,
  initialTab = "hitting",
  onSaved,
}: {
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  initialTab?: LineupTab;
  /** The saved card is now the player's own. */
  onSaved?: () => void;
}) {
  const showToast = useToast();
  const [view, setView] = useState<LineupView | null>(null);
  const [card, setCard] = useState<LineupCard | null>(null);
  const [tab, setTab] = useState<LineupTab>(initialTab);
  const [pick, setPick] = useState<LineupPick>(firstPick[initialTab]);
  const [staffDepth, setStaffDepth] = useState<Depth[] | null>(null);
  const [busy, setBusy] = useState<"save" | "cpu" | null>(null);
  const [error, setError] = useState<string | null>(null);

  const take = (v: LineupView) => {
    setView(v);
    setCard(v.card);
  };

  useEffect(() => {
    let live = true;
    lineupData.lineup().then(
      (v) => live && take(v),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version]);

  const orderKey = card ? JSON.stringify(card.order) : "";
  useEffect(() => {
    if (tab !== "depth" || !card) return;
    let live = true;
    lineupData.autoDepth(card.order).then(
      (d) => live && setStaffDepth(d),
      () => live && setStaffDepth(null),
    );
    return () => {
      live = false;
    };
    // The staff depth answers the order only.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tab, orderKey]);

  const run = async (kind: "save" | "cpu", step: () => Promise<void>) => {
    setBusy(kind);
    setError(null);
    try {
      await step();
    } catch (e) {
      setError(String(e));
    } finally {
      setBusy(null);
    }
  };

  const build = () =>
    run("cpu", async () => {
      if (!card) return;
      if (tab === "depth") {
        const depth = await lineupData.autoDepth(card.order);
        setStaffDepth(depth);
        setCard({ ...card, depth });
        return;
      }
      const auto = (await lineupData.lineup()).auto;
      setCard(
        tab === "hitting"
          ? { ...card, order: auto.order, depth: auto.depth }
          : { ...card, rotation: auto.rotation, closer: auto.closer, setup: auto.setup },
      );
    });

  const save = () =>
    run("save", async () => {
      if (!card) return;
      take(await lineupData.saveLineup(card));
      showToast({ title: "Lineup saved", tone: "good" });
      onSaved?.();
    });

  const header = <PageHeader eyebrow={eyebrow} title="Lineup" actions={actions} />;

  if (!view || !card)
    return (
      <FrameBody>
        <Page className="view-lineup">
          {header}
          <ErrorText error={error} />
          <Skeleton />
        </Page>
      </FrameBody>
    );

  const dirty = isDirty(card, view.card);
  const edit: LineupEdit = { view, card, dirty, staffDepth, pick, setPick, apply: setCard };
  const pane =
    tab === "hitting" ? (
      <HittingPane edit={edit} />
    ) : tab === "depth" ? (
      <DepthPane edit={edit} />
    ) : (
      <PitchingPane edit={edit} />
    );

  return (
    <FrameBody detail={pane}>
      <Page className="view-lineup">
        {header}
        <div className="lineup-bar">
          <Segmented<LineupTab>
            label="Lineup card"
            value={tab}
            onChange={(t) => {
              setTab(t);
              setPick(firstPick[t]);
            }}
            options={[
              { value: "hitting", label: "Batting Order" },
              { value: "depth", label: "Depth Chart" },
              { value: "pitching", label: "Pitching Staff" },
            ]}
          />
          <span className={dirty ? "lineup-state dirty" : "lineup-state"}>
            {dirty ? "Unsaved changes" : view.custom ? "Your lineup" : "Staff lineup"}
          </span>
          <ErrorText error={error} />
          <span className="lineup-bar-actions">
            <Button
              size="sm"
              title={cpuBuild[tab].title}
              disabled={busy !== null}
              busy={busy === "cpu"}
              onClick={build}
            >
              <Icon name="lineup" /> {cpuBuild[tab].label}
            </Button>
            {dirty && (
              <Button size="sm" variant="quiet" onClick={() => setCard(view.card)}>
                <Icon name="undo" /> Undo
              </Button>
            )}
            <Button
              size="sm"
              variant="primary"
              disabled={!dirty || busy !== null}
              busy={busy === "save"}
              onClick={save}
            >
              Save Lineup
            </Button>
          </span>
        </div>
        {tab === "hitting" ? (
          <HittingTab edit={edit} />
        ) : tab === "depth" ? (
          <DepthTab edit={edit} />
        ) : (
          <PitchingTab edit={edit} />
        )}
      </Page>
    </FrameBody>
  );
}
