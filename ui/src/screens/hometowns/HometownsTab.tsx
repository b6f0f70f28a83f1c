// The History page's map of any program's players, all-time or over a recent span.
import { useState } from "react";
import { Select } from "../../components/Select";
import { Segmented } from "../../components/inputs";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { useOpenProfile } from "../../links/linkContext";
import { playersData } from "../../players/players.data";
import type { RecordsMeta } from "../records/records.data";
import { HometownLayout, HometownStats } from "./HometownPanels";
import { spanPlayers, type Span } from "./mapMath";

const spans: { value: Span; label: string }[] = [
  { value: "all", label: "All-Time" },
  { value: "10", label: "Last 10" },
  { value: "5", label: "Last 5" },
  { value: "now", label: "Roster" },
];

export function HometownsTab({
  meta,
  programId,
  version,
}: {
  meta: Pick<RecordsMeta, "programs" | "award_years">;
  programId: number;
  version: number;
}) {
  const [chosen, setChosen] = useState(programId);
  const [span, setSpan] = useState<Span>("all");
  const openProfile = useOpenProfile();
  const { data, error, retry } = useLoad(
    () => playersData.hometowns(chosen),
    `${chosen}-${version}`,
  );
  const players = data ? spanPlayers(data.players, span, meta.award_years[0] ?? null) : [];
  const school = meta.programs.find((p) => p.id === chosen)?.school ?? "";
  return (
    <div className="hometowns-tab">
      <div className="toolbar">
        <Select
          label="Program"
          width={240}
          search
          value={chosen}
          onChange={setChosen}
          options={meta.programs.map((p) => ({
            value: p.id,
            label: p.school,
            sub: p.id === programId ? "Yours" : undefined,
          }))}
        />
        <Segmented size="sm" label="Span" value={span} onChange={setSpan} options={spans} />
      </div>
      {data ? (
        <>
          <HometownStats data={data} players={players} />
          <HometownLayout
            data={data}
            players={players}
            selectedId={null}
            onSelect={openProfile}
            school={school}
            showYears
            limit={20}
          />
        </>
      ) : (
        <LoadRetry error={error} retry={retry} />
      )}
    </div>
  );
}
