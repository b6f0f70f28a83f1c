// Column sets of the recruiting tables: board, targets, leads and the waiting list.
import type { ReactNode } from "react";
import type { RecruitRow } from "../../api/replies/recruiting";
import { CutText } from "../../components/CutText";
import { GradeBadge, PosTag, Stars } from "../../components/badges";
import { gradeScore, positionOrder } from "../../naming/playerTables";
import { SchoolSwatch } from "../../schools/schools";
import type { Column } from "../../tables/DataTable";
import { LineChain } from "./LineChain";
import {
  ClosestRival,
  GainBar,
  GapCell,
  InterestPlace,
  LinePlace,
  NeedCell,
  OvrCell,
  OvrReveal,
  RecruitName,
  TargetToggle,
  WeekPips,
} from "./recruitCells";
import { linePlace } from "./recruitingMath";
import { waitingChainSize } from "./signingMath";

type Col = Column<RecruitRow>;

const ovrSort = (r: RecruitRow) => (r.ovr ? r.ovr.lo + r.ovr.hi : -1);

export const posColumn: Col = {
  key: "pos",
  label: "Pos",
  width: 44,
  sort: (r) => positionOrder.indexOf(r.position),
  render: (r) => <PosTag position={r.position} quiet />,
};
export const starsColumn: Col = {
  key: "stars",
  label: "Stars",
  sort: (r) => r.stars,
  render: (r) => <Stars count={r.stars} />,
};
export const potColumn: Col = {
  key: "pot",
  label: "Pot",
  title: "Potential",
  align: "center",
  sort: (r) => gradeScore(r.potential),
  render: (r) => <GradeBadge grade={r.potential} />,
};
export const needColumn: Col = {
  key: "need",
  label: "Need",
  title: "Your need at his position, and your returning players there",
  hide: 2,
  sort: (r) => r.need,
  render: (r) => <NeedCell row={r} />,
};
const plainOvr: Col = {
  key: "ovr",
  label: "OVR",
  align: "center",
  sort: ovrSort,
  render: (r) => <OvrCell row={r} />,
};
const interestColumn: Col = {
  key: "standing",
  label: "Interest",
  title: "Your place in his ranking",
  align: "right",
  sort: (r) => -r.rank,
  render: (r) => <InterestPlace row={r} />,
};
const gapColumn: Col = {
  key: "gap",
  label: "Gap",
  title: "Points behind 1st, or ahead of 2nd when you lead",
  align: "right",
  sort: (r) => r.gap,
  render: (r) => <GapCell row={r} />,
};

const favColumn = (onTarget: (r: RecruitRow) => void, fixed: boolean): Col => ({
  key: "fav",
  label: "",
  width: 32,
  sort: fixed ? undefined : (r) => (r.target ? 1 : 0),
  render: (r) => (
    <TargetToggle
      on={fixed || r.target}
      disabled={r.signed_with !== null}
      onToggle={() => onTarget(r)}
    />
  ),
});

export interface Reveal {
  id: number;
  before: number | null;
}

export function boardColumns(
  signingDay: boolean,
  onTarget: (r: RecruitRow) => void,
  reveal: Reveal | null,
): Col[] {
  const cols: Col[] = [
    favColumn(onTarget, false),
    posColumn,
    {
      key: "name",
      label: "Recruit",
      sort: (r) => r.last_name,
      render: (r) => <RecruitName row={r} flag="all" />,
    },
    starsColumn,
    {
      key: "natl",
      label: "Natl",
      title: "National rank in the class",
      align: "right",
      hide: 2,
      sort: (r) => -r.national_rank,
      render: (r) => <span className="num">{r.national_rank}</span>,
    },
    {
      key: "posrk",
      label: "Pos Rk",
      title: "Rank at his position",
      align: "right",
      hide: 1,
      sort: (r) => -r.position_rank,
      render: (r) => <span className="num muted">{r.position_rank}</span>,
    },
    {
      ...plainOvr,
      render: (r) =>
        reveal && reveal.id === r.id && r.scouted ? (
          <OvrReveal row={r} before={reveal.before} />
        ) : (
          <OvrCell row={r} />
        ),
    },
    potColumn,
    needColumn,
    {
      key: "miles",
      label: "Miles",
      title: "From your campus",
      align: "right",
      hide: 1,
      sort: (r) => -r.miles,
      render: (r) => <span className="num muted">{r.miles.toLocaleString("en-US")}</span>,
    },
    {
      key: "gain",
      label: "Gained",
      title: "Interest your pitches added",
      hide: 1,
      sort: (r) => r.gained,
      render: (r) => <GainBar row={r} />,
    },
  ];
  if (signingDay) {
    cols.push({
      key: "line",
      label: "Line",
      title: "Schools with open spots still ahead of you in his line",
      align: "right",
      sort: (r) => -linePlace(r),
      render: (r) => <LinePlace row={r} />,
    });
  } else {
    cols.push(interestColumn, gapColumn);
  }
  return cols;
}

