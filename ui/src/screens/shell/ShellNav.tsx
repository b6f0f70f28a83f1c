// The shell's navigation (a sidebar list or a top row of icons) and the phase strip.
import { Fragment, useEffect, useRef } from "react";
import { Icon } from "../../components/Icon";
import { phaseList, type PhaseId } from "../../naming/labels";
import type { NavigationPosition } from "../../prefs/navigationPosition";
import { navItemName, type NavItem, type ViewKey } from "./shellMath";

const runOf = (item: NavItem) => (item.task ? "tasks" : (item.group ?? item.key));

export function ShellNav({
  items,
  current,
  position,
  onPick,
}: {
  items: readonly NavItem[];
  current: ViewKey;
  position: NavigationPosition;
  onPick: (key: ViewKey) => void;
}) {
  const currentRef = useRef<HTMLButtonElement>(null);
  // The current item stays in sight when the list scrolls (a short window, a long list).
  useEffect(() => {
    const show = () =>
      currentRef.current?.scrollIntoView?.({ block: "nearest", inline: "nearest" });
    show();
    window.addEventListener("resize", show);
    return () => window.removeEventListener("resize", show);
  }, [current, position]);
  return (
    <ul className={`shell-nav shell-nav-${position}${position === "left" ? " scroll-cue" : ""}`}>
      {items.map((item, i) => {
        const before = items[i - 1];
        const startsRun = !before || runOf(before) !== runOf(item);
        const isCurrent = item.key === current;
        return (
          <Fragment key={item.key}>
            {position === "left" && item.group && before?.group !== item.group && (
              <li className="eyebrow nav-group">{item.group}</li>
            )}
            {position === "top" && startsRun && i > 0 && (
              <li className="nav-divider" aria-hidden="true" />
            )}
            <li>
              <button
                ref={isCurrent ? currentRef : undefined}
                type="button"
                className={item.task ? "nav-item task" : "nav-item"}
                aria-current={isCurrent ? "page" : undefined}
                aria-label={navItemName(item)}
                title={position === "top" ? item.label : undefined}
                onClick={() => onPick(item.key)}
              >
                <Icon name={item.icon} />
                {(position === "left" || isCurrent) && (
                  <span className="nav-label">{item.label}</span>
                )}
                {item.badge ? (
                  <span className="nav-badge num">{item.badge}</span>
                ) : item.task && item.done ? (
                  <span className="nav-done">
                    <Icon name="check" size={14} />
                  </span>
                ) : null}
              </button>
            </li>
          </Fragment>
        );
      })}
    </ul>
  );
}

export function PhaseStrip({ year, phase }: { year: number; phase: PhaseId }) {
  const at = phaseList.findIndex((p) => p.id === phase);
  return (
    <div className="phase-strip">
      <span className="eyebrow">{year} cycle</span>
      <div className="phase-track" aria-hidden="true">
        {phaseList.map((p, i) => (
          <span key={p.id} className={i < at ? "mark done" : i === at ? "mark current" : "mark"} />
        ))}
      </div>
      <div className="phase-now">
        <strong>{phaseList[at]?.label}</strong>
        <span className="num faint">
          {at + 1}/{phaseList.length}
        </span>
      </div>
      <ol className="phase-list">
        {phaseList.map((p, i) => (
          <li key={p.id} aria-current={i === at ? "step" : undefined}>
            {p.label}
          </li>
        ))}
      </ol>
    </div>
  );
}
