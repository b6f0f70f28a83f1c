// The honors a program's players won: the all-time trophy case and the list, national or all.
import { relabelApart } from "../../naming/naming";
import { withoutIsolates } from "../../format/textDirection";
import { useState } from "react";
import { Icon } from "../../components/Icon";
import { PosTag } from "../../components/badges";
import { Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { EmptyState } from "../../components/states";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { PlayerLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { isSingleAward } from "../records/recordsMath";
import { historyApi, type ProgramHonor } from "./history.data";
import { honorTrophies, honorsCount, listedHonors, programHonorText } from "./historyMath";
import { TitleLine } from "../../components/TitleLine";

type Scope = "national" | "all";

const columns: Column<ProgramHonor>[] = [
  {
    key: "year",
    label: "Year",
    width: 60,
    sort: (h) => h.year,
    render: (h) => <span className="num">{h.year}</span>,
  },
  {
    key: "honor",
    label: "Honor",
    render: (h) => {
      const text = <TitleLine text={programHonorText(h, relabelApart)} most={48} />;
      return isSingleAward(h.kind) ? <strong>{text}</strong> : text;
    },
  },
  {
    key: "player",
    label: "Player",
    sort: (h) => h.name,
    render: (h) => <PlayerLink id={h.player_id}>{h.name}</PlayerLink>,
  },
  {
    key: "pos",
    label: "Pos",
    width: 52,
    render: (h) => <PosTag quiet position={h.slot ?? h.position} />,
  },
  { key: "yr", label: "Yr", width: 44, render: (h) => <span className="muted">{h.class}</span> },
  {
    key: "season",
    label: "Season",
    hide: 1,
    render: (h) => <span className="muted">{h.line}</span>,
  },
];

export function ProgramHonors({ programId, version }: { programId: number; version: number }) {
  const { data, error, retry } = useLoad(
    () => historyApi.programHonors(programId),
    `${programId}:${version}`,
  );
  const [scope, setScope] = useState<Scope>("national");
  if (!data) return <LoadRetry error={error} retry={retry} />;
  const listed = listedHonors(data, scope);
  return (
    <Section
      label="Honors"
      count={honorsCount(data)}
      actions={
        <Segmented<Scope>
          label="Honors scope"
          size="sm"
          value={scope}
          onChange={setScope}
          options={[
            { value: "national", label: "National" },
            { value: "all", label: "All" },
          ]}
        />
      }
    >
      <span className="eyebrow">All-time honors</span>
      <ul className="trophy-case">
        {honorTrophies(data, relabelApart).map((t) => (
          <li
            key={t.label}
            className={t.count === 0 ? "trophy is-empty" : "trophy"}
            aria-label={`${t.count} ${withoutIsolates(t.label)} honors`}
          >
            <Icon name="trophy" />
            <TitleLine className="trophy-label" text={t.label} most={24} />
            <span className="trophy-count num">x{t.count}</span>
          </li>
        ))}
      </ul>
      {listed.length > 0 ? (
        <DataTable
          compact
          columns={columns}
          rows={listed}
          rowKey={(h) => `${h.year}-${h.kind}-${h.conference ?? ""}-${h.player_id}`}
        />
      ) : (
        <EmptyState title={scope === "national" ? "No national honors yet" : "No honors yet"} />
      )}
    </Section>
  );
}
