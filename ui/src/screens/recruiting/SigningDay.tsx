// Signing Day on the Recruiting screen: the wave header and the leads and waiting tables.
import type { RecruitRow } from "../../api/replies/recruiting";
import { Meter } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { EmptyState } from "../../components/states";
import { DataTable } from "../../tables/DataTable";
import { leadColumns, waitingColumns } from "./recruitColumns";
import { sameIds, waveEyebrow, waveHeader } from "./signingMath";

export interface WaveHeaderProps {
  leads: number;
  open: number;
  signed: number;
  onBoard: number;
  classRank: number | null;
  picks: readonly number[];
  suggestions: readonly number[];
  busy: boolean;
  onPicks: (ids: number[]) => void;
  onConfirm: () => void;
}

export function SigningWaveHeader(p: WaveHeaderProps) {
  const h = waveHeader(p.leads, p.open, p.signed, p.picks.length);
  return (
    <div className="wave-header">
      <div className="wave-header-text">
        <span className="eyebrow">{waveEyebrow(p.onBoard, p.classRank)}</span>
        <h2 className="title">{h.heading}</h2>
      </div>
      <div className="wave-meter">
        <Meter label="Roster spots" value={h.meterValue} max={h.meterMax} ticks />
        {h.over && <span className="error">{h.over}</span>}
      </div>
      <div className="wave-buttons">
        {p.leads > 0 && (
          <>
            <Button
              size="sm"
              disabled={sameIds(p.picks, p.suggestions)}
              onClick={() => p.onPicks([...p.suggestions])}
            >
              Suggested
            </Button>
            <Button size="sm" disabled={p.picks.length === 0} onClick={() => p.onPicks([])}>
              Clear
            </Button>
          </>
        )}
        <Button variant="primary" busy={p.busy} disabled={h.blocked} onClick={p.onConfirm}>
          {h.confirm}
        </Button>
      </div>
    </div>
  );
}

export function LeadsTable({
  leads,
  picks,
  open,
  selectedId,
  onSelect,
  onPick,
}: {
  leads: readonly RecruitRow[];
  picks: ReadonlySet<number>;
  open: number;
  selectedId: number | null;
  onSelect: (r: RecruitRow) => void;
  onPick: (r: RecruitRow) => void;
}) {
  if (leads.length === 0)
    return <EmptyState title={open > 0 ? "No one picks you first" : "Roster full"} />;
  return (
    <DataTable
      label="Your leads"
      className="lead-table"
      columns={leadColumns(picks, onPick)}
      rows={leads}
      rowKey={(r) => r.id}
      selectedKey={selectedId}
      onSelect={onSelect}
      compact
      focusOnSelect
      rowClass={(r) => (picks.has(r.id) ? "lead-on" : "lead-off")}
    />
  );
}

export function WaitingTable({
  rows,
  selectedId,
  onSelect,
}: {
  rows: readonly RecruitRow[];
  selectedId: number | null;
  onSelect: (r: RecruitRow) => void;
}) {
  if (rows.length === 0) return <EmptyState title="No one you pitched is still in play" />;
  return (
    <DataTable
      label="Waiting on"
      className="wait-table"
      columns={waitingColumns}
      rows={rows}
      rowKey={(r) => r.id}
      selectedKey={selectedId}
      onSelect={onSelect}
      compact
    />
  );
}
