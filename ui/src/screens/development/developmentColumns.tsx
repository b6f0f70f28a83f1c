// The development table's columns in points or multipliers.
import type {
  DevelopmentEntry,
  DevelopmentReport,
  GrowthBreakdown,
} from "../../api/replies/players";
import { ContributionBar } from "../../charts/tiles";
import { signedTenth } from "../../charts/chartMath";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { PlayerLink } from "../../links/links";
import { classNames } from "../../naming/playerTables";
import type { Column } from "../../tables/DataTable";
import { ceilingMultiplier, formatMultiplier, gainOf, gainText } from "./developmentMath";

export type Units = "points" | "multipliers";

type Factor = "staff" | "budget" | "facility" | "play" | "roll" | "ceiling";

const multiplierOf = (f: GrowthBreakdown, factor: Factor) =>
  factor === "ceiling" ? ceilingMultiplier(f) : f[factor];

function FactorCell({
  f,
  factor,
  units,
  caption,
  headerSub,
}: {
  f: GrowthBreakdown | null;
  factor: Factor;
  units: Units;
  caption?: string;
  headerSub: boolean;
}) {
  if (!f) return null;
  const p = f.points[factor];
  const m = multiplierOf(f, factor);
  if (factor === "ceiling" && Math.abs(p) < 0.05) return <span className="faint">—</span>;
  const join = (...parts: (string | undefined)[]) => parts.filter(Boolean).join(" ");
  if (units === "points")
    return (
      <ContributionBar
        value={p}
        scale={2.5}
        caption={join(caption, headerSub ? undefined : formatMultiplier(m))}
      />
    );
  return (
    <ContributionBar
      value={m - 1}
      scale={0.3}
      text={formatMultiplier(m)}
      caption={join(caption, signedTenth(p))}
    />
  );
}

export function developmentColumns(
  units: Units,
  anyFactors: boolean,
  program: DevelopmentReport["program"],
): Column<DevelopmentEntry>[] {
  const factor = (
    key: Factor,
    label: string,
    group: string,
    extra: { hide?: number; sub?: string; caption?: (p: DevelopmentEntry) => string } = {},
  ): Column<DevelopmentEntry> => ({
    key,
    label,
    group,
    hide: extra.hide,
    sub: extra.sub,
    sort: (p) => p.factors?.points[key] ?? 0,
    render: (p) => (
      <FactorCell
        f={p.factors}
        factor={key}
        units={units}
        caption={extra.caption?.(p)}
        headerSub={extra.sub !== undefined}
      />
    ),
  });
  const lead: Column<DevelopmentEntry>[] = [
    { key: "pos", label: "Pos", width: 48, render: (p) => <PosTag position={p.position} quiet /> },
    {
      key: "name",
      label: "Name",
      sort: (p) => p.name,
      render: (p) => (
        <div className="name-cell">
          <strong>
            <PlayerLink id={p.player_id}>{p.name}</PlayerLink>
          </strong>
          <span className="muted">{classNames[p.class]}</span>
        </div>
      ),
    },
    {
      key: "pot",
      label: "Pot",
      title: "Potential",
      align: "center",
      hide: 2,
      sort: (p) => p.expected,
      render: (p) => <GradeBadge grade={p.potential} />,
    },
    {
      key: "before",
      label: "Was",
      align: "center",
      hide: 1,
      sort: (p) => p.ovr_before,
      render: (p) => <Rating value={p.ovr_before} />,
    },
    {
      key: "after",
      label: "Now",
      align: "center",
      sort: (p) => p.ovr_after,
      render: (p) => <Rating value={p.ovr_after} />,
    },
  ];
  const gain: Column<DevelopmentEntry> = {
    key: "gain",
    label: "Gain",
    align: "right",
    sort: gainOf,
    render: (p) => {
      const g = gainOf(p);
      return (
        <span className={`num ${g > 0 ? "good" : g < 0 ? "bad" : "muted"}`}>{gainText(p)}</span>
      );
    },
  };
  if (!anyFactors) return [...lead, gain];
  return [
    ...lead,
    {
      key: "grade",
      label: "Grade",
      title: "His potential's average gain",
      hide: 1,
      sort: (p) => p.expected,
      render: (p) => <ContributionBar base value={p.expected} scale={6} />,
    },
    factor("staff", "Staff", "Program", {
      hide: 2,
      sub: program ? formatMultiplier(program.staff) : undefined,
    }),
    factor("budget", "Budget", "Program", {
      hide: 2,
      sub: program ? formatMultiplier(program.money) : undefined,
    }),
    factor("facility", "Facility", "Program", {
      caption: (p) => (p.factors ? `L${p.factors.facility_level}` : ""),
    }),
    factor("play", "Play time", "Season"),
    factor("roll", "Roll", "Season"),
    factor("ceiling", "Ceiling", "Season"),
    gain,
  ];
}
