// The five facilities: what each does now, what the next level would bring and cost, and in the
// budget phase the buttons to build or renovate, whose hover previews the project.
import { MiniBar, Pips } from "../../charts/tiles";
import { ConfirmButton } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { formatMoney } from "../../format/numbers";
import { DataTable, type Column } from "../../tables/DataTable";
import type { Facility } from "./Finances.data";
import {
  affordable,
  affordableCount,
  conditionTag,
  effectText,
  facilityHelp,
  nextLevelText,
  nowNotes,
  type FacilityPreview,
} from "./financesMath";

export interface FacilityActions {
  editable: boolean;
  reserves: number;
  gate: { demand: number; fans: number } | null;
  busy: string | null;
  preview: FacilityPreview | null;
  onPreview: (preview: FacilityPreview | null) => void;
  onBuild: (facility: Facility) => void;
  onRenovate: (facility: Facility) => void;
}

function FacilityName({ f, preview }: { f: Facility; preview: FacilityPreview | null }) {
  const tag = conditionTag(f);
  const building = f.building && !f.renovating ? f.building[0] : undefined;
  const previewed = preview?.kind === f.kind ? preview.level : undefined;
  return (
    <span className="facility-name">
      <span>
        <strong>{f.label}</strong>{" "}
        {tag && (
          <span className={`tag condition-${f.condition}`} title={tag.title}>
            {tag.label}
          </span>
        )}
      </span>
      <span className="facility-level">
        <Pips value={Math.min(f.level, 5)} next={building ?? previewed} />
        {f.level > 0 && <span className="faint">Since {f.opened_year}</span>}
      </span>
    </span>
  );
}

function NowCell({ f, gate }: { f: Facility; gate: FacilityActions["gate"] }) {
  const head =
    f.capacity !== null
      ? `${f.capacity.toLocaleString("en-US")} seats`
      : f.level > 0 || f.effect.growth !== null
        ? effectText(f.kind, f.effect)
        : "—";
  const notes = nowNotes(f, f.kind === "stadium" ? gate : null);
  return (
    <span className="facility-cell">
      <strong>{head}</strong>
      {notes.length > 0 && (
        <span className="muted">
          {notes.map((n, i) => (
            <span key={i} className={n.bad ? "bad" : undefined}>
              {i > 0 && " · "}
              {n.text}
            </span>
          ))}
        </span>
      )}
    </span>
  );
}

function NextCell({ f }: { f: Facility }) {
  if (f.building)
    return (
      <span className="facility-cell">
        <strong>{f.renovating ? "Renovating" : `Level ${f.building[0]}`}</strong>
        <span className="muted">
          {f.renovating ? "Reopens" : "Opens"} {f.building[1]}
        </span>
      </span>
    );
  if (!f.next) return <span className="faint">Top level</span>;
  const text =
    nextLevelText(f) ||
    (f.next.capacity !== null ? `${f.next.capacity.toLocaleString("en-US")} seats` : "");
  return (
    <span className="facility-cell">
      <strong>
        L{f.next.level}
        {text && ` · ${text}`}
      </strong>
      <span className="muted">Opens {f.next.ready_year}</span>
    </span>
  );
}

function ActionsCell({ f, a }: { f: Facility; a: FacilityActions }) {
  if (f.building) return <span className="tag">{f.renovating ? "Renovating" : "Building"}</span>;
  if (!a.editable) return null;
  const anyBusy = a.busy !== null;
  const renovation = f.renovation;
  const next = f.next;
  const hover = (preview: FacilityPreview | null) => ({
    onMouseEnter: () => a.onPreview(preview),
    onMouseLeave: () => a.onPreview(null),
    onFocus: () => a.onPreview(preview),
    onBlur: () => a.onPreview(null),
  });
  return (
    <span className="facility-actions">
      {renovation &&
        (!affordable(renovation.cost, a.reserves) ? (
          <ConfirmButton
            size="sm"
            variant="quiet"
            disabled
            title={`Short ${formatMoney(renovation.cost - a.reserves)}`}
            confirm=""
            onConfirm={() => {}}
          >
            Renovate · {formatMoney(renovation.cost)}
          </ConfirmButton>
        ) : (
          <span {...hover({ kind: f.kind, label: `${f.label} renovation`, cost: renovation.cost })}>
            <ConfirmButton
              size="sm"
              variant="quiet"
              disabled={anyBusy}
              busy={a.busy === `renovate:${f.kind}`}
              confirm={`Renovate for ${formatMoney(renovation.cost)}`}
              onConfirm={() => a.onRenovate(f)}
            >
              Renovate · {formatMoney(renovation.cost)}
            </ConfirmButton>
          </span>
        ))}
      {next &&
        (!affordable(next.cost, a.reserves) ? (
          <span className="facility-short">
            <span className="bad num">Short {formatMoney(next.cost - a.reserves)}</span>
            <MiniBar value={(Math.max(a.reserves, 0) / next.cost) * 100} width={64} />
          </span>
        ) : (
          <span
            {...hover({
              kind: f.kind,
              label: `${f.label} L${next.level}`,
              cost: next.cost,
              level: next.level,
            })}
          >
            <ConfirmButton
              size="sm"
              disabled={anyBusy}
              busy={a.busy === `build:${f.kind}`}
              confirm={`Build for ${formatMoney(next.cost)}`}
              onConfirm={() => a.onBuild(f)}
            >
              <Icon name="build" /> Build L{next.level} · {formatMoney(next.cost)}
            </ConfirmButton>
          </span>
        ))}
    </span>
  );
}

export function FacilitiesTable({
  facilities,
  actions,
}: {
  facilities: readonly Facility[];
  actions: FacilityActions;
}) {
  const columns: Column<Facility>[] = [
    {
      key: "facility",
      label: "Facility",
      width: 200,
      render: (f) => (
        <span title={facilityHelp[f.kind]}>
          <FacilityName f={f} preview={actions.preview} />
        </span>
      ),
    },
    { key: "now", label: "Now", render: (f) => <NowCell f={f} gate={actions.gate} /> },
    {
      key: "upkeep",
      label: "Upkeep",
      align: "right",
      width: 84,
      hide: 1,
      render: (f) => <span className="num">{formatMoney(f.upkeep)}</span>,
    },
    { key: "next", label: "Next level", render: (f) => <NextCell f={f} /> },
    {
      key: "cost",
      label: "Cost",
      align: "right",
      width: 84,
      hide: 1,
      render: (f) =>
        f.next && !f.building ? <span className="num">{formatMoney(f.next.cost)}</span> : "—",
    },
    {
      key: "actions",
      label: "",
      align: "right",
      // Read-only, the column holds at most a short tag.
      width: actions.editable ? 210 : undefined,
      render: (f) => <ActionsCell f={f} a={actions} />,
    },
  ];
  return (
    <DataTable
      className="facilities-table"
      compact
      columns={columns}
      rows={facilities}
      rowKey={(f) => f.kind}
      rowClass={(f) => (actions.preview?.kind === f.kind ? "previewing" : undefined)}
    />
  );
}

/** The section head's note in the budget phase: how many facilities have a project the reserves cover. */
export function AffordableNote({
  facilities,
  reserves,
}: {
  facilities: readonly Facility[];
  reserves: number;
}) {
  const n = affordableCount(facilities, reserves);
  return (
    <span className="muted">
      {n > 0 ? `${n} affordable` : "Nothing affordable"} ·{" "}
      <strong className="num">{formatMoney(reserves)}</strong> {n > 0 ? "to spend" : "left"}
    </span>
  );
}
