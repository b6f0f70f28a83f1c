// A program's wins, final RPI rank or prestige season by season.
import { useState } from "react";
import { TrendLine } from "../../charts/TrendLine";
import { Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import type { SeasonRow } from "./history.data";
import { trendSeries, type TrendMetric } from "./historyMath";

export function TrendChart({ rows }: { rows: readonly SeasonRow[] }) {
  const [metric, setMetric] = useState<TrendMetric>("w");
  const t = trendSeries(rows, metric);
  return (
    <Section
      label="Trend"
      actions={
        <Segmented<TrendMetric>
          label="Trend metric"
          size="sm"
          value={metric}
          onChange={setMetric}
          options={[
            { value: "w", label: "W" },
            { value: "rpi", label: "RPI" },
            { value: "prestige", label: "Prestige" },
          ]}
        />
      }
    >
      <TrendLine
        points={t.points}
        domain={t.domain}
        invert={t.invert}
        ticks={t.ticks}
        name={t.name}
      />
    </Section>
  );
}
