// The Main Menu: continue, new game, load, delete, and the way to settings and out.
import { useEffect, useState } from "react";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { Icon } from "../../components/Icon";
import { Modal } from "../../components/Modal";
import { ScaleControl } from "../../components/ScaleControl";
import { ErrorText, Skeleton } from "../../components/states";
import { LoadRetry } from "../../components/useLoad";
import { KeyValueList } from "../../components/frame";
import { phaseLabel } from "../../naming/labels";
import { LeagueSetup } from "../setup/LeagueSetup";
import type { SaveState } from "../shell/GameShell.data";
import { AchievementsDialog } from "./AchievementsDialog";
import { Ballpark } from "./Ballpark";
import { CrashNotice } from "./CrashNotice";
import { menuData, type Pennant, type SaveSummary } from "./MainMenu.data";
import { lastPlayedText, newestFirst } from "./menuMath";
import { PennantWall } from "./PennantWall";
import { SettingsDialog } from "./SettingsDialog";
import { useLoad } from "../useLoad";
import { isolated } from "../../format/textDirection";

const longDate = (seconds: number) =>
  new Date(seconds * 1000).toLocaleString(undefined, { dateStyle: "long", timeStyle: "short" });

function DeleteDialog({
  save,
  busy,
  error,
  onCancel,
  onDelete,
}: {
  save: SaveSummary;
  busy: boolean;
  error: string | null;
  onCancel: () => void;
  onDelete: () => void;
}) {
  return (
    <Modal label="Delete save" onClose={() => !busy && onCancel()} className="confirm-dialog">
      <h2 className="title">Delete “{save.name}”?</h2>
      <p>This will permanently delete this save and all its progress. This cannot be undone.</p>
      <ErrorText error={error} />
      <div className="dialog-actions">
        <Button variant="quiet" disabled={busy} onClick={onCancel}>
          Cancel
        </Button>
        <Button variant="danger" busy={busy} onClick={onDelete}>
          Delete save
        </Button>
      </div>
    </Modal>
  );
}

