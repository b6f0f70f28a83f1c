// A player's name as a button that shows his summary card while the pointer rests on it or it
// has focus. The card sits on top of the whole page, so scrolling panes never clip it.
import {
  useCallback,
  useEffect,
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type MouseEvent,
  type ReactNode,
} from "react";
import { createPortal } from "react-dom";
import type { PlayerCard } from "../api/replies/players";
import { uiScaleEvent } from "../prefs/uiScale";
import { PlayerMiniProfile } from "../players/PlayerMiniProfile";
import { hoverPlace } from "./hoverPlace";

export type ProfileLoader = (playerId: number) => Promise<PlayerCard>;

type Card = { kind: "loading" } | { kind: "loaded"; profile: PlayerCard } | { kind: "failed" };

const OPEN_DELAY = 280;
const CLOSE_DELAY = 120;

export function HoverProfileLink({
  id,
  load,
  onOpen,
  cut,
  children,
}: {
  id: number;
  load: ProfileLoader | null;
  onOpen: () => void;
  cut?: boolean;
  children: ReactNode;
}) {
  const [card, setCard] = useState<Card | null>(null);
  const timer = useRef<number | undefined>(undefined);
  const button = useRef<HTMLButtonElement>(null);
  const box = useRef<HTMLDivElement>(null);
  const tooltipId = useId();

  const cancel = () => window.clearTimeout(timer.current);
  const close = useCallback(() => {
    window.clearTimeout(timer.current);
    setCard(null);
  }, []);
  const later = (action: () => void, ms: number) => {
    cancel();
    timer.current = window.setTimeout(action, ms);
  };

  // A different player or loader closes the card.
  useEffect(() => close, [id, load, close]);

  const open = card !== null;
  useEffect(() => {
    if (!open || !load) return;
    let live = true;
    load(id).then(
      (profile) => live && setCard({ kind: "loaded", profile }),
      () => live && setCard({ kind: "failed" }),
    );
    return () => {
      live = false;
    };
  }, [open, load, id]);

  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && close();
    document.addEventListener("keydown", onKey);
    document.addEventListener("scroll", close, true);
    window.addEventListener("resize", close);
    window.addEventListener(uiScaleEvent, close);
    return () => {
      document.removeEventListener("keydown", onKey);
      document.removeEventListener("scroll", close, true);
      window.removeEventListener("resize", close);
      window.removeEventListener(uiScaleEvent, close);
    };
  }, [open, close]);

  useLayoutEffect(() => {
    const el = box.current;
    const btn = button.current;
    if (!card || !el || !btn) return;
    const rect = el.getBoundingClientRect();
    const zoom = el.offsetWidth > 0 ? rect.width / el.offsetWidth : 1;
    const b = btn.getBoundingClientRect();
    const place = hoverPlace({
      button: { left: b.left, top: b.top, bottom: b.bottom },
      cardHeight: rect.height,
      windowWidth: window.innerWidth,
      windowHeight: window.innerHeight,
      zoom,
    });
    el.style.width = `${place.width}px`;
    el.style.left = `${place.left}px`;
    el.style.top = `${place.top}px`;
  }, [card]);

  const start = () => {
    cancel();
    if (load) timer.current = window.setTimeout(() => setCard({ kind: "loading" }), OPEN_DELAY);
  };
  const click = (e: MouseEvent) => {
    e.stopPropagation();
    close();
    onOpen();
  };

  return (
    <>
      <button
        ref={button}
        type="button"
        className={cut ? "player-link link-cut" : "player-link"}
        aria-describedby={card ? tooltipId : undefined}
        onClick={click}
        onPointerEnter={start}
        onPointerLeave={() => later(() => setCard(null), CLOSE_DELAY)}
        onFocus={start}
        onBlur={close}
      >
        {children}
      </button>
      {card &&
        createPortal(
          <div
            ref={box}
            id={tooltipId}
            role="tooltip"
            className="player-mini-profile"
            onPointerEnter={cancel}
            onPointerLeave={() => later(() => setCard(null), CLOSE_DELAY)}
          >
            {card.kind === "loading" ? (
              <p className="muted">Loading player…</p>
            ) : card.kind === "failed" ? (
              <p className="muted">Profile unavailable. Click the name to try again.</p>
            ) : (
              <PlayerMiniProfile profile={card.profile} />
            )}
          </div>,
          document.body,
        )}
    </>
  );
}
