// Any coach's record in a dialog: CoachLink opens it, the provider that the shell mounts keeps
// which coach it shows and closes it when the player navigates elsewhere.
import { FinishCell } from "../../components/badges";
import {
  createContext,
  useContext,
  useEffect,
  useState,
  type MouseEvent,
  type ReactNode,
} from "react";
import { Modal } from "../../components/Modal";
import { EmptyState } from "../../components/states";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { Section } from "../../components/frame";
import { StatTile, Tiles } from "../../charts/tiles";
import { DataTable, type Column } from "../../tables/DataTable";
import { ProgramLink } from "../../links/links";
import { relabelApart } from "../../naming/naming";
import { careerData, type CoachHistory } from "./career.data";
import { stopTotals, winPct } from "./careerMath";
import { HonorsSection, StopsTable } from "./careerTables";

const OpenCoach = createContext<(coachId: number) => void>(() => {});

/** Holds the coach shown in the dialog; a new `navKey` closes it. */
export function CoachHistoryProvider({
  navKey,
  children,
}: {
  navKey: string;
  children: ReactNode;
}) {
  const [coachId, setCoachId] = useState<number | null>(null);
  useEffect(() => setCoachId(null), [navKey]);
  return (
    <OpenCoach.Provider value={setCoachId}>
      {children}
      {coachId !== null && (
        <CoachHistoryDialog coachId={coachId} onClose={() => setCoachId(null)} />
      )}
    </OpenCoach.Provider>
  );
}

/** A coach's name that opens his history; the click stops here. */
export function CoachLink({ id, children }: { id: number; children: ReactNode }) {
  const open = useContext(OpenCoach);
  return (
    <button
      type="button"
      className="player-link"
      onClick={(e: MouseEvent) => {
        e.stopPropagation();
        open(id);
      }}
    >
      {children}
    </button>
  );
}

type SeasonRow = CoachHistory["seasons"][number];

const seasonColumns: Column<SeasonRow>[] = [
  { key: "year", label: "Year", render: (s) => s.year },
  {
    key: "school",
    label: "School",
    render: (s) => <ProgramLink id={s.program_id}>{s.school}</ProgramLink>,
  },
  { key: "rec", label: "W-L", align: "right", render: (s) => `${s.w}-${s.l}` },
  { key: "rpi", label: "RPI", align: "right", render: (s) => s.rpi ?? "—" },
  { key: "finish", label: "Finish", render: (s) => <FinishCell finish={s.finish} /> },
  { key: "fired", label: "", render: (s) => (s.fired ? <span className="bad">Fired</span> : "") },
];

function HistoryBody({ history }: { history: CoachHistory }) {
  const t = stopTotals(history.stops);
  const status = history.retired ? (
    "Retired"
  ) : history.program_id === null ? (
    "Unemployed"
  ) : (
    <>
      {history.role === "assistant" ? "Assistant coach" : "Head coach"},{" "}
      <ProgramLink id={history.program_id}>{history.school}</ProgramLink>
    </>
  );
  return (
    <div className="coach-history">
      <h2 className="display">
        Coach <bdi>{history.name}</bdi>
      </h2>
      <p className="muted">
        {status}
        {history.yours && " · You"}
      </p>
      <Tiles columns={4} dense>
        <StatTile label="Record" value={`${t.w}-${t.l}`} sub={winPct(t.w, t.l)} numeric />
        <StatTile label={relabelApart("NCAA Tournaments")} value={t.tournaments} numeric />
        <StatTile label={relabelApart("Omaha")} value={t.omaha} numeric />
        <StatTile
          label="Titles"
          value={t.titles}
          tone={t.titles > 0 ? "team" : undefined}
          numeric
        />
      </Tiles>
      {history.seasons.length === 0 ? (
        <EmptyState title="No completed seasons" />
      ) : (
        <>
          <Section label="Stops" count={history.stops.length}>
            <StopsTable stops={history.stops} />
          </Section>
          <Section label="Seasons in this league" count={history.seasons.length}>
            <DataTable
              compact
              columns={seasonColumns}
              rows={history.seasons}
              rowKey={(s) => `${s.year}-${s.program_id}`}
            />
          </Section>
        </>
      )}
      <HonorsSection honors={history.honors} />
    </div>
  );
}

export function CoachHistoryDialog({ coachId, onClose }: { coachId: number; onClose: () => void }) {
  const { data, error, retry } = useLoad(() => careerData.coachHistory(coachId), coachId);
  return (
    <Modal label={data ? data.name : "Coach"} onClose={onClose} className="coach-history-modal">
      {data ? <HistoryBody history={data} /> : <LoadRetry error={error} retry={retry} />}
    </Modal>
  );
}
