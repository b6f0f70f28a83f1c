// The booster club: what it gave, how keen it is, this year's comings and goings, and the list.
import { Level, StatTile, Tiles } from "../../charts/tiles";
import { Signed } from "../../components/badges";
import { Section } from "../../components/frame";
import { TitleLine } from "../../components/TitleLine";
import { EmptyState } from "../../components/states";
import { formatMoney, formatSigned } from "../../format/numbers";
import { PlayerLink } from "../../links/links";
import { relabelApart } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import type { BoosterRow, Books } from "./Finances.data";
import { boosterSummary } from "./financesMath";

function BoosterName({ b }: { b: BoosterRow }) {
  return b.player_id !== null ? (
    <PlayerLink id={b.player_id}>{b.name}</PlayerLink>
  ) : (
    <strong>
      <bdi>{b.name}</bdi>
    </strong>
  );
}

const columns: Column<BoosterRow>[] = [
  {
    key: "name",
    label: "Booster",
    sort: (b) => b.name,
    render: (b) => (
      <span className="booster-name">
        <span>
          <BoosterName b={b} /> {b.new && <span className="tag good">New</span>}
        </span>
        <span className="faint">{b.background}</span>
      </span>
    ),
  },
  {
    key: "wish",
    label: "Wants",
    render: (b) => <TitleLine className="muted" text={relabelApart(b.wish)} wrap />,
  },
  {
    key: "enthusiasm",
    label: "Enthusiasm",
    width: 170,
    sort: (b) => b.enthusiasm,
    render: (b) => (
      <span className="booster-keen">
        <Level value={b.enthusiasm} />
        {b.enthusiasm_change !== null && b.enthusiasm_change !== 0 && (
          <Signed value={b.enthusiasm_change} />
        )}
      </span>
    ),
  },
  {
    key: "gave",
    label: "Gave",
    align: "right",
    sort: (b) => b.last_gift,
    render: (b) => (
      <span>
        {b.prior_gift !== null && b.prior_gift !== b.last_gift && (
          <>
            <Signed value={b.last_gift - b.prior_gift} money />{" "}
          </>
        )}
        <span className="num">{formatMoney(b.last_gift)}</span>
      </span>
    ),
  },
  {
    key: "capacity",
    label: "Capacity",
    align: "right",
    sort: (b) => b.capacity,
    render: (b) => <span className="num">{formatMoney(b.capacity)}</span>,
  },
];

function Moves({ books }: { books: Books }) {
  const met = books.boosters.filter((b) => b.met !== null);
  const joined = books.boosters.filter((b) => b.new);
  if (met.length + joined.length + books.departed.length === 0) return null;
  return (
    <ul className="booster-moves">
      {met.map((b) => (
        <li key={`met${b.id}`}>
          <span className="tag good">Wish met</span> <BoosterName b={b} />{" "}
          <span className="muted">{b.met}</span>
        </li>
      ))}
      {joined.map((b) => (
        <li key={`new${b.id}`}>
          <span className="tag good">Joined</span> <BoosterName b={b} />{" "}
          <span className="muted">
            {b.background} · Up to {formatMoney(b.capacity)} a year
          </span>
        </li>
      ))}
      {books.departed.map((b) => (
        <li key={`left${b.id}`}>
          <span className="tag bad">Left</span> <BoosterName b={b} />{" "}
          <span className="muted">
            Enthusiasm {b.enthusiasm} · Gave {formatMoney(b.last_gift)}
          </span>
        </li>
      ))}
    </ul>
  );
}

export function BoostersSection({ books }: { books: Books }) {
  const s = boosterSummary(books);
  const year = books.current?.year;
  const changes = [
    s.joined > 0 && (
      <span key="new" className="good">
        {s.joined} new
      </span>
    ),
    s.left > 0 && (
      <span key="left" className="bad">
        {s.left} left
      </span>
    ),
  ].filter(Boolean);
  return (
    <Section label="Boosters" count={s.count}>
      <Tiles columns={4} dense>
        <StatTile
          label="Gave"
          value={formatMoney(s.gave)}
          numeric
          sub={s.gaveChange !== null ? <Signed value={s.gaveChange} money /> : undefined}
        />
        <StatTile
          label="Enthusiasm"
          value={s.enthusiasm ?? "—"}
          numeric
          sub={
            s.enthusiasmChange !== null && year !== undefined
              ? `${formatSigned(s.enthusiasmChange)} after ${year}`
              : undefined
          }
        />
        <StatTile
          label="Capacity"
          value={formatMoney(s.capacity)}
          numeric
          sub={s.untapped > 0 ? `${formatMoney(s.untapped)} untapped` : undefined}
        />
        <StatTile
          label="Boosters"
          value={s.count}
          numeric
          sub={
            changes.length ? (
              <>
                {changes.map((c, i) => (
                  <span key={i}>
                    {i > 0 && " · "}
                    {c}
                  </span>
                ))}
              </>
            ) : undefined
          }
        />
      </Tiles>
      <Moves books={books} />
      {books.boosters.length ? (
        <DataTable
          compact
          columns={columns}
          rows={books.boosters}
          rowKey={(b) => b.id}
          defaultSort={{ key: "capacity", desc: true }}
        />
      ) : (
        <EmptyState title="No boosters" />
      )}
    </Section>
  );
}
