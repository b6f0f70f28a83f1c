// Season Review's Promotion & Relegation: what happens to the player's program and every tier's
// movers up and down the ladder.
import { Page, PageHeader, Section } from "../../components/frame";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { ConferenceLink, ProgramLink } from "../../links/links";
import { useSchoolStyle } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import {
  reviewData,
  type ReviewInputs,
  type Mover,
  type PromotionsView,
  type TierMoves,
} from "./review.data";
import { moverLine, movesCount, movesNote, promotionHero } from "./reviewMath";

function Movers({ movers, up, programId }: { movers: Mover[]; up: boolean; programId: number }) {
  if (movers.length === 0) return <span className="faint">—</span>;
  return (
    <ul className="movers">
      {movers.map((m) => (
        <li key={m.program_id} className={m.program_id === programId ? "mine" : undefined}>
          <span className={up ? "good" : "bad"} aria-hidden="true">
            {up ? "↑" : "↓"}
          </span>
          <strong>
            <ProgramLink id={m.program_id} cut>
              {m.school}
            </ProgramLink>
          </strong>
          <span className="faint num">{moverLine(m)}</span>
        </li>
      ))}
    </ul>
  );
}

function Hero({
  view,
  programId,
  former,
  year,
}: {
  view: PromotionsView;
  programId: number;
  former: string | null;
  year: number;
}) {
  const styleOf = useSchoolStyle();
  const hero = promotionHero(view, programId);
  const home = view.tiers.find((t) => t.conference_id === view.home);
  if (!hero || !home) return null;
  return (
    <section
      className={`review-band school-band${hero.direction ? ` moved-${hero.direction}` : ""}`}
      style={styleOf(programId)}
      aria-label={former ?? "Your program"}
    >
      <div className="review-band-main">
        <span className="eyebrow">
          {year} · {former && `${former} · `}
          <bdi>{home.name}</bdi>
        </span>
        <span className="band-school">{hero.title}</span>
        {hero.line && <span className="band-line num">{hero.line}</span>}
      </div>
    </section>
  );
}

export function PromotionRelegation({
  programId,
  former = null,
  year,
  eyebrow,
  actions,
  version,
}: ReviewInputs) {
  const loaded = useLoad(() => reviewData.promotions(programId), `${programId}|${year}|${version}`);
  const view = loaded.data;
  const columns: Column<TierMoves>[] = [
    {
      key: "tier",
      label: "Tier",
      render: (t) => (
        <strong>
          <ConferenceLink id={t.conference_id} abbrev={t.abbrev}>
            {t.name}
          </ConferenceLink>
        </strong>
      ),
    },
    {
      key: "promoted",
      label: "Promoted",
      render: (t) => <Movers movers={t.promoted} up programId={programId} />,
    },
    {
      key: "relegated",
      label: "Relegated",
      render: (t) => <Movers movers={t.relegated} up={false} programId={programId} />,
    },
  ];
  return (
    <Page className="view-promotion">
      <PageHeader eyebrow={eyebrow} title="Promotion & Relegation" actions={actions} />
      {!view ? (
        <LoadRetry error={loaded.error} retry={loaded.retry} />
      ) : (
        <div className="review">
          <Hero view={view} programId={programId} former={former} year={year} />
          <Section label="Moves" count={movesCount(view)}>
            <p className="faint">{movesNote(view.moving)}</p>
            <DataTable
              label="Promotion and relegation"
              className="review-table"
              columns={columns}
              rows={view.tiers}
              rowKey={(t) => t.conference_id}
              rowClass={(t) => (t.conference_id === view.home ? "mine" : undefined)}
            />
          </Section>
        </div>
      )}
    </Page>
  );
}
