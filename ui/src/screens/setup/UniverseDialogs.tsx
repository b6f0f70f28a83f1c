// The Save as Universe, Import universe and Build a universe dialogs.
import { useRef, useState, type ReactNode } from "react";
import { Button } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { Modal } from "../../components/Modal";
import { Field } from "../../components/inputs";
import { ErrorText } from "../../components/states";
import { universeNameProblem } from "../../format/typedText";
import { copyText } from "../crash/crash.data";
import { useSubmit } from "../useSubmit";
import { aiHelperPrompt } from "./aiHelperPrompt";
import { fileText } from "./fileText";
import { setupData, type AddedUniverse, type UniverseDetail } from "./LeagueSetup.data";
import { maxAbbrevLength, minConferenceSize } from "./universeMath";

/** A dialog's form foot: Cancel, and the submit button that runs only when allowed. */
export function FormActions({
  label,
  onCancel,
  busy,
  disabled,
}: {
  label: string;
  onCancel: () => void;
  busy?: boolean;
  disabled?: boolean;
}) {
  return (
    <div className="dialog-actions">
      <Button variant="quiet" onClick={onCancel}>
        Cancel
      </Button>
      <Button type="submit" variant="primary" busy={busy} disabled={disabled}>
        {label}
      </Button>
    </div>
  );
}

/** A form that submits only when ready, never reloading the page. */
export function DialogForm({
  ready,
  onSubmit,
  children,
}: {
  ready: boolean;
  onSubmit: () => void;
  children: ReactNode;
}) {
  return (
    <form
      onSubmit={(e) => {
        e.preventDefault();
        if (ready) onSubmit();
      }}
    >
      {children}
    </form>
  );
}

export function SaveUniverseDialog({
  universe,
  startName,
  replaces,
  onSaved,
  onClose,
}: {
  universe: (name: string) => UniverseDetail;
  startName: string;
  /** The library universe being mended: saved under its own name, the mended one takes its place. */
  replaces: string | null;
  onSaved: (row: AddedUniverse) => void;
  onClose: () => void;
}) {
  const [name, setName] = useState(startName);
  const { busy, error, submit } = useSubmit();
  const save = () => submit(() => setupData.saveUniverse(universe(name.trim()), replaces), onSaved);
  const nameProblem = universeNameProblem(name);
  const ready = name.trim() !== "" && nameProblem === null;
  return (
    <Modal label="Save universe" onClose={onClose}>
      <DialogForm ready={ready} onSubmit={save}>
        <h2 className="title">Save as Universe</h2>
        <Field label="Name">
          <input
            className="input"
            autoFocus
            value={name}
            onChange={(e) => setName(e.target.value)}
          />
        </Field>
        <ErrorText error={nameProblem ?? error} />
        <FormActions label="Save" onCancel={onClose} busy={busy} disabled={!ready} />
      </DialogForm>
    </Modal>
  );
}

export function ImportUniverseDialog({
  onImported,
  onClose,
}: {
  onImported: (row: AddedUniverse) => void;
  onClose: () => void;
}) {
  const [name, setName] = useState("");
  const [files, setFiles] = useState<{ name: string; text: string }[]>([]);
  const { busy, error, setError, submit: run } = useSubmit();
  const picker = useRef<HTMLInputElement>(null);
  const pick = (list: FileList | null) => {
    setError(null);
    Promise.all(
      Array.from(list ?? []).map((f) => fileText(f).then((text) => ({ name: f.name, text }))),
    ).then(setFiles, (e: unknown) => setError(String(e)));
  };
  const ready = name.trim() !== "" && files.length > 0;
  const submit = () => run(() => setupData.importUniverse(name.trim(), files), onImported);
  return (
    <Modal label="Import universe" onClose={onClose}>
      <DialogForm ready={ready} onSubmit={submit}>
        <h2 className="title">Import Universe</h2>
        <Field label="Name">
          <input
            className="input"
            autoFocus
            value={name}
            onChange={(e) => setName(e.target.value)}
          />
        </Field>
        <span className="eyebrow">Files</span>
        <input
          ref={picker}
          type="file"
          hidden
          multiple
          accept=".csv,.json,text/csv,application/json"
          onChange={(e) => pick(e.target.files)}
        />
        <div>
          <Button size="sm" onClick={() => picker.current?.click()}>
            Choose Universe Files
          </Button>
        </div>
        {files.length > 0 && (
          <ul className="picked-files">
            {files.map((f) => (
              <li key={f.name}>{f.name}</li>
            ))}
          </ul>
        )}
        <p className="help muted">
          <code>programs.csv</code>: conference, school, nickname, city, state, lat, lon; optional
          prestige, primary, secondary.
          <br />
          <code>conferences.csv</code> (optional): abbrev, name.
          <br />
          <code>universe.json</code> (optional): postseason and award names. Omitted names use
          generic defaults.
        </p>
        <ErrorText error={error} />
        <FormActions label="Import" onCancel={onClose} busy={busy} disabled={!ready} />
      </DialogForm>
    </Modal>
  );
}

