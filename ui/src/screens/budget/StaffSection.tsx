// The coaching staff, its weekly output and payroll, and in the budget phase the market of free
// coaches to hire from.
import { StatTile, Tiles } from "../../charts/tiles";
import { Button, ConfirmButton } from "../../components/Button";
import { Rating } from "../../components/badges";
import { Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { Skeleton } from "../../components/states";
import { formatMoney, formatSigned } from "../../format/numbers";
import { DataTable, type Column } from "../../tables/DataTable";
import type { Books, StaffRow } from "./Finances.data";
import { maxAssistants } from "./financesMath";

export type StaffView = "staff" | "market";

export interface StaffActions {
  editable: boolean;
  busy: string | null;
  onHire: (coach: StaffRow) => void;
  onRelease: (coach: StaffRow) => void;
}

const total = (rows: readonly StaffRow[], pick: (r: StaffRow) => number) =>
  rows.reduce((sum, r) => sum + pick(r), 0);

function StaffTiles({ books }: { books: Books }) {
  const staff = books.staff;
  const assistants = staff.filter((s) => s.role === "assistant").length;
  return (
    <Tiles columns={5} dense>
      <StatTile
        label="Payroll"
        value={formatMoney(total(staff, (s) => s.salary))}
        numeric
        sub={`${assistants} of ${maxAssistants} assistants`}
      />
      <StatTile
        label="Development"
        value={books.staff_development}
        rating={books.staff_development}
        numeric
      />
      <StatTile
        label="Pitches a week"
        value={total(staff, (s) => s.pitches) + books.bonus_pitches}
        numeric
        sub={books.bonus_pitches > 0 ? `${books.bonus_pitches} from budget` : undefined}
      />
      <StatTile
        label="Scouting a week"
        value={total(staff, (s) => s.scouts) + books.bonus_scouts}
        numeric
        sub={books.bonus_scouts > 0 ? `${books.bonus_scouts} from budget` : undefined}
      />
      <StatTile
        label="Training picks"
        value={total(staff, (s) => s.picks)}
        numeric
        sub="Each preseason"
      />
    </Tiles>
  );
}

function columns(market: boolean, full: boolean, a: StaffActions): Column<StaffRow>[] {
  const rating = (
    key: "recruiting" | "scouting" | "development",
    label: string,
    title: string,
  ) => ({
    key,
    label,
    title,
    align: "center" as const,
    sort: (r: StaffRow) => r[key],
    render: (r: StaffRow) => <Rating value={r[key]} />,
  });
  const count = (key: "pitches" | "scouts" | "picks", label: string, title: string) => ({
    key,
    label,
    title,
    align: "right" as const,
    render: (r: StaffRow) => <span className="num">{r[key]}</span>,
  });
  return [
    {
      key: "name",
      label: "Coach",
      sort: (r) => r.name,
      render: (r) => (
        <span className="coach-name">
          <strong className="coach-name-text" title={r.name}>
            <bdi>{r.name}</bdi>
          </strong>
          <span className="faint">{r.role === "assistant" ? "Assistant" : "Head coach"}</span>
        </span>
      ),
    },
    rating("recruiting", "Rec", "Recruiting"),
    rating("scouting", "Sco", "Scouting"),
    rating("development", "Dev", "Development"),
    count("pitches", "Pitches", "Pitches a week"),
    count("scouts", "Scouts", "Scoutings a week"),
    count("picks", "Picks", "Preseason training picks"),
    {
      key: "dev_change",
      label: "Staff Dev",
      title: market ? "Staff development rating if hired" : "Staff development rating if released",
      align: "right",
      render: (r) => (
        <span className="num">{r.dev_change === 0 ? "—" : formatSigned(r.dev_change)}</span>
      ),
    },
    {
      key: "salary",
      label: "Salary",
      align: "right",
      render: (r) => <span className="num">{r.salary === 0 ? "—" : formatMoney(r.salary)}</span>,
    },
    {
      key: "action",
      label: "",
      align: "right",
      width: 190,
      render: (r) => {
        if (!a.editable) return null;
        if (market)
          return (
            <Button
              size="sm"
              disabled={a.busy !== null || full}
              busy={a.busy === `hire:${r.id}`}
              title={full ? "Staff full" : undefined}
              onClick={() => a.onHire(r)}
            >
              Hire
            </Button>
          );
        if (r.role !== "assistant") return null;
        return (
          <ConfirmButton
            size="sm"
            variant="quiet"
            confirmVariant="danger"
            disabled={a.busy !== null}
            busy={a.busy === `release:${r.id}`}
            confirm={`Release ${r.name}`}
            onConfirm={() => a.onRelease(r)}
          >
            Release
          </ConfirmButton>
        );
      },
    },
  ];
}

export function StaffSection({
  books,
  market,
  view,
  onView,
  actions,
}: {
  books: Books;
  market: StaffRow[] | null;
  view: StaffView;
  onView: (view: StaffView) => void;
  actions: StaffActions;
}) {
  const assistants = books.staff.filter((s) => s.role === "assistant").length;
  const open = Math.max(0, maxAssistants - assistants);
  const full = assistants >= maxAssistants;
  return (
    <Section
      label="Staff"
      actions={
        <Segmented<StaffView>
          label="Staff view"
          size="sm"
          value={view}
          onChange={onView}
          options={[
            { value: "staff", label: "Your staff", count: books.staff.length },
            { value: "market", label: "Market" },
          ]}
        />
      }
    >
      <StaffTiles books={books} />
      {view === "staff" ? (
        <>
          <DataTable
            compact
            columns={columns(false, full, actions)}
            rows={books.staff}
            rowKey={(r) => r.id}
          />
          {open > 0 && (
            <p className="staff-open muted">
              {open} open {open === 1 ? "spot" : "spots"}
              {actions.editable && (
                <Button size="sm" variant="quiet" onClick={() => onView("market")}>
                  Market
                </Button>
              )}
            </p>
          )}
        </>
      ) : market === null ? (
        <Skeleton rows={4} />
      ) : (
        <DataTable
          compact
          columns={columns(true, full, actions)}
          rows={market.slice(0, 60)}
          rowKey={(r) => r.id}
          defaultSort={{ key: "recruiting", desc: true }}
        />
      )}
    </Section>
  );
}
