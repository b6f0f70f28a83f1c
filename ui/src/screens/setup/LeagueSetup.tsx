// League Setup: pick a universe, set the league rules, realign or edit it, and start a save.
import { isolated } from "../../format/textDirection";
import { useCallback, useEffect, useRef, useState } from "react";
import { defaultRules, type Rules } from "../../api";
import { Button, ConfirmButton } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { ToastHost, useToast } from "../../components/Toasts";
import {
  DetailPane,
  Frame,
  FrameBody,
  KeyValueList,
  Page,
  PageHeader,
} from "../../components/frame";
import { Field, Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { setNaming } from "../../naming/naming";
import { useNavigationPosition } from "../../prefs/navigationPosition";
import { DataTable, type Column } from "../../tables/DataTable";
import type { SaveState } from "../shell/GameShell.data";
import { useSubmit } from "../useSubmit";
import { ConferenceEditor } from "./ConferenceEditor";
import {
  setupData,
  type AddedUniverse,
  type UniverseDetail,
  type UniverseProgram,
  type UniverseSummary,
} from "./LeagueSetup.data";
import { saveNameProblem } from "../../format/typedText";
import { ProblemList, ProgramEditor } from "./ProgramEditor";
import { RulesForm } from "./RulesForm";
import { conferenceFieldProblem, listedProblems, openProblems, problemsByMember } from "./mendMath";
import { fieldForUniverse, seasonLength } from "./rulesMath";
import { BuildUniverseDialog, ImportUniverseDialog, SaveUniverseDialog } from "./UniverseDialogs";
import {
  assembleUniverse,
  changeKind,
  conferenceProblems,
  conferenceTextProblems,
  sameProgram,
  tieredLists,
  universeRowFacts,
  workingLists,
  type ConferenceEntry,
  type MemberEntry,
} from "./universeMath";

const tabs = [
  { value: "universe", label: "Universe" },
  { value: "rules", label: "Rules" },
  { value: "conferences", label: "Conferences" },
] as const;
type Tab = (typeof tabs)[number]["value"];

type Dialog =
  | { kind: "import" }
  | { kind: "build" }
  | { kind: "save" }
  | { kind: "program"; key: string }
  | null;

// The columns of the universe table, each row as listed or, for the loaded one, as it reads.
const universeColumns = (
  loaded: { id: string; detail: UniverseDetail } | null,
): Column<UniverseSummary>[] => [
  {
    key: "name",
    label: "Universe",
    sort: (u) => u.name,
    render: (u) => {
      const facts = universeRowFacts(u, loaded);
      return (
        <span className="universe-cell">
          <strong>
            <bdi>{u.name}</bdi>
          </strong>
          <span className={facts.bad ? "bad" : "muted"}>{facts.note}</span>
        </span>
      );
    },
  },
  {
    key: "programs",
    label: "Schools",
    align: "right",
    sort: (u) => u.programs,
    render: (u) => universeRowFacts(u, loaded).programs ?? "—",
  },
  {
    key: "conferences",
    label: "Conferences",
    align: "right",
    sort: (u) => u.conferences,
    render: (u) => universeRowFacts(u, loaded).conferences ?? "—",
  },
];

function Setup({
  onBack,
  onCreated,
}: {
  onBack: () => void;
  onCreated: (state: SaveState) => void;
}) {
  const showToast = useToast();
  const navigation = useNavigationPosition();
  const [summaries, setSummaries] = useState<UniverseSummary[] | null>(null);
  const [listVersion, setListVersion] = useState(0);
  const [selectedId, setSelectedId] = useState("builtin");
  const [detail, setDetail] = useState<UniverseDetail | null>(null);
  // The universe whose detail was refused: its files can't be read, as its listed error says.
  const [refusedId, setRefusedId] = useState<string | null>(null);
  const [conferences, setConferences] = useState<ConferenceEntry[]>([]);
  const [members, setMembers] = useState<MemberEntry[]>([]);
  const [edits, setEdits] = useState<Map<string, UniverseProgram>>(new Map());
  const [rules, setRules] = useState<Rules>(defaultRules);
  // The field the player chose himself; a universe switch keeps it where it fits.
  const handField = useRef<number | null>(null);
  const [tab, setTab] = useState<Tab>("universe");
  const [reached, setReached] = useState(0);
  const [saveName, setSaveName] = useState("");
  const [tiered, setTiered] = useState<UniverseDetail | null>(null);
  const { busy, error, setError, submit } = useSubmit();
  const [dialog, setDialog] = useState<Dialog>(null);

  if (detail) setNaming(detail.naming);

  const loadList = useCallback(
    (select?: string) => {
      setupData.listUniverses().then(
        (list) => {
          setSummaries(list);
          setSelectedId((current) => {
            if (select !== undefined) return select;
            return list.some((u) => u.id === current) ? current : "builtin";
          });
          setListVersion((v) => v + 1);
        },
        (e: unknown) => setError(String(e)),
      );
    },
    [setError],
  );
  useEffect(() => loadList(), [loadList]);

  const summary = summaries?.find((u) => u.id === selectedId);
  const summaryError = summary?.error ?? null;

  // A reply for an earlier selection is dropped. A listed universe with an error is asked too:
  // one written under older rules comes back with its problems, to be mended.
  const detailFor = useRef<string | null>(null);
  useEffect(() => {
    if (listVersion === 0) return;
    const id = selectedId;
    detailFor.current = id;
    setRefusedId(null);
    setupData.universeDetail(id).then(
      (d) => {
        if (detailFor.current !== id) return;
        const lists = workingLists(d);
        setDetail(d);
        setConferences(lists.conferences);
        setMembers(lists.members);
        setEdits(new Map());
        setRules((r) => ({ ...r, field: fieldForUniverse(handField.current, d.programs.length) }));
      },
      (e: unknown) => {
        if (detailFor.current !== id) return;
        if (summaryError !== null) setRefusedId(id);
        else setError(String(e));
      },
    );
  }, [selectedId, listVersion, summaryError, setError]);

  const select = (id: string) => {
    if (id === selectedId) return;
    setDetail(null);
    setSelectedId(id);
  };

  const isTiered = rules.promotion > 0;
  const tierRequest = useRef(0);
  useEffect(() => {
    if (!isTiered || !detail) {
      setTiered(null);
      return;
    }
    const n = ++tierRequest.current;
    setupData.tierUniverse(assembleUniverse(detail, conferences, members, edits)).then(
      (t) => n === tierRequest.current && setTiered(t),
      (e: unknown) => n === tierRequest.current && setError(String(e)),
    );
  }, [isTiered, detail, conferences, members, edits, setError]);

  const change = detail ? changeKind(detail, conferences, members, edits) : null;

  // Files changed in a library folder show up when the window comes back, unless edits are open.
  useEffect(() => {
    if (change !== null) return;
    const onFocus = () => loadList();
    window.addEventListener("focus", onFocus);
    return () => window.removeEventListener("focus", onFocus);
  }, [change, loadList]);

  const problems = detail && !isTiered ? conferenceProblems(conferences, members) : [];
  const open = detail ? openProblems(detail, conferences, members, edits) : [];
  const memberProblems = detail ? problemsByMember(detail, open) : new Map();
  const conferenceProblemAt = (c: ConferenceEntry, field: "abbrev" | "name") => {
    const typed = conferenceTextProblems(c)[field];
    if (typed) return typed;
    return detail ? conferenceFieldProblem(detail, open, c.key, field) : null;
  };
  // Tiers stand in for the conferences, whose checks then list nothing: the loaded ones are listed.
  const loadedListed = detail ? listedProblems(detail, open, isTiered ? [] : conferences) : [];
  const tierLists = tiered ? tieredLists(members, tiered) : null;
  const conferenceCount = isTiered
    ? (tiered?.conferences.length ?? 0)
    : new Set(members.map((m) => m.conference)).size;
  const tabIndex = tabs.findIndex((t) => t.value === tab);

  const added = (title: string) => (row: AddedUniverse) => {
    setDialog(null);
    showToast({ title, body: `${isolated(row.name)} · ${row.programs} schools` });
    setDetail(null);
    loadList(row.id);
  };

  const saveEdit = (key: string, record: UniverseProgram) => {
    const loaded = detail!.programs.find((p) => p.school === key)!;
    const next = new Map(edits);
    if (sameProgram(record, loaded)) next.delete(key);
    else next.set(key, record);
    setEdits(next);
    setMembers((list) =>
      list.map((m) =>
        m.key === key
          ? {
              ...m,
              school: record.school,
              nickname: record.nickname,
              prestige: record.prestige,
              primary: record.primary,
              secondary: record.secondary,
            }
          : m,
      ),
    );
    setDialog(null);
  };

  const reset = () => {
    if (!detail) return;
    const lists = workingLists(detail);
    setConferences(lists.conferences);
    setMembers(lists.members);
    setEdits(new Map());
  };

  const start = () => {
    if (!detail) return;
    const universe = assembleUniverse(detail, conferences, members, edits);
    submit(() => setupData.createSave(saveName.trim(), universe, rules), onCreated);
  };

  const nameProblem = saveNameProblem(saveName);
  const startDisabled =
    !detail ||
    saveName.trim() === "" ||
    nameProblem !== null ||
    problems.length > 0 ||
    open.length > 0 ||
    (isTiered && !tiered);
  // The universe's name is mended in the Save as Universe dialog, under the new name.
  const saveDisabled = problems.length > 0 || open.some((p) => p.record !== "universe");

  const universeTab = (
    <>
      <div className="toolbar">
        <Button size="sm" onClick={() => setDialog({ kind: "import" })}>
          <Icon name="forward" /> Import
        </Button>
        <Button size="sm" onClick={() => setDialog({ kind: "build" })}>
          Build Your Own
        </Button>
        <Button
          size="sm"
          variant="quiet"
          onClick={() =>
            setupData
              .showUniverseFiles(summary && !summary.builtin ? summary.id : "builtin")
              .catch((e: unknown) => setError(String(e)))
          }
        >
          Show Files
        </Button>
        {summary && !summary.builtin && (
          <ConfirmButton
            size="sm"
            variant="quiet"
            confirmVariant="danger"
            confirm={`Delete ${summary.name}`}
            onConfirm={() =>
              setupData.deleteUniverse(summary.id).then(
                () => {
                  showToast({ title: "Universe deleted", body: summary.name });
                  loadList();
                },
                (e: unknown) => setError(String(e)),
              )
            }
          >
            <Icon name="trash" /> Delete
          </ConfirmButton>
        )}
        <span className="muted toolbar-end">{summaries?.length ?? 0} universes</span>
      </div>
      {summaries === null ? (
        <Skeleton rows={3} />
      ) : (
        <DataTable
          columns={universeColumns(detail && { id: selectedId, detail })}
          rows={summaries}
          rowKey={(u) => u.id}
          selectedKey={selectedId}
          onSelect={(u) => select(u.id)}
        />
      )}
    </>
  );

  const editing = dialog?.kind === "program" ? dialog.key : null;
  const conferencesTab = !detail ? (
    <Skeleton rows={6} />
  ) : (
    <>
      <div className="toolbar">
        {(change !== null || (detail.problems?.length ?? 0) > 0) && (
          <Button size="sm" disabled={saveDisabled} onClick={() => setDialog({ kind: "save" })}>
            Save as Universe
          </Button>
        )}
        {change !== null && (
          <Button size="sm" variant="quiet" onClick={reset}>
            <Icon name="reset" /> Reset
          </Button>
        )}
        <span className="muted toolbar-end">
          {isTiered ? "Sorted by prestige · " : ""}
          {conferenceCount} {isTiered ? "tiers" : "conferences"}
        </span>
      </div>
      {!isTiered ? (
        <ConferenceEditor
          conferences={conferences}
          members={members}
          onChange={(c, m) => {
            setConferences(c);
            setMembers(m);
          }}
          onEdit={(key) => setDialog({ kind: "program", key })}
          memberProblems={memberProblems}
          problemAt={conferenceProblemAt}
        />
      ) : tierLists ? (
        <ConferenceEditor
          conferences={tierLists.conferences}
          members={tierLists.members}
          onChange={() => {}}
          onEdit={(key) => setDialog({ kind: "program", key })}
          locked
          fixedNames
          removable={() => false}
          memberProblems={memberProblems}
        />
      ) : (
        <Skeleton rows={6} />
      )}
    </>
  );

  const summaryPane = (
    <DetailPane
      foot={
        <form
          className="setup-foot"
          onSubmit={(e) => {
            e.preventDefault();
            if (tab === "conferences") {
              if (!startDisabled) start();
              return;
            }
            if (!detail) return;
            const next = tabIndex + 1;
            setTab(tabs[next].value);
            setReached((r) => Math.max(r, next));
          }}
        >
          {tab === "conferences" && (
            <Field label="Save name" problem={nameProblem} text={saveName}>
              <input
                className="input"
                autoFocus
                aria-invalid={nameProblem ? true : undefined}
                value={saveName}
                onChange={(e) => {
                  setSaveName(e.target.value);
                  // A refusal answered the name as it was; the new one is checked as typed.
                  setError(null);
                }}
              />
            </Field>
          )}
          <div className="setup-foot-buttons">
            {tab !== "universe" && (
              <Button variant="quiet" onClick={() => setTab(tabs[tabIndex - 1].value)}>
                <Icon name="back" /> Back
              </Button>
            )}
            {tab === "conferences" ? (
              <Button
                type="submit"
                variant="primary"
                size="lg"
                busy={busy}
                disabled={startDisabled}
              >
                Start Game
              </Button>
            ) : (
              <Button type="submit" variant="primary" size="lg" disabled={!detail}>
                Next: {tabs[tabIndex + 1].label}
              </Button>
            )}
          </div>
          <ErrorText error={error} />
        </form>
      }
    >
      <span className="eyebrow">League</span>
      {!detail && summaryError && refusedId === selectedId ? (
        <p className="bad">{summaryError}</p>
      ) : !detail ? (
        <Skeleton rows={5} />
      ) : (
        <>
          <KeyValueList
            pairs={[
              ["Universe", change ? `${detail.name} · ${change}` : detail.name],
              ["Schools", members.length],
              [isTiered ? "Tiers" : "Conferences", conferenceCount],
              ["Field", rules.field],
              ["Season", `${seasonLength(rules.midweek_games)} games`],
              ["Coach firing", rules.coach_firing ? "On" : "Off"],
              ["Promotion", isTiered ? `${rules.promotion} up, ${rules.promotion} down` : "Off"],
              ["Conference invites", rules.conference_invites && !isTiered ? "On" : "Off"],
            ]}
          />
          <ProblemList
            problems={[...(nameProblem ? [nameProblem] : []), ...loadedListed, ...problems]}
          />
        </>
      )}
    </DetailPane>
  );

  const editedProgram =
    editing !== null && detail
      ? (edits.get(editing) ?? detail.programs.find((p) => p.school === editing))
      : undefined;

  return (
    <Frame navigation={navigation} solo>
      <FrameBody detail={summaryPane}>
        <Page className="league-setup">
          <PageHeader
            eyebrow="New Game"
            title="League Setup"
            actions={
              <>
                <Segmented
                  label="Setup"
                  value={tab}
                  onChange={setTab}
                  options={tabs.map((t, i) => ({ ...t, disabled: i > reached }))}
                />
                <Button variant="quiet" onClick={onBack}>
                  <Icon name="exit" /> Main Menu
                </Button>
              </>
            }
          />
          {tab === "universe" && universeTab}
          {tab === "rules" && (
            <RulesForm
              rules={rules}
              programs={detail?.programs.length ?? 0}
              conferences={conferenceCount}
              onChange={(next) => {
                if (next.field !== rules.field) handField.current = next.field;
                setRules(next);
              }}
            />
          )}
          {tab === "conferences" && conferencesTab}
        </Page>
      </FrameBody>
      {dialog?.kind === "import" && (
        <ImportUniverseDialog
          onImported={added("Universe imported")}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "build" && (
        <BuildUniverseDialog
          onSample={(row) => {
            showToast({
              title: "Sample added",
              body: `${isolated(row.name)} · ${row.programs} schools`,
            });
            setDetail(null);
            loadList(row.id);
          }}
          onImport={() => setDialog({ kind: "import" })}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "save" && detail && (
        <SaveUniverseDialog
          startName={`${detail.name} ${change === "realigned" ? "Realigned" : "Edited"}`}
          replaces={(detail.problems?.length ?? 0) > 0 ? selectedId : null}
          universe={(name) => assembleUniverse(detail, conferences, members, edits, name)}
          onSaved={(row) => {
            setDialog(null);
            showToast({ title: "Universe saved", body: row.name });
            setDetail(null);
            loadList(row.id);
          }}
          onClose={() => setDialog(null)}
        />
      )}
      {editedProgram && editing !== null && (
        <ProgramEditor
          program={editedProgram}
          otherSchools={members.filter((m) => m.key !== editing).map((m) => m.school)}
          loadedProblems={memberProblems.get(editing)}
          onSave={(record) => saveEdit(editing, record)}
          onClose={() => setDialog(null)}
        />
      )}
    </Frame>
  );
}

export function LeagueSetup(props: { onBack: () => void; onCreated: (state: SaveState) => void }) {
  return (
    <ToastHost>
      <Setup {...props} />
    </ToastHost>
  );
}
