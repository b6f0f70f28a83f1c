import { useEffect, useId, useRef, type ReactNode } from "react";
import { Icon } from "./Icon";
import { infoTipPlace } from "./controlMath";
import { uiScaleEvent } from "../prefs/uiScale";

export function InfoTip({
  label,
  title,
  children,
}: {
  label: string;
  title: ReactNode;
  children: ReactNode;
}) {
  const trigger = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  const id = useId();

  const place = () => {
    const p = panel.current;
    const t = trigger.current;
    if (!p || !t) return;
    const f = p.offsetWidth > 0 ? p.getBoundingClientRect().width / p.offsetWidth || 1 : 1;
    // The width decides the height, so it is set before the panel is measured.
    p.style.width = `${Math.min(340, (window.innerWidth - 24) / f)}px`;
    const spot = infoTipPlace(
      t.getBoundingClientRect(),
      p.getBoundingClientRect(),
      window.innerWidth,
      window.innerHeight,
      f,
    );
    p.style.left = `${spot.left}px`;
    p.style.top = `${spot.top}px`;
  };

  useEffect(() => {
    const p = panel.current;
    if (!p) return;
    const onToggle = (e: Event) => {
      if ((e as ToggleEvent).newState !== "open") return;
      place();
      closeButton.current?.focus();
    };
    const replace = () => {
      if (p.matches(":popover-open")) place();
    };
    p.addEventListener("toggle", onToggle);
    window.addEventListener("resize", replace);
    window.addEventListener("scroll", replace, true);
    window.addEventListener(uiScaleEvent, replace);
    return () => {
      p.removeEventListener("toggle", onToggle);
      window.removeEventListener("resize", replace);
      window.removeEventListener("scroll", replace, true);
      window.removeEventListener(uiScaleEvent, replace);
    };
  }, []);

  return (
    <>
      <button
        ref={trigger}
        type="button"
        className="btn btn-quiet infotip-trigger"
        aria-label={label}
        popoverTarget={id}
      >
        <Icon name="info" size={17} />
      </button>
      <div
        ref={panel}
        id={id}
        popover="auto"
        className="infotip-panel"
        role="dialog"
        aria-label={typeof title === "string" ? title : label}
      >
        <div className="infotip-head">
          <h3>{title}</h3>
          <button
            ref={closeButton}
            type="button"
            className="btn btn-quiet btn-sm"
            aria-label="Close rules"
            onClick={() => panel.current?.hidePopover()}
          >
            <Icon name="close" />
          </button>
        </div>
        {children}
      </div>
    </>
  );
}