const columnHelp: ReadonlyArray<readonly [string, string]> = [
  ["conference", "Conference abbreviation from conferences.csv"],
  ["school", "Unique"],
  ["nickname", "Team name"],
  ["city, state", "Campus town"],
  ["lat, lon", "Campus location in degrees. Drives travel and recruiting"],
  ["prestige", "0–99. Optional, default 40"],
  ["primary, secondary", "Colors as #rrggbb. Optional"],
];

function Step({
  n,
  lead,
  children,
  action,
}: {
  n: number;
  lead: string;
  children: ReactNode;
  action?: ReactNode;
}) {
  return (
    <li className="guide-step">
      <span className="guide-n num">{n}</span>
      <div>
        <strong>{lead}</strong>
        <p>{children}</p>
        {action}
      </div>
    </li>
  );
}

export function BuildUniverseDialog({
  onSample,
  onImport,
  onClose,
}: {
  onSample: (row: AddedUniverse) => void;
  onImport: () => void;
  onClose: () => void;
}) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [copied, setCopied] = useState(false);
  const addSample = () => {
    setBusy(true);
    setError(null);
    setupData
      .addSampleUniverse()
      .then((row) => {
        onSample(row);
        return setupData.showUniverseFiles(row.id);
      })
      .catch((e: unknown) => setError(String(e)))
      .finally(() => setBusy(false));
  };
  const copy = () =>
    copyText(aiHelperPrompt).then((ok) =>
      ok ? setCopied(true) : setError("the clipboard is not available"),
    );
  return (
    <Modal label="Build a universe" onClose={onClose} className="build-guide">
      <span className="eyebrow">Universe</span>
      <h2 className="title">Build Your Own</h2>
      <ol className="guide-steps">
        <Step
          n={1}
          lead="Start from the sample."
          action={
            <Button size="sm" busy={busy} onClick={addSample}>
              Add Sample League
            </Button>
          }
        >
          Sample League: 24 schools in 3 conferences. It goes in your library and its folder opens.
        </Step>
        <Step n={2} lead="Make it yours.">
          Open <code>programs.csv</code> in Excel, Google Sheets, or Numbers. One row per school;
          keep the header row. Rename conferences in <code>conferences.csv</code>, the postseason
          and awards in <code>universe.json</code>. Save as CSV UTF-8.
        </Step>
        <Step
          n={3}
          lead="Load it."
          action={
            <Button size="sm" onClick={onImport}>
              <Icon name="forward" /> Import
            </Button>
          }
        >
          Changes in the sample&apos;s folder load when you return to this screen. Files saved
          anywhere else: Import and pick all three.
        </Step>
      </ol>
      <ErrorText error={error} />
      <section className="guide-section">
        <span className="eyebrow">programs.csv</span>
        <dl className="kv">
          {columnHelp.map(([c, help]) => (
            <div key={c} style={{ display: "contents" }}>
              <dt>
                <code>{c}</code>
              </dt>
              <dd>{help}</dd>
            </div>
          ))}
        </dl>
      </section>
      <section className="guide-section">
        <span className="eyebrow">Rules</span>
        <ul>
          <li>8 to 512 schools, each with a unique name.</li>
          <li>At least {minConferenceSize} schools per conference. 8 to 14 plays best.</li>
          <li>Conference abbreviations up to {maxAbbrevLength} characters.</li>
          <li>US locations. Recruits come from US hometowns.</li>
          <li>
            A universe that won&apos;t load shows its first problem in the list, with the file and
            line.
          </li>
        </ul>
      </section>
      <div>
        <Button size="sm" variant="quiet" onClick={copy}>
          <Icon name={copied ? "check" : "news"} /> {copied ? "Copied" : "Copy AI Helper Prompt"}
        </Button>
      </div>
    </Modal>
  );
}
