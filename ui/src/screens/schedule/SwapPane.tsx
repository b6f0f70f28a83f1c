// The selected non-conference series and the programs whose own opponent that week can be
// traded for the player's.
import { useState } from "react";
import type { SlateSeries, SwapOption, SwapProgram } from "../../api/replies/results";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { DetailPane, Section } from "../../components/frame";
import { SearchInput } from "../../components/inputs";
import { useToast } from "../../components/Toasts";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { SchoolDot } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import { useLoad } from "../useLoad";
import { useSubmit } from "../useSubmit";
import { PollBadge, PowerBadge } from "./slateBadges";
import { scheduleData } from "./Schedule.data";
import { matchOptions } from "./scheduleMath";
import { Versus } from "../../links/SchoolLine";
import { isolated } from "../../format/textDirection";

const optionColumns: Column<SwapOption>[] = [
  {
    key: "school",
    label: "Team",
    sort: (o) => o.school,
    // The school and its week's game a line each, cut with "…" in the pane's narrow table.
    render: (o) => (
      <span className="swap-option cell-name">
        <span className="name-line">
          <PollBadge rank={o.rank} />
          <SchoolDot id={o.program_id} />
          <CutText as="strong" text={o.school} />
        </span>
        <CutText
          className="faint"
          text={`${isolated(o.conference)} · plays ${isolated(o.opponent)}`}
        />
      </span>
    ),
  },
  {
    key: "power",
    label: "Pwr",
    title: "Power",
    align: "center",
    sort: (o) => o.power ?? 0,
    render: (o) => <PowerBadge power={o.power} />,
  },
  {
    key: "miles",
    label: "Mi",
    title: "Miles away",
    align: "right",
    sort: (o) => o.miles,
    render: (o) => <span className="muted num">{Math.round(o.miles)}</span>,
  },
];

function Opponent({ series, current }: { series: SlateSeries; current: SwapProgram }) {
  return (
    <div className="swap-current">
      <Versus
        home={series.home}
        id={current.program_id}
        school={current.school}
        rank={<PollBadge rank={current.rank} />}
      />{" "}
      <CutText className="faint" text={current.conference} /> <PowerBadge power={current.power} />{" "}
      <span className="muted num">{Math.round(current.miles)} mi</span>
    </div>
  );
}

export function SwapPane({
  series,
  onSlate,
}: {
  series: SlateSeries;
  onSlate: (slate: SlateSeries[]) => void;
}) {
  const showToast = useToast();
  const [search, setSearch] = useState("");
  const [chosen, setChosen] = useState<number | null>(null);
  const swap = useSubmit();
  const loaded = useLoad(() => scheduleData.swapOptions(series.game_id), String(series.game_id));
  const reply = loaded.current ? loaded.data : null;
  const options = reply ? matchOptions(reply.options, search) : [];
  const option = reply?.options.find((o) => o.program_id === chosen) ?? null;
  const current = reply?.current ?? series.opponent;

  const play = (o: SwapOption) =>
    swap.submit(
      () => scheduleData.swapOpponent(series.game_id, o.program_id),
      (slate) => {
        showToast({
          title: `Now ${series.home ? "vs" : "at"} ${isolated(o.school)}`,
          body: `${isolated(current.school)} plays ${isolated(o.opponent)}`,
          tone: "good",
        });
        onSlate(slate);
      },
    );

  return (
    <DetailPane
      foot={
        option && (
          <div className="swap-foot">
            <CutText
              className="muted"
              text={`${isolated(current.school)} plays ${isolated(option.opponent)}`}
            />
            <Button variant="primary" busy={swap.busy} onClick={() => play(option)}>
              <CutText text={`Play ${isolated(option.school)}`} />
            </Button>
          </div>
        )
      }
    >
      <Section label={`Week ${series.week} · ${series.midweek ? "Tuesday" : "Fri–Sun series"}`}>
        <Opponent series={series} current={current} />
      </Section>
      <ErrorText error={swap.error ?? loaded.error} />
      <Section label="Swap for" count={reply ? reply.options.length : undefined}>
        {!reply ? (
          !loaded.error && <Skeleton rows={6} />
        ) : (
          <>
            <SearchInput value={search} onChange={setSearch} placeholder="Team or conference" />
            {options.length === 0 ? (
              <EmptyState title="No matches" />
            ) : (
              <DataTable
                compact
                columns={optionColumns}
                rows={options}
                rowKey={(o) => o.program_id}
                defaultSort={{ key: "miles", desc: false }}
                selectedKey={chosen}
                onSelect={(o) => setChosen(o.program_id)}
              />
            )}
          </>
        )}
      </Section>
    </DetailPane>
  );
}
