// The page frame: every screen is built from these plain wrappers.
import { Fragment, type CSSProperties, type ReactNode } from "react";
import { teamPalette, type SchoolColors } from "../theme/teamPalette";
import type { NavigationPosition } from "../prefs/navigationPosition";
import { CutText } from "./CutText";
import { EmptyState } from "./states";
import { TitleLine } from "./TitleLine";

export function Frame({
  navigation,
  solo,
  sidebar,
  children,
}: {
  navigation: NavigationPosition;
  solo?: boolean;
  sidebar?: ReactNode;
  children: ReactNode;
}) {
  return (
    <div className={["frame", `nav-${navigation}`, solo && "solo"].filter(Boolean).join(" ")}>
      {sidebar}
      {children}
    </div>
  );
}

export function FrameBody({
  detail,
  colors,
  children,
}: {
  detail?: ReactNode;
  colors?: SchoolColors | null;
  children: ReactNode;
}) {
  const style = colors
    ? ({ "--wash": teamPalette(colors.primary, colors.secondary)["--team"] } as CSSProperties)
    : undefined;
  return (
    <div className={detail ? "frame-body with-detail" : "frame-body"} style={style}>
      {children}
      {detail}
    </div>
  );
}

export function Sidebar({ children }: { children: ReactNode }) {
  return <nav className="sidebar">{children}</nav>;
}

export function TeamBlock({
  conference,
  school,
  nickname,
}: {
  conference: ReactNode;
  school: string;
  nickname: ReactNode;
}) {
  return (
    <div className="team-block">
      <span className="conf">
        {typeof conference === "string" && conference !== "" ? <bdi>{conference}</bdi> : conference}
      </span>
      {/* At most two lines, the second ending in "…" when the name runs on; in its own direction,
          so a right-to-left name ends in its "…". */}
      <span className="school" title={school} dir="auto">
        {school}
      </span>
      {/* Reserves room for a long school name so the block never jumps. */}
      <span className="school sizer" aria-hidden="true">
        Peachtree Institute of Technology
      </span>
      {typeof nickname === "string" ? (
        <CutText className="nick" text={nickname} />
      ) : (
        <span className="nick">{nickname}</span>
      )}
    </div>
  );
}

export function SidebarFoot({ children }: { children: ReactNode }) {
  return <div className="sidebar-foot sidebar-rule">{children}</div>;
}

export function Page({ className, children }: { className?: string; children: ReactNode }) {
  return <main className={className ? `page ${className}` : "page"}>{children}</main>;
}

/** The palette variables of a school, for a `style` attribute. */
export function schoolStyle(colors: SchoolColors | null | undefined): CSSProperties | undefined {
  return colors ? (teamPalette(colors.primary, colors.secondary) as CSSProperties) : undefined;
}

// An eyebrow breaks only between its " · " parts, so a record ("11-13 (2-4)") stays whole.
function eyebrowParts(eyebrow: ReactNode): ReactNode {
  if (typeof eyebrow !== "string") return eyebrow;
  return eyebrow.split(" · ").map((part, i) => (
    <Fragment key={i}>
      {i > 0 && " · "}
      <span className="eyebrow-part">{part}</span>
    </Fragment>
  ));
}

export function PageHeader({
  eyebrow,
  title,
  colors,
  actions,
}: {
  eyebrow?: ReactNode;
  title: ReactNode;
  colors?: SchoolColors | null;
  actions?: ReactNode;
}) {
  return (
    <header className="page-header">
      <div
        className={colors ? "page-header-text school-band" : "page-header-text"}
        style={schoolStyle(colors)}
      >
        {eyebrow !== undefined && <span className="eyebrow">{eyebrowParts(eyebrow)}</span>}
        <h1 className="display">{title}</h1>
      </div>
      {actions && <div className="page-header-actions">{actions}</div>}
    </header>
  );
}

export function Section({
  label,
  count,
  actions,
  children,
}: {
  label: ReactNode;
  count?: ReactNode;
  actions?: ReactNode;
  children: ReactNode;
}) {
  return (
    <section className="section">
      <div className="section-head">
        {/* A label naming a title at its bound keeps to two lines of the head's room. */}
        <TitleLine className="eyebrow" text={label} most={24} />
        {count !== undefined && <span className="count num">{count}</span>}
        {actions && <span className="section-actions">{actions}</span>}
      </div>
      {children}
    </section>
  );
}

export function DetailPane({ foot, children }: { foot?: ReactNode; children: ReactNode }) {
  return (
    <aside className="detail">
      {children}
      {foot && <div className="detail-foot">{foot}</div>}
    </aside>
  );
}

/** Scrolls a detail pane so that `el` stands clear of the pane's sticky foot. */
export function revealAboveFoot(el: HTMLElement) {
  const pane = el.closest(".detail");
  const foot = pane?.querySelector(".detail-foot");
  if (!pane || !foot || foot.contains(el)) return;
  const below = el.getBoundingClientRect().bottom - foot.getBoundingClientRect().top;
  if (below > 0) pane.scrollTop += below + 12;
}

/** A detail pane that only says it has nothing to show. */
export function EmptyPane({ title }: { title: ReactNode }) {
  return (
    <DetailPane>
      <EmptyState title={title} />
    </DetailPane>
  );
}

export function KeyValueList({ pairs }: { pairs: readonly (readonly [ReactNode, ReactNode])[] }) {
  return (
    <dl className="kv">
      {pairs.map(([k, v], i) => (
        <div key={i} style={{ display: "contents" }}>
          <dt>{k}</dt>
          <dd>{v}</dd>
        </div>
      ))}
    </dl>
  );
}