export function targetColumns(week: number, onTarget: (r: RecruitRow) => void): Col[] {
  return [
    favColumn(onTarget, true),
    posColumn,
    {
      key: "name",
      label: "Recruit",
      sort: (r) => r.last_name,
      render: (r) => <RecruitName row={r} flag="week" />,
    },
    starsColumn,
    plainOvr,
    potColumn,
    needColumn,
    {
      key: "weeks",
      label: "Wk 1–4",
      title: "Your pitch each week",
      hide: 1,
      sort: (r) => r.pitches,
      render: (r) => <WeekPips weeks={r.weeks} current={week} />,
    },
    interestColumn,
    gapColumn,
    {
      key: "closest",
      label: "Closest",
      title: "The school just ahead of you, or the next behind when you lead",
      hide: 2,
      sort: (r) => r.rival ?? "~",
      render: (r) => <ClosestRival row={r} />,
    },
  ];
}

const homeName: Col = {
  key: "name",
  label: "Recruit",
  sort: (r) => r.last_name,
  render: (r) => <RecruitName row={r} />,
};

/** The columns the leads and waiting tables share. */
export const signingColumns: Col[] = [
  posColumn,
  homeName,
  starsColumn,
  plainOvr,
  potColumn,
  needColumn,
];

export function SignCheck({
  row,
  on,
  onToggle,
}: {
  row: RecruitRow;
  on: boolean;
  onToggle: () => void;
}) {
  return (
    <button
      type="button"
      role="checkbox"
      aria-checked={on}
      aria-label={`Sign ${row.first_name} ${row.last_name}`}
      className={on ? "sign-check on" : "sign-check"}
      onClick={(e) => {
        e.stopPropagation();
        onToggle();
      }}
    >
      {on ? "✓" : ""}
    </button>
  );
}

function NextSchool({ row }: { row: RecruitRow }): ReactNode {
  const next = row.line?.next;
  if (!next) return <span className="faint">Open market</span>;
  return (
    <span className="next-school">
      <SchoolSwatch colors={next.colors} size="small" />
      <CutText text={next.school} />
    </span>
  );
}

export function leadColumns(picks: ReadonlySet<number>, onPick: (r: RecruitRow) => void): Col[] {
  return [
    {
      key: "sign",
      label: "Sign",
      align: "center",
      width: 56,
      sort: (r) => (picks.has(r.id) ? 1 : 0),
      render: (r) => <SignCheck row={r} on={picks.has(r.id)} onToggle={() => onPick(r)} />,
    },
    ...signingColumns,
    {
      key: "next",
      label: "If You Pass",
      title: "Where he goes if you pass",
      sort: (r) => r.line?.next?.school ?? "~",
      render: (r) => <NextSchool row={r} />,
    },
  ];
}

export const waitingColumns: Col[] = [
  ...signingColumns.filter((c) => c.key !== "need"),
  {
    key: "ahead",
    label: "Ahead",
    title: "Schools ahead of you in his line",
    align: "right",
    width: 64,
    sort: (r) => -linePlace(r),
    render: (r) => (r.line ? <b className="num">{r.line.place - 1}</b> : null),
  },
  {
    key: "line",
    label: "Line",
    hide: 1,
    render: (r) =>
      r.line ? <LineChain line={r.line} most={waitingChainSize(r.line)} tail={false} /> : null,
  },
];
