// Season Review's Conference Summary: every conference ranked by next year's payout per school,
// the player's own conference in a band, and the season's biggest climb, raise and cut.
import type { ReactNode } from "react";
import { Page, PageHeader, Section } from "../../components/frame";
import { Icon } from "../../components/Icon";
import { InfoTip } from "../../components/InfoTip";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { formatMoney, formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { whoseLabel } from "../../format/possessive";
import { ConferenceLink } from "../../links/links";
import { useSchoolStyle } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import {
  reviewData,
  type ReviewInputs,
  type ConferenceSummaryRow,
  type RevenueReview,
} from "./review.data";
import {
  membersText,
  moveChip,
  payoutChange,
  payoutNote,
  payoutScale,
  payoutWidth,
  prestigeChange,
  prestigeNote,
  rankGain,
  rankedCount,
  revenueParagraphs,
  seasonCell,
  spotlights,
} from "./reviewMath";
import { TitleLine } from "../../components/TitleLine";
import { relabelApart } from "../../naming/naming";

export function MoveChipView({ row }: { row: ConferenceSummaryRow }) {
  const chip = moveChip(row);
  if (!chip) return null;
  if (chip.kind === "out") return <span className="tag tag-quiet move-chip">Out</span>;
  if (chip.kind === "new") return <span className="tag move-chip">New</span>;
  return (
    <span
      className={`move-chip num ${chip.kind === "up" ? "good" : "bad"}`}
      role="img"
      aria-label={chip.name}
    >
      {chip.kind === "up" ? "↑" : "↓"} {chip.size}
    </span>
  );
}

function Signed({ value, text }: { value: number; text: string }) {
  return <span className={value > 0 ? "good" : value < 0 ? "bad" : "muted"}>{text}</span>;
}

function YourConference({
  row,
  review,
  ranked,
  year,
  programId,
  former,
}: {
  row: ConferenceSummaryRow;
  review: RevenueReview | null;
  ranked: number;
  year: number;
  programId: number;
  former: string | null;
}) {
  const styleOf = useSchoolStyle();
  const label = `${whoseLabel(former)} conference`;
  return (
    <section className="review-band school-band" style={styleOf(programId)} aria-label={label}>
      <div className="review-band-main">
        <span className="eyebrow">{label}</span>
        <span className="band-school">
          <ConferenceLink id={row.conference_id} abbrev={row.conference}>
            {row.name}
          </ConferenceLink>
        </span>
        <span className="band-line">
          {row.rank !== null && (
            <>
              Ranked {ordinal(row.rank)} of {ranked} ·{" "}
            </>
          )}
          {moveChip(row) && (
            <>
              <MoveChipView row={row} /> ·{" "}
            </>
          )}
          {/* The conference the program plays in next, moves decided at the season close included. */}
          {row.members} schools in {year + 1}
        </span>
      </div>
      <div className="review-figure">
        <span className="eyebrow">Next payout</span>
        <strong className="num">{row.payout !== null ? formatMoney(row.payout) : "—"}</strong>
        <span className="faint">
          {payoutNote(row.payout, review?.previous_payout ?? null, year, former)}
        </span>
      </div>
      <div className="review-figure">
        <span className="eyebrow">Avg prestige</span>
        <strong className="num">{row.prestige !== null ? row.prestige.toFixed(1) : "—"}</strong>
        <span className="faint">{prestigeNote(row.prestige, row.prestige_before)}</span>
      </div>
    </section>
  );
}

function Spot({
  label,
  row,
  figure,
}: {
  label: string;
  row: ConferenceSummaryRow | null;
  figure: (row: ConferenceSummaryRow) => ReactNode;
}) {
  return (
    <div className="stat review-spot">
      <span className="stat-label">{label}</span>
      {row ? (
        <>
          <span className="stat-value">
            <ConferenceLink id={row.conference_id} abbrev={row.conference}>
              {row.name}
            </ConferenceLink>
          </span>
          <span className="stat-sub num">{figure(row)}</span>
        </>
      ) : (
        <span className="stat-value faint">None</span>
      )}
    </div>
  );
}

function columns(scale: number): Column<ConferenceSummaryRow>[] {
  return [
    {
      key: "rank",
      label: "Rank",
      render: (r) => (
        <span className="review-rank">
          <strong className="num">{r.rank ?? "—"}</strong> <MoveChipView row={r} />
        </span>
      ),
    },
    {
      key: "conference",
      label: "Conference",
      render: (r) => (
        <span className="review-name">
          <strong>
            <ConferenceLink id={r.conference_id} abbrev={r.conference}>
              {r.name}
            </ConferenceLink>
          </strong>
          <span className="faint">{membersText(r)}</span>
        </span>
      ),
    },
    { key: "season", label: "Season", render: (r) => <SeasonCellView row={r} /> },
    {
      key: "prestige",
      label: "Avg prestige",
      align: "right",
      render: (r) => (
        <span className="num">
          <strong>{r.prestige !== null ? r.prestige.toFixed(1) : "—"}</strong>
          {r.prestige !== null && r.prestige_before !== null && (
            <>
              {" "}
              <Signed value={prestigeChange(r)} text={formatSigned(prestigeChange(r), 1)} />
            </>
          )}
        </span>
      ),
    },
    {
      key: "payout",
      label: "Payout per school",
      render: (r) => (
        <span className="review-payout">
          <span className="payout-bar" aria-hidden="true">
            <span className="payout-fill" style={{ width: `${payoutWidth(r.payout, scale)}%` }} />
            {r.payout_before !== null && (
              <span
                className="payout-mark"
                style={{ left: `${payoutWidth(r.payout_before, scale)}%` }}
              />
            )}
          </span>
          <strong className="num">{r.payout !== null ? formatMoney(r.payout) : "—"}</strong>
          {r.payout !== null && r.payout_before !== null ? (
            <Signed value={payoutChange(r)} text={formatMoney(payoutChange(r), true)} />
          ) : (
            <span className="faint">—</span>
          )}
        </span>
      ),
    },
  ];
}

function SeasonCellView({ row }: { row: ConferenceSummaryRow }) {
  const cell = seasonCell(row);
  if (!cell.played) return <span className="faint">No season</span>;
  return (
    <span className="review-season">
      <strong>{cell.bids}</strong>
      {cell.omaha > 0 && <TitleLine text={`${cell.omaha} ${relabelApart("Omaha")}`} most={24} />}
      {cell.champion && (
        <span className="good">
          <Icon name="trophy" size={14} /> Champion
        </span>
      )}
      {cell.best && <TitleLine className="faint" text={cell.best} most={24} />}
    </span>
  );
}

export function ConferenceSummary({
  programId,
  former = null,
  year,
  eyebrow,
  actions,
  version,
}: ReviewInputs) {
  const loaded = useLoad(
    () => Promise.all([reviewData.summary(), reviewData.revenue(programId)]),
    `${programId}|${year}|${version}`,
  );
  const [rows, review] = loaded.data ?? [null, null];
  const mine = rows && review ? rows.find((r) => r.conference_id === review.conference_id) : null;
  const ranked = rows ? rankedCount(rows) : 0;
  const spots = rows ? spotlights(rows) : null;
  const scale = rows ? payoutScale(rows) : 1;
  return (
    <Page className="view-conference-summary">
      <PageHeader eyebrow={eyebrow} title="Conference Summary" actions={actions} />
      {!rows || !spots ? (
        <LoadRetry error={loaded.error} retry={loaded.retry} />
      ) : (
        <div className="review">
          {mine && (
            <YourConference
              row={mine}
              review={review}
              ranked={ranked}
              year={year}
              programId={programId}
              former={former}
            />
          )}
          <div className="tiles review-spots">
            <Spot
              label="Biggest climb"
              row={spots.climb}
              figure={(r) => (
                <>
                  <span className="good">↑ {rankGain(r)}</span> to {ordinal(r.rank!)}
                </>
              )}
            />
            <Spot
              label="Largest raise"
              row={spots.raise}
              figure={(r) => (
                <>
                  <span className="good">{formatMoney(payoutChange(r), true)}</span> per school
                </>
              )}
            />
            <Spot
              label="Largest cut"
              row={spots.cut}
              figure={(r) => (
                <>
                  <span className="bad">{formatMoney(payoutChange(r), true)}</span> per school
                </>
              )}
            />
          </div>
          <Section
            label="Conference rankings"
            count={ranked}
            actions={
              <InfoTip label="How conference revenue works" title="Conference distribution">
                {revenueParagraphs(year).map((p) => (
                  <p key={p}>{p}</p>
                ))}
              </InfoTip>
            }
          >
            <DataTable
              label="Conference rankings"
              className="review-table"
              columns={columns(scale)}
              rows={rows}
              rowKey={(r) => r.conference_id}
              rowClass={(r) =>
                mine && r.conference_id === mine.conference_id ? "mine" : undefined
              }
            />
            <p className="faint review-legend">
              <span className="payout-mark-swatch" aria-hidden="true" /> Last year's payout
            </p>
          </Section>
        </div>
      )}
    </Page>
  );
}
