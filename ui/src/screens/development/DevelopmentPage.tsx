// The development phase's report: how each of the program's players grew and why.
import { useEffect, useState, type ReactNode } from "react";
import type { DevelopmentReport } from "../../api/replies/players";
import type { Roster } from "../../api/replies/programs";
import { StatTile, Tiles } from "../../charts/tiles";
import { api } from "../../api";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { formatMoney } from "../../format/numbers";
import { isPitcher } from "../../naming/labels";
import { playersData } from "../../players/players.data";
import { DataTable } from "../../tables/DataTable";
import { DevelopmentDetail } from "./DevelopmentDetail";
import { developmentColumns, type Units } from "./developmentColumns";
import { developmentSummary, formatMultiplier } from "./developmentMath";

type Group = "all" | "hitters" | "pitchers";

function MultiplierTile({ label, multiplier }: { label: string; multiplier: number }) {
  const tone = multiplier > 1.005 ? "good" : multiplier < 0.995 ? "bad" : "muted";
  return (
    <StatTile
      label={label}
      value={<span className={tone}>{formatMultiplier(multiplier)}</span>}
      numeric
    />
  );
}

export function DevelopmentPage({
  programId,
  eyebrow,
  actions,
  version,
}: {
  programId: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}) {
  const [loaded, setLoaded] = useState<{ report: DevelopmentReport; roster: Roster } | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [group, setGroup] = useState<Group>("all");
  const [units, setUnits] = useState<Units>("points");
  const [selected, setSelected] = useState<number | null>(null);

  useEffect(() => {
    let live = true;
    setLoaded(null);
    setError(null);
    Promise.all([playersData.development(programId), api.roster(programId)]).then(
      ([report, roster]) => live && setLoaded({ report, roster }),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [programId, version]);

  const players = loaded?.report.players ?? [];
  const hitters = players.filter((p) => !isPitcher(p.position));
  const pitchers = players.filter((p) => isPitcher(p.position));
  const rows = group === "all" ? players : group === "hitters" ? hitters : pitchers;
  const anyFactors = players.some((p) => p.factors);
  const shown = rows.find((p) => p.player_id === selected) ?? rows[0] ?? null;
  const program = loaded?.report.program ?? null;
  const sum = developmentSummary(players);

  const header = (
    <PageHeader
      eyebrow={eyebrow}
      title="Development"
      actions={
        <>
          <Segmented
            label="Players"
            value={group}
            onChange={setGroup}
            options={[
              { value: "all", label: "All", count: players.length },
              { value: "hitters", label: "Hitters", count: hitters.length },
              { value: "pitchers", label: "Pitchers", count: pitchers.length },
            ]}
          />
          {anyFactors && (
            <Segmented
              label="Units"
              value={units}
              onChange={setUnits}
              options={[
                { value: "points", label: "Points" },
                { value: "multipliers", label: "Multipliers" },
              ]}
            />
          )}
          {actions}
        </>
      }
    />
  );

  let body: ReactNode;
  if (error) body = null;
  else if (!loaded) body = <Skeleton />;
  else
    body = (
      <>
        <Tiles columns={4}>
          <StatTile
            label="Average gain"
            value={sum.averageGain}
            sub={`Grades average +${sum.averageExpected}`}
            numeric
          />
          <StatTile label="Biggest gain" value={sum.bestText} sub={sum.best?.name} numeric />
          {anyFactors ? (
            <>
              <StatTile
                label="Program added"
                value={sum.programAdded}
                sub="OVR, whole roster"
                numeric
              />
              <StatTile
                label="Lost to bench time"
                value={sum.benchLost}
                sub="OVR, whole roster"
                numeric
              />
            </>
          ) : (
            <>
              <StatTile label="Improved" value={`${sum.improved} of ${players.length}`} numeric />
              <StatTile label="Players" value={players.length} numeric />
            </>
          )}
        </Tiles>
        {program && (
          <Tiles columns={4} dense>
            <MultiplierTile label={`Staff · ${program.staff_rating}`} multiplier={program.staff} />
            <MultiplierTile
              label={`Budget · ${formatMoney(program.budget)}`}
              multiplier={program.money}
            />
            {program.indoor && (
              <MultiplierTile
                label={`Indoor · L${program.indoor.level}`}
                multiplier={program.indoor.multiplier}
              />
            )}
            {program.dev_center && (
              <MultiplierTile
                label={`Dev Center · L${program.dev_center.level}`}
                multiplier={program.dev_center.multiplier}
              />
            )}
          </Tiles>
        )}
        {players.length === 0 ? (
          <EmptyState title="No growth recorded" />
        ) : (
          <DataTable
            key={units}
            label="Development"
            columns={developmentColumns(units, anyFactors, program)}
            rows={rows}
            rowKey={(p) => p.player_id}
            selectedKey={shown?.player_id ?? null}
            onSelect={(p) => setSelected(p.player_id)}
            defaultSort={{ key: "gain", desc: true }}
          />
        )}
      </>
    );

  return (
    <FrameBody
      detail={
        shown && loaded ? (
          <DevelopmentDetail player={shown} roster={loaded.roster} version={version} />
        ) : (
          <EmptyPane title="No growth recorded" />
        )
      }
    >
      <Page className="view-development">
        {header}
        <ErrorText error={error} />
        {body}
      </Page>
    </FrameBody>
  );
}
