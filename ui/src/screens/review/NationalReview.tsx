// Season Review's look across the nation: the champion, the final-stage field, the biggest
// prestige moves, the year's carvings and every program's season in one filterable table.
import { useState } from "react";
import { Button } from "../../components/Button";
import { ClampText } from "../../components/CutText";
import { Page, PageHeader, Section } from "../../components/frame";
import { SearchInput } from "../../components/inputs";
import { Select } from "../../components/Select";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { ProgramLink } from "../../links/links";
import { relabel, relabelApart } from "../../naming/naming";
import { DataTable } from "../../tables/DataTable";
import { Carvings } from "../history/Carvings";
import { ChampionBanner } from "./ChampionBanner";
import { MoversList } from "./MoversList";
import {
  conferencesOf,
  filterRows,
  filtersSet,
  finalStage,
  finalStageNote,
  finishChoices,
  movers,
  noFilters,
  reviewOrder,
  type Filters,
} from "./nationalMath";
import { reviewData, type ReviewInputs } from "./review.data";
import { nationalColumns } from "./seasonColumns";

export function NationalReview({ programId, year, eyebrow, actions, version }: ReviewInputs) {
  const loaded = useLoad(() => reviewData.seasonReview(), `${year}|${version}`);
  const [filters, setFilters] = useState<Filters>(noFilters);
  const set = (change: Partial<Filters>) => setFilters((f) => ({ ...f, ...change }));

  const rows = loaded.data ? reviewOrder(loaded.data) : null;
  const header = <PageHeader eyebrow={eyebrow} title="National Review" actions={actions} />;
  if (!rows)
    return (
      <Page className="view-national">
        {header}
        <ErrorText error={loaded.error} />
        {!loaded.error && <Skeleton />}
      </Page>
    );

  const champion = rows.find((r) => r.finish === "champion");
  const field = finalStage(rows);
  const shown = filterRows(rows, filters);
  return (
    <Page className="view-national">
      {header}
      <div className="review national-review">
        {champion && <ChampionBanner row={champion} year={year} />}
        <div className="national-summary">
          <Section label={relabelApart("Omaha field")} count={field.length}>
            {field.length === 0 ? (
              <span className="faint">{relabel("No Omaha teams")}</span>
            ) : (
              <ul className="movers-list">
                {field.map((r) => (
                  <li key={r.program_id}>
                    <ProgramLink id={r.program_id} cut="wrap">
                      {r.school}
                    </ProgramLink>
                    <ClampText className="faint" text={finalStageNote(r.finish)} most={24} />
                  </li>
                ))}
              </ul>
            )}
          </Section>
          <MoversList rows={movers(rows, "gains")} label="Biggest prestige gains" />
          <MoversList rows={movers(rows, "drops")} label="Biggest prestige drops" />
        </div>
        <Carvings year={year} programId={programId} own={false} version={version} />
        <div className="toolbar">
          <SearchInput
            value={filters.search}
            onChange={(search) => set({ search })}
            placeholder="Find a school"
            width={200}
          />
          <Select
            label="Conference"
            width={200}
            value={filters.conference}
            options={[
              { value: "all", label: "All conferences" },
              ...conferencesOf(rows).map((c) => ({ value: c, label: c })),
            ]}
            onChange={(conference) => set({ conference })}
          />
          <Select
            label="Postseason finish"
            width={200}
            value={filters.finish}
            options={finishChoices()}
            onChange={(finish) => set({ finish })}
          />
          {filtersSet(filters) && (
            <Button size="sm" variant="quiet" onClick={() => setFilters(noFilters)}>
              Clear filters
            </Button>
          )}
          <span className="toolbar-end muted">
            {shown.length} of {rows.length} schools
          </span>
        </div>
        {shown.length === 0 ? (
          <EmptyState title="No schools match" />
        ) : (
          <DataTable
            compact
            className="national-table drops-early"
            label="Every program's season"
            columns={nationalColumns}
            rows={shown}
            rowKey={(r) => r.program_id}
            selectedKey={programId}
            defaultSort={{ key: "finish", desc: true }}
          />
        )}
      </div>
    </Page>
  );
}
