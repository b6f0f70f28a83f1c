// The Settings dialog: display, play and files.
import { useEffect, useState, type ReactNode } from "react";
import type { Settings } from "../../api";
import { Button } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { Modal } from "../../components/Modal";
import { ScaleControl } from "../../components/ScaleControl";
import { Segmented, Toggle } from "../../components/inputs";
import { ErrorText } from "../../components/states";
import { hintsEnabled, setHintsEnabled } from "../../prefs/hints";
import { setReducedMotion } from "../../prefs/motion";
import { setNavigationPosition, useNavigationPosition } from "../../prefs/navigationPosition";
import { readStored, writeStored } from "../../prefs/storage";
import { settingsData } from "./settings.data";

const speeds = ["normal", "fast", "instant"] as const;
type Speed = (typeof speeds)[number];
const readSpeed = (): Speed => {
  const s = readStored("gameday.speed");
  return (speeds as readonly string[]).includes(s ?? "") ? (s as Speed) : "normal";
};

function Row({ label, sub, children }: { label: string; sub: string; children: ReactNode }) {
  return (
    <div className="settings-row">
      <div>
        <div className="settings-label">{label}</div>
        <div className="faint settings-sub">{sub}</div>
      </div>
      {children}
    </div>
  );
}

export function SettingsDialog({ onClose }: { onClose: () => void }) {
  const [settings, setSettings] = useState<Settings | null>(null);
  const [version, setVersion] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [hints, setHints] = useState(hintsEnabled);
  const [speed, setSpeed] = useState(readSpeed);
  const position = useNavigationPosition();

  useEffect(() => {
    settingsData.getSettings().then(setSettings, (e: unknown) => setError(String(e)));
    settingsData.appInfo().then(
      (info) => setVersion(info.version),
      () => {},
    );
  }, []);

  const change = (next: Settings) => {
    setSettings(next);
    setError(null);
    settingsData.setSettings(next).then(
      (saved) => setReducedMotion(saved.reduce_motion),
      (e: unknown) => setError(String(e)),
    );
  };

  return (
    <Modal label="Settings" onClose={onClose} className="settings">
      <h2 className="title">Settings</h2>
      <section className="settings-group">
        <span className="eyebrow">Display</span>
        <Row label="Navigation position" sub="Where the main navigation sits">
          <Segmented
            size="sm"
            label="Navigation position"
            value={position}
            onChange={setNavigationPosition}
            options={[
              { value: "left", label: "Left" },
              { value: "top", label: "Top" },
            ]}
          />
        </Row>
        <Row label="Fullscreen" sub="F11">
          <Toggle
            checked={settings?.fullscreen ?? false}
            onChange={(on) => settings && change({ ...settings, fullscreen: on })}
          >
            {settings?.fullscreen ? "On" : "Off"}
          </Toggle>
        </Row>
        <Row label="UI scale" sub="Ctrl + = / − / 0">
          <ScaleControl />
        </Row>
        <Row
          label="Reduce motion"
          sub={settings?.reduce_motion ? "Animations skip to the end" : "Follows your system"}
        >
          <Toggle
            checked={settings?.reduce_motion ?? false}
            onChange={(on) => settings && change({ ...settings, reduce_motion: on })}
          >
            {settings?.reduce_motion ? "On" : "Off"}
          </Toggle>
        </Row>
      </section>
      <section className="settings-group">
        <span className="eyebrow">Play</span>
        <Row label="Game Day speed" sub="How plays are staged">
          <Segmented<Speed>
            size="sm"
            label="Game Day speed"
            value={speed}
            onChange={(s) => {
              setSpeed(s);
              writeStored("gameday.speed", s);
            }}
            options={[
              { value: "normal", label: "Normal" },
              { value: "fast", label: "Fast" },
              { value: "instant", label: "Instant" },
            ]}
          />
        </Row>
        <Row label="Hints" sub="A note the first time a phase opens">
          <Toggle
            checked={hints}
            onChange={(on) => {
              setHintsEnabled(on);
              setHints(on);
            }}
          >
            {hints ? "On" : "Off"}
          </Toggle>
        </Row>
      </section>
      <section className="settings-group">
        <span className="eyebrow">Files</span>
        <div className="settings-files">
          {(
            [
              ["saves", "history", "Open Saves Folder"],
              ["logs", "news", "Open Logs Folder"],
            ] as const
          ).map(([kind, icon, label]) => (
            <Button
              key={kind}
              size="sm"
              onClick={() =>
                settingsData.openFolder(kind).catch((e: unknown) => setError(String(e)))
              }
            >
              <Icon name={icon} /> {label}
            </Button>
          ))}
        </div>
      </section>
      <ErrorText error={error} />
      <p className="faint settings-foot">Corvane: College Rizadode {version}</p>
    </Modal>
  );
}
