// The year's books at a glance and where the reserves go: the spending, the projects, a previewed
// facility and what is left.
import { Signed } from "../../components/badges";
import { formatMoney } from "../../format/numbers";
import type { Books, BooksLines } from "./Finances.data";
import { cashSegments, fixedCosts, netProfit, revenue, type Allocation } from "./financesMath";
import type { FacilityPreview } from "./financesMath";

function Change({ now, before, cost }: { now: number; before?: number; cost?: boolean }) {
  if (before === undefined) return null;
  return <Signed value={now - before} money invert={cost} />;
}

export function CashPanel({
  books,
  current,
  sliders,
  left,
  preview,
}: {
  books: Books;
  current: BooksLines;
  sliders: Allocation;
  left: number;
  preview: FacilityPreview | null;
}) {
  const previous = books.previous ?? undefined;
  const payroll = books.staff.reduce((total, s) => total + s.salary, 0);
  const { before, segments, shownLeft, width } = cashSegments(books, sliders, left, preview);
  const net = netProfit(current);
  return (
    <div className="cash-panel">
      <div className="cash-books">
        <span className="eyebrow">{current.year} books</span>
        <span className={`cash-net num ${net < 0 ? "bad" : "good"}`}>{formatMoney(net, true)}</span>
        {previous && (
          <span className="cash-sub">
            <Change now={net} before={netProfit(previous)} /> on {previous.year}
          </span>
        )}
        <dl className="cash-lines">
          <dt>Revenue</dt>
          <dd>
            <span className="num">{formatMoney(revenue(current))}</span>{" "}
            <Change now={revenue(current)} before={previous && revenue(previous)} />
          </dd>
          <dt>Fixed costs</dt>
          <dd>
            <span className="num">{formatMoney(fixedCosts(current))}</span>{" "}
            <Change now={fixedCosts(current)} before={previous && fixedCosts(previous)} cost />
          </dd>
          <dt>Payroll next season</dt>
          <dd>
            <span className="num">{formatMoney(payroll)}</span>{" "}
            {payroll !== current.salaries && (
              <Change now={payroll} before={current.salaries} cost />
            )}
          </dd>
        </dl>
      </div>
      <div className="cash-flow">
        <div className="cash-flow-head">
          <span>
            Reserves <strong className="num">{formatMoney(before)}</strong> after the books
          </span>
          <span>
            {preview ? "Left if built" : "Left"}{" "}
            <strong className={`num ${shownLeft < 0 ? "bad" : ""}`}>
              {formatMoney(shownLeft)}
            </strong>
          </span>
        </div>
        <div className="cash-bar" role="img" aria-label="Where the reserves go">
          {segments.map((s) => (
            <span
              key={s.label}
              className={`cash-seg ${s.className}`}
              style={{ width: `${(s.amount / width) * 100}%` }}
              title={`${s.label} ${formatMoney(s.amount)}`}
            />
          ))}
        </div>
        <ul className="cash-legend">
          {segments.map((s) => (
            <li key={s.label}>
              <span className={`cash-key ${s.className}`} />
              {s.label}{" "}
              <span className="num">
                {s.left ? "" : "\u2212"}
                {formatMoney(s.amount)}
              </span>
            </li>
          ))}
        </ul>
      </div>
    </div>
  );
}
