// Moves programs between conferences and adds, renames and removes conferences.
import { useState } from "react";
import { Level } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { Icon } from "../../components/Icon";
import { Select } from "../../components/Select";
import { Field } from "../../components/inputs";
import { EmptyState } from "../../components/states";
import { SchoolSwatch } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import {
  memberCounts,
  minConferenceSize,
  newConferenceAbbrev,
  type ConferenceEntry,
  type MemberEntry,
} from "./universeMath";

// New conference keys count up over the life of the page.
let nextNewKey = 1;

export function ConferenceEditor({
  conferences,
  members,
  onChange,
  onEdit,
  locked = false,
  fixedNames = false,
  removable = () => true,
  memberProblems,
  problemAt = () => null,
}: {
  conferences: readonly ConferenceEntry[];
  members: readonly MemberEntry[];
  onChange: (conferences: ConferenceEntry[], members: MemberEntry[]) => void;
  onEdit?: (memberKey: string) => void;
  locked?: boolean;
  fixedNames?: boolean;
  removable?: (c: ConferenceEntry) => boolean;
  /** Problems each program still holds, by member key, shown in its row. */
  memberProblems?: ReadonlyMap<string, readonly { message: string }[]>;
  /** The problem at a conference's abbreviation or name, shown under the field. */
  problemAt?: (c: ConferenceEntry, field: "abbrev" | "name") => string | null;
}) {
  const [picked, setPicked] = useState<string | null>(null);
  const counts = memberCounts(members);
  const upper = conferences.filter((c) => (counts.get(c.key) ?? 0) > 0 || c.key.startsWith("new-"));
  const lower = conferences.filter((c) => !upper.includes(c));
  const selected = conferences.find((c) => c.key === picked) ?? upper[0] ?? conferences[0] ?? null;
  const abbrevOf = new Map(conferences.map((c) => [c.key, c.abbrev]));

  const move = (memberKey: string, to: string) =>
    onChange(
      [...conferences],
      members.map((m) => (m.key === memberKey ? { ...m, conference: to } : m)),
    );
  const rename = (change: Partial<ConferenceEntry>) =>
    selected &&
    onChange(
      conferences.map((c) => (c.key === selected.key ? { ...c, ...change } : c)),
      [...members],
    );
  const add = () => {
    const key = `new-${nextNewKey++}`;
    onChange(
      [...conferences, { key, abbrev: newConferenceAbbrev(conferences), name: "New Conference" }],
      [...members],
    );
    setPicked(key);
  };
  const remove = () => {
    if (!selected) return;
    onChange(
      conferences.filter((c) => c.key !== selected.key),
      [...members],
    );
    setPicked(null);
  };

  // A conference holds a problem at its own texts, in its size or in one of its programs.
  const holdsProblem = (c: ConferenceEntry, n: number) =>
    problemAt(c, "abbrev") !== null ||
    problemAt(c, "name") !== null ||
    (n >= 1 && n < minConferenceSize) ||
    members.some((m) => m.conference === c.key && memberProblems?.has(m.key));

  const item = (c: ConferenceEntry) => {
    const n = counts.get(c.key) ?? 0;
    const flagged = holdsProblem(c, n);
    return (
      <button
        key={c.key}
        type="button"
        className={flagged ? "conf-item flagged" : "conf-item"}
        aria-pressed={c.key === selected?.key}
        // The whole of both texts on hover, and the mark's meaning, read as the button's description.
        title={`${c.abbrev} · ${c.name}${flagged ? "\nHolds a problem" : ""}`}
        onClick={() => setPicked(c.key)}
      >
        <strong className="conf-item-abbrev">{c.abbrev || "—"}</strong>
        <CutText className="conf-item-name" text={c.name} wrap />
        <span
          className={`conf-item-count num ${n >= 1 && n < minConferenceSize ? "bad" : "muted"}`}
        >
          {n}
        </span>
      </button>
    );
  };

  const conferenceOptions = conferences.map((c) => ({
    value: c.key,
    label: c.abbrev || "—",
    sub: String(counts.get(c.key) ?? 0),
  }));
  const columns: Column<MemberEntry>[] = [
    {
      key: "school",
      label: "Program",
      sort: (m) => m.school,
      render: (m) => {
        const problems = memberProblems?.get(m.key);
        // The school and its nickname a line each, cut with "…" and whole on hover.
        const name = (
          <span className="cell-name">
            <CutText as="strong" text={m.school} />
            <CutText text={m.nickname} />
          </span>
        );
        return (
          <span className="swatch-name">
            <SchoolSwatch colors={{ primary: m.primary, secondary: m.secondary }} />
            {problems ? (
              <span className="member-mend">
                <bdi>{name}</bdi>
                {problems.map((p) => (
                  <span key={p.message} className="error">
                    {p.message}
                  </span>
                ))}
              </span>
            ) : (
              name
            )}
          </span>
        );
      },
    },
    {
      key: "prestige",
      label: "Prestige",
      width: 140,
      sort: (m) => m.prestige,
      render: (m) => <Level value={m.prestige} />,
    },
  ];
  if (!locked) {
    columns.push({
      key: "move",
      label: "Conference",
      width: 150,
      render: (m) => (
        <Select
          compact
          width={130}
          label={`Move ${m.school}`}
          value={m.conference}
          options={conferenceOptions}
          onChange={(to) => move(m.key, to)}
        />
      ),
    });
  }
  if (onEdit) {
    columns.push({
      key: "edit",
      label: "",
      width: 70,
      render: (m) => (
        <Button
          size="sm"
          variant="quiet"
          aria-label={`Edit ${m.school}`}
          onClick={() => onEdit(m.key)}
        >
          Edit
        </Button>
      ),
    });
  }

  if (conferences.length === 0) return <EmptyState title="No conferences" />;
  const inSelected = members.filter((m) => m.conference === selected?.key);
  const others = members
    .filter((m) => m.conference !== selected?.key)
    .sort((a, b) => a.school.localeCompare(b.school));

  return (
    <div className="conf-editor">
      <nav className="conf-nav" aria-label="Conferences">
        {upper.map(item)}
        {lower.length > 0 && <span className="eyebrow conf-nav-eyebrow">No members</span>}
        {lower.map(item)}
        {!locked && (
          <Button size="sm" onClick={add}>
            <Icon name="build" /> New Conference
          </Button>
        )}
      </nav>
      {selected && (
        <div className="conf-detail">
          <div className="conf-head">
            <Field
              label="Abbreviation"
              problem={problemAt(selected, "abbrev")}
              text={selected.abbrev}
            >
              <input
                className="input"
                aria-invalid={problemAt(selected, "abbrev") ? true : undefined}
                value={selected.abbrev}
                disabled={fixedNames}
                onChange={(e) => rename({ abbrev: e.target.value })}
              />
            </Field>
            <Field label="Name" problem={problemAt(selected, "name")} text={selected.name}>
              <input
                className="input"
                aria-invalid={problemAt(selected, "name") ? true : undefined}
                value={selected.name}
                disabled={fixedNames}
                onChange={(e) => rename({ name: e.target.value })}
              />
            </Field>
            {!locked && (
              <Field label="Add program">
                <Select
                  width={220}
                  label="Add program"
                  value=""
                  options={[
                    { value: "", label: "Choose…" },
                    ...others.map((m) => ({
                      value: m.key,
                      label: m.school,
                      sub: abbrevOf.get(m.conference) ?? "",
                    })),
                  ]}
                  onChange={(key) => key && move(key, selected.key)}
                />
              </Field>
            )}
            {!locked && inSelected.length === 0 && removable(selected) && (
              <Button size="sm" variant="quiet" onClick={remove}>
                <Icon name="trash" /> Remove
              </Button>
            )}
          </div>
          {inSelected.length === 0 ? (
            <EmptyState title="No programs" />
          ) : (
            <DataTable
              compact
              columns={columns}
              rows={inSelected}
              rowKey={(m) => m.key}
              defaultSort={{ key: "prestige", desc: true }}
            />
          )}
        </div>
      )}
    </div>
  );
}
