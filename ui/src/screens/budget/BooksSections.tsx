// The books of the year against the year before, and the chart of every season's books.
import { useState } from "react";
import { StackedBars } from "../../charts/StackedBars";
import { TrendLine } from "../../charts/TrendLine";
import { Signed } from "../../components/badges";
import { Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { formatMoney } from "../../format/numbers";
import type { BooksLines, HistoryEntry } from "./Finances.data";
import {
  chartTicks,
  fixedCosts,
  netProfit,
  revenue,
  shortYear,
  tickMoney,
  type Line,
} from "./financesMath";

export function BooksTable({
  lines,
  current,
  previous,
  costs,
}: {
  lines: readonly Line[];
  current: BooksLines;
  previous: BooksLines | null;
  costs?: boolean;
}) {
  return (
    <table className="table compact books-table">
      <thead>
        <tr>
          <th />
          <th className="al-right num">{current.year}</th>
          {previous && <th className="al-right">Change</th>}
        </tr>
      </thead>
      <tbody>
        {lines.map((line) => (
          <tr key={line.key}>
            <td>{line.label}</td>
            <td className="al-right num">{formatMoney(current[line.key])}</td>
            {previous && (
              <td className="al-right">
                <Signed value={current[line.key] - previous[line.key]} money invert={costs} />
              </td>
            )}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

const costSeries = [
  { key: "salaries", name: "Salaries", color: "var(--cost-1)" },
  { key: "scholarships", name: "Scholarships", color: "var(--cost-2)" },
  { key: "upkeep", name: "Upkeep", color: "var(--cost-3)" },
  { key: "travel", name: "Travel", color: "var(--cost-4)" },
  { key: "operations", name: "Operations", color: "var(--cost-5)" },
  { key: "exit_fee", name: "Exit fee", color: "var(--cost-6)" },
] as const;

const revenueSeries = [
  { name: "Tickets and postseason", color: "var(--series-1)" },
  { name: "Boosters and donors", color: "var(--series-2)" },
  { name: "Conference and camps", color: "var(--series-3)" },
  { name: "University", color: "var(--series-neutral)" },
];

type ChartKind = "books" | "reserves";

export function SeasonChart({ history }: { history: readonly HistoryEntry[] }) {
  const [kind, setKind] = useState<ChartKind>("books");
  const fee = history.some((h) => h.exit_fee !== 0);
  const costs = costSeries.filter((c) => fee || c.key !== "exit_fee");
  const largest = Math.max(0, ...history.flatMap((h) => [revenue(h), fixedCosts(h)]));
  const ticks = chartTicks(largest);
  const mirrored = [
    ...ticks
      .slice(1)
      .reverse()
      .map((t) => -t),
    ...ticks,
  ];
  const reservesTop = chartTicks(Math.max(0, ...history.map((h) => h.reserves)));
  return (
    <Section
      label="By season"
      actions={
        <Segmented<ChartKind>
          label="Chart"
          value={kind}
          onChange={setKind}
          options={[
            { value: "books", label: "Revenue and costs" },
            { value: "reserves", label: "Reserves" },
          ]}
        />
      }
    >
      {kind === "books" ? (
        <StackedBars
          name="Revenue"
          negativeName="Fixed costs"
          height={320}
          series={revenueSeries}
          negatives={costs}
          ticks={mirrored}
          format={(v) => formatMoney(v)}
          tickFormat={tickMoney}
          points={history.map((h) => ({
            label: shortYear(h.year),
            parts: [
              h.tickets + h.postseason,
              h.boosters + h.donors,
              h.conference + h.camps,
              h.university,
            ],
            negatives: costs.map((c) => h[c.key]),
            rows: [
              ["Net profit", formatMoney(netProfit(h), true)],
              ["Reserves after", formatMoney(h.reserves)],
            ],
          }))}
        />
      ) : (
        <TrendLine
          name="Reserves"
          height={240}
          domain={[0, reservesTop[reservesTop.length - 1] || 1]}
          ticks={reservesTop}
          format={(v) => formatMoney(v)}
          tickFormat={tickMoney}
          points={history.map((h) => ({
            label: shortYear(h.year),
            value: h.reserves,
            note: `${formatMoney(netProfit(h), true)} net`,
          }))}
        />
      )}
    </Section>
  );
}