export function MainMenu({ onOpen }: { onOpen: (state: SaveState) => void }) {
  const [saves, setSaves] = useState<SaveSummary[] | null>(null);
  // A deleted save takes its pennants with it: the wall is read again, the old one kept meanwhile.
  const [pennantsRead, setPennantsRead] = useState(0);
  const pennants = useLoad<Pennant[]>(menuData.careerPennants, String(pennantsRead));
  const loadPennants = () => setPennantsRead((n) => n + 1);
  const [selected, setSelected] = useState<string | null>(null);
  const [opening, setOpening] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<SaveSummary | null>(null);
  const [deleteBusy, setDeleteBusy] = useState(false);
  const [deleteError, setDeleteError] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [setup, setSetup] = useState(false);
  const [dialog, setDialog] = useState<"settings" | "achievements" | null>(null);

  useEffect(() => {
    menuData.listSaves().then(
      (list) => setSaves(newestFirst(list)),
      (e: unknown) => setError(String(e)),
    );
  }, []);

  if (setup) return <LeagueSetup onBack={() => setSetup(false)} onCreated={onOpen} />;

  const locked = opening !== null || deleteBusy;
  const open = (id: string) => {
    setOpening(id);
    setError(null);
    menuData.openSave(id).then(onOpen, (e: unknown) => {
      setError(String(e));
      setOpening(null);
    });
  };
  const remove = (save: SaveSummary) => {
    setDeleteBusy(true);
    setDeleteError(null);
    menuData.deleteSave(save.id).then(
      () => {
        setSaves((list) => (list ?? []).filter((s) => s.id !== save.id));
        if (selected === save.id) setSelected(null);
        setDeleting(null);
        setDeleteBusy(false);
        loadPennants();
      },
      (e: unknown) => {
        setDeleteError(String(e));
        setError(String(e));
        setDeleteBusy(false);
      },
    );
  };

  const newest = saves?.[0];
  const chosen = saves?.find((s) => s.id === selected);
  const when = (s: SaveSummary) => `${s.year} · ${phaseLabel(s.phase)}`;

  return (
    <div className="main-menu">
      <Ballpark />
      {pennants.data && !pennants.error && <PennantWall pennants={pennants.data} />}
      <div className="menu-panel">
        <div className="menu-body scroll-cue">
          <div className="wordmark">
            <span className="eyebrow">College Rizadode</span>
            <h1 className="display">
              Cor<span>vane</span>
            </h1>
          </div>
          <CrashNotice />
          {saves === null && !error ? (
            <Skeleton rows={3} />
          ) : (
            <>
              {newest && (
                <section className="menu-section">
                  <span className="eyebrow">Continue</span>
                  <div className="menu-continue">
                    <div>
                      <strong>
                        <bdi>{newest.name}</bdi>
                      </strong>
                      <div className="muted">
                        {when(newest)} · {lastPlayedText(newest.last_played)}
                      </div>
                    </div>
                    <Button
                      variant="primary"
                      size="lg"
                      busy={opening === newest.id}
                      disabled={locked}
                      onClick={() => open(newest.id)}
                    >
                      {opening !== newest.id && <Icon name="play" />}
                      Continue
                    </Button>
                  </div>
                </section>
              )}
              <section className="menu-section">
                <span className="eyebrow">New game</span>
                <Button
                  variant={newest ? "default" : "primary"}
                  size="lg"
                  disabled={locked}
                  onClick={() => setSetup(true)}
                >
                  <Icon name="build" /> New Game
                </Button>
              </section>
              {saves && saves.length > 0 && (
                <section className="menu-section">
                  <span className="eyebrow">Load {saves.length}</span>
                  <div className="save-list">
                    {saves.map((s) => (
                      <button
                        key={s.id}
                        type="button"
                        className="save-row"
                        aria-pressed={s.id === selected}
                        disabled={locked}
                        onClick={() => {
                          setSelected(s.id);
                          setError(null);
                        }}
                      >
                        <span className="save-row-text">
                          <CutText as="strong" text={s.name} />
                          <span className="muted">{when(s)}</span>
                        </span>
                        <span className="faint">{lastPlayedText(s.last_played)}</span>
                        <Icon name="right" />
                      </button>
                    ))}
                  </div>
                </section>
              )}
              {chosen && (
                <section className="menu-section save-preview">
                  <span className="eyebrow">Save preview</span>
                  <strong className="title" dir="auto">
                    {chosen.name}
                  </strong>
                  <KeyValueList
                    pairs={[
                      [
                        "School",
                        chosen.school
                          ? `${isolated(chosen.school)} ${chosen.nickname ? isolated(chosen.nickname) : ""}`.trim()
                          : "Not chosen yet",
                      ],
                      ...(chosen.conference ? [["Conference", chosen.conference] as const] : []),
                      ...(chosen.universe ? [["Universe", chosen.universe] as const] : []),
                      ["Season", chosen.year],
                      ["Current phase", phaseLabel(chosen.phase)],
                      ["Last played", longDate(chosen.last_played)],
                    ]}
                  />
                  <div className="dialog-actions">
                    <Button
                      variant="primary"
                      busy={opening === chosen.id}
                      disabled={locked}
                      onClick={() => open(chosen.id)}
                    >
                      Load game
                    </Button>
                    <Button
                      variant="quiet"
                      disabled={locked}
                      onClick={() => {
                        setDeleteError(null);
                        setDeleting(chosen);
                      }}
                    >
                      <Icon name="trash" /> Delete save
                    </Button>
                  </div>
                </section>
              )}
            </>
          )}
          {pennants.error && (
            <LoadRetry
              error={`The pennant wall could not be read: ${pennants.error}`}
              retry={loadPennants}
            />
          )}
          <ErrorText error={error} />
        </div>
        <footer className="menu-foot">
          <span className="eyebrow">UI scale</span>
          <ScaleControl />
          <span className="menu-foot-buttons">
            <Button size="sm" variant="quiet" onClick={() => setDialog("achievements")}>
              <Icon name="medal" /> Achievements
            </Button>
            <Button size="sm" variant="quiet" onClick={() => setDialog("settings")}>
              <Icon name="settings" /> Settings
            </Button>
            <Button
              size="sm"
              variant="quiet"
              onClick={() => menuData.quitApp().catch((e: unknown) => setError(String(e)))}
            >
              <Icon name="exit" /> Quit
            </Button>
          </span>
        </footer>
      </div>
      {deleting && (
        <DeleteDialog
          save={deleting}
          busy={deleteBusy}
          error={deleteError}
          onCancel={() => setDeleting(null)}
          onDelete={() => remove(deleting)}
        />
      )}
      {dialog === "settings" && <SettingsDialog onClose={() => setDialog(null)} />}
      {dialog === "achievements" && <AchievementsDialog onClose={() => setDialog(null)} />}
    </div>
  );
}
