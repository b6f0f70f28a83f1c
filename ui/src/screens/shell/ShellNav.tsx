// The shell's navigation (a sidebar list or a top row of icons) and the phase strip.
import { Fragment, useEffect, useLayoutEffect, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { Icon } from "../../components/Icon";
import { phaseList, type PhaseId } from "../../naming/labels";
import type { NavigationPosition } from "../../prefs/navigationPosition";
import { fitNav, type NavMeasure } from "./navFitMath";
import { NavMark, NavMore } from "./NavMore";
import { navItemName, type NavItem, type ViewKey } from "./shellMath";

const runOf = (item: NavItem) => (item.task ? "tasks" : (item.group ?? item.key));

// What the bar's widths depend on: a change redraws every item once to measure them.
const barSignature = (items: readonly NavItem[], current: ViewKey, width: number) =>
  JSON.stringify([current, width, items.map((i) => [i.key, i.label, i.badge ?? 0, i.done])]);

// Reads the drawn bar: each item's width, a divider's, the gap and the More button's, all in
// pixels as drawn (a raised UI scale zooms them alike), and the room inside the bar's padding.
function measureBar(list: HTMLUListElement, more: HTMLLIElement, items: readonly NavItem[]) {
  const style = getComputedStyle(list);
  const scale = list.offsetWidth > 0 ? list.getBoundingClientRect().width / list.offsetWidth : 1;
  const entries = [...list.querySelectorAll<HTMLLIElement>(":scope > li[data-nav]")];
  const divider = list.querySelector<HTMLLIElement>(":scope > .nav-divider");
  const dividerStyle = divider ? getComputedStyle(divider) : null;
  const measure: NavMeasure = {
    widths: entries.map((li) => li.getBoundingClientRect().width),
    runs: items.map(runOf),
    divider: dividerStyle
      ? divider!.getBoundingClientRect().width +
        (parseFloat(dividerStyle.marginLeft) + parseFloat(dividerStyle.marginRight)) * scale
      : 0,
    gap: (parseFloat(style.columnGap) || 0) * scale,
    more: more.getBoundingClientRect().width,
  };
  const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
  // A pixel's slack for widths that round differently from one drawing to the next.
  return { measure, room: (list.clientWidth - padding) * scale - 1 };
}

// The top bar's items that fit and those for its "More" menu; every item shows on the left.
function useBarFit(items: readonly NavItem[], current: ViewKey, position: NavigationPosition) {
  const listRef = useRef<HTMLUListElement>(null);
  const moreRef = useRef<HTMLLIElement>(null);
  const [width, setWidth] = useState(0);
  const [fit, setFit] = useState<{ signature: string; hidden: ViewKey[] } | null>(null);
  const signature = barSignature(items, current, width);
  // Without a resize observer (an old web view) the bar keeps every item, as it was.
  const fits = position === "top" && typeof ResizeObserver !== "undefined";
  const measuring = fits && fit?.signature !== signature;

  useLayoutEffect(() => {
    const list = listRef.current;
    if (!fits || !list) return;
    // Measured and fitted before the browser draws, so the bar never shows its overflow.
    const observer = new ResizeObserver(() =>
      flushSync(() => setWidth(Math.round(list.getBoundingClientRect().width))),
    );
    observer.observe(list);
    return () => observer.disconnect();
  }, [fits]);

  useLayoutEffect(() => {
    const list = listRef.current;
    if (!measuring || !list || !moreRef.current) return;
    const { measure, room } = measureBar(list, moreRef.current, items);
    const { hidden } = fitNav(
      measure,
      items.findIndex((i) => i.key === current),
      room,
    );
    setFit({ signature, hidden: hidden.map((i) => items[i].key) });
  }, [measuring, signature, items, current]);

  const hidden = fits && !measuring ? (fit?.hidden ?? []) : [];
  return { listRef, moreRef, measuring, hidden };
}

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
  const { listRef, moreRef, measuring, hidden } = useBarFit(items, current, position);
  // The current item stays in sight when the sidebar's list scrolls (a short window, a long list).
  useEffect(() => {
    const show = () =>
      currentRef.current?.scrollIntoView?.({ block: "nearest", inline: "nearest" });
    show();
    window.addEventListener("resize", show);
    return () => window.removeEventListener("resize", show);
  }, [current, position]);
  const inBar = items.filter((i) => !hidden.includes(i.key));
  const inMenu = items.filter((i) => hidden.includes(i.key));
  const classes = [
    "shell-nav",
    `shell-nav-${position}`,
    position === "left" && "scroll-cue",
    measuring && "measuring",
  ];
  return (
    <ul ref={listRef} className={classes.filter(Boolean).join(" ")}>
      {inBar.map((item, i) => {
        const before = inBar[i - 1];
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
            <li data-nav={item.key}>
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
                <NavMark item={item} />
              </button>
            </li>
          </Fragment>
        );
      })}
      {position === "top" && (measuring || inMenu.length > 0) && (
        <NavMore items={inMenu} onPick={onPick} buttonRef={moreRef} />
      )}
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
