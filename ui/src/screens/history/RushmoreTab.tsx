// The History page's Rushmore tab: any mountain with the next in line and the carving log; the
// coach's own school's mountain takes his picks.
import { relabelApart } from "../../naming/naming";
import { TitleLine } from "../../components/TitleLine";
import { useEffect, useState } from "react";
import { Button } from "../../components/Button";
import { Select } from "../../components/Select";
import { PosTag } from "../../components/badges";
import { Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import type { RecordScope } from "../../api/types";
import { ConferenceLink, PlayerLink, ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import type { RecordsMeta } from "../records/records.data";
import { historyApi, type Face, type RushmoreReply } from "./history.data";
import { FacePicker } from "./FacePicker";
import { Mountain } from "./Mountain";
import { careerYears, legacy, scopeLegacyTip, summaryLine } from "./rushmoreMath";

type Kind = "national" | "conference" | "program";

const nextColumns: Column<Face & { place: number }>[] = [
  { key: "n", label: "#", width: 36, render: (f) => <span className="faint num">{f.place}</span> },
  {
    key: "player",
    label: "Player",
    render: (f) => (
      <span className="rushmore-pick-who">
        <PlayerLink id={f.player_id}>{f.name}</PlayerLink>
        <TitleLine className="faint" text={summaryLine(f, relabelApart)} wrap />
      </span>
    ),
  },
  { key: "pos", label: "Pos", width: 52, render: (f) => <PosTag position={f.position} /> },
  {
    key: "school",
    label: "School",
    hide: 1,
    render: (f) => <ProgramLink id={f.program_id}>{f.school}</ProgramLink>,
  },
  { key: "years", label: "Years", width: 76, render: (f) => careerYears(f.first, f.last) },
  {
    key: "legacy",
    label: "Legacy",
    title: scopeLegacyTip,
    align: "right",
    width: 64,
    render: (f) => <span className="num">{legacy(f.score)}</span>,
  },
];

export function RushmoreTab({
  meta,
  programId,
  conferenceId,
  version,
}: {
  meta: RecordsMeta;
  programId: number;
  conferenceId: number | null;
  version: number;
}) {
  const [kind, setKind] = useState<Kind>("national");
  const [program, setProgram] = useState(programId);
  const [conference, setConference] = useState(conferenceId ?? meta.conferences[0]?.id ?? 0);
  const [reply, setReply] = useState<RushmoreReply | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [editError, setEditError] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);
  const [picker, setPicker] = useState<{ replacing: Face | null } | null>(null);
  const [busy, setBusy] = useState(false);

  const scope: RecordScope =
    kind === "national" ? { kind } : { kind, id: kind === "program" ? program : conference };
  const scopeKey = JSON.stringify(scope);

  useEffect(() => {
    let live = true;
    setReply(null);
    setError(null);
    historyApi.rushmore(JSON.parse(scopeKey) as RecordScope).then(
      (r) => live && setReply(r),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [scopeKey, version, reloads]);

  const reload = () => setReloads((n) => n + 1);
  const pick = (candidate: Face) =>
    historyApi.pick(candidate.player_id, picker?.replacing?.player_id ?? null).then(() => {
      setPicker(null);
      reload();
    });
  const reset = (face: Face) => {
    setBusy(true);
    setEditError(null);
    historyApi
      .unpick(face.player_id)
      .then(reload, (e: unknown) => setEditError(String(e)))
      .finally(() => setBusy(false));
  };

  const title =
    kind === "national"
      ? "National"
      : kind === "conference"
        ? (meta.conferences.find((c) => c.id === conference)?.name ?? "Conference")
        : (meta.programs.find((p) => p.id === program)?.school ?? "Program");

  return (
    <div className="rushmore-tab">
      <div className="toolbar">
        <Segmented<Kind>
          label="Mountain"
          value={kind}
          onChange={setKind}
          options={[
            { value: "national", label: "National" },
            { value: "conference", label: "Conference" },
            { value: "program", label: "Program" },
          ]}
        />
        {kind === "program" && (
          <Select
            label="Program"
            width={240}
            search
            value={program}
            onChange={setProgram}
            options={meta.programs.map((p) => ({
              value: p.id,
              label: p.school,
              sub: p.id === programId ? "Yours" : undefined,
            }))}
          />
        )}
        {kind === "conference" && (
          <>
            <Select
              label="Conference"
              width={260}
              value={conference}
              onChange={setConference}
              options={meta.conferences.map((c) => ({
                value: c.id,
                label: c.name,
                sub: c.id === conferenceId ? "Yours" : undefined,
              }))}
            />
            <ConferenceLink id={conference}>Conference page</ConferenceLink>
          </>
        )}
      </div>
      {!reply ? (
        error ? (
          <div className="load-retry">
            <ErrorText error={error} />
            <Button size="sm" onClick={reload}>
              Retry
            </Button>
          </div>
        ) : (
          <Skeleton />
        )
      ) : (
        <>
          <ErrorText error={editError} />
          <Mountain
            faces={reply.faces}
            title={title}
            showSchool={kind !== "program"}
            edits={
              reply.editable
                ? {
                    busy,
                    onPick: () => setPicker({ replacing: null }),
                    onReplace: (face) => setPicker({ replacing: face }),
                    onReset: reset,
                  }
                : null
            }
          />
          {reply.faces.length === 0 && reply.seasons < 2 && (
            <p className="faint">
              Faces are carved from finished careers. The first arrive after two seasons.
            </p>
          )}
          <Section label="Next in line" count={reply.next.length}>
            {reply.next.length > 0 ? (
              <DataTable
                compact
                columns={nextColumns}
                rows={reply.next.map((f, i) => ({ ...f, place: i + 1 }))}
                rowKey={(f) => f.player_id}
              />
            ) : (
              <EmptyState title="Nobody else has met the bar" />
            )}
          </Section>
          <Section label="Carvings" count={reply.events.length}>
            {reply.events.length > 0 ? (
              <ul className="rushmore-log">
                {reply.events.map((e, i) => (
                  <li key={`${e.year}-${e.player_id}-${i}`}>
                    <span className="faint num">{e.year}</span>{" "}
                    <PlayerLink id={e.player_id}>{e.name}</PlayerLink>
                    {e.school && (
                      <>
                        {" · "}
                        <bdi>{e.school}</bdi>
                      </>
                    )}
                    {e.replaced_id != null && (
                      <>
                        {" replaces "}
                        <PlayerLink id={e.replaced_id}>{e.replaced ?? ""}</PlayerLink>
                      </>
                    )}
                    {e.picked_by != null && (
                      <span className="faint"> Coach's pick · {e.picked_by}</span>
                    )}
                  </li>
                ))}
              </ul>
            ) : (
              <EmptyState title="Nothing carved yet" />
            )}
          </Section>
          {picker && (
            <FacePicker
              faces={reply.faces}
              replacing={picker.replacing}
              onPick={pick}
              onClose={() => setPicker(null)}
            />
          )}
        </>
      )}
    </div>
  );
}
