// The three link kinds every screen uses for players, programs and conferences. A link is a
// button that keeps its click from reaching the row beneath it.
import type { MouseEvent, ReactNode } from "react";
import { CutText } from "../components/CutText";
import { SchoolDot } from "../schools/schools";
import { HoverProfileLink } from "./HoverProfileLink";
import { useLinkOpeners, useOpenProfile } from "./linkContext";

function stopped(action: () => void) {
  return (e: MouseEvent) => {
    e.stopPropagation();
    action();
  };
}

/** A player's link. Given `cut`, his whole name, it holds what it shows to the room it is given,
 * cut with "…": his card shows the name whole on hover, or the title does where cards are off. */
export function PlayerLink({
  id,
  cut,
  children,
}: {
  id: number;
  cut?: string;
  children: ReactNode;
}) {
  const open = useOpenProfile();
  const { loadProfile } = useLinkOpeners();
  const load = loadProfile ?? null;
  return (
    <HoverProfileLink id={id} load={load} onOpen={() => open(id)} cut={cut !== undefined}>
      {cut === undefined ? (
        <bdi>{children}</bdi>
      ) : (
        <span className="cut-text" title={load ? undefined : cut} dir="auto">
          {children}
        </span>
      )}
    </HoverProfileLink>
  );
}

/** A program's link; `cut` holds a name to the room it is given, cut with "…". */
/** `mark`: a marker that belongs to the name (a clinch, "your team"), kept on its last line. */
/** A name is set in its own direction, apart from the swatch and the mark around it. */
export function ProgramLink({
  id,
  bare,
  cut,
  mark,
  children,
}: {
  id: number;
  bare?: boolean;
  /** Cut with "…" to the room given: to one line, or with "wrap" over lines broken at spaces. */
  cut?: boolean | "wrap";
  mark?: ReactNode;
  children: ReactNode;
}) {
  const { openProgram } = useLinkOpeners();
  return (
    <button
      type="button"
      className={cut ? "player-link link-cut" : "player-link"}
      onClick={stopped(() => openProgram?.(id))}
    >
      {!bare && <SchoolDot id={id} />}
      {typeof children !== "string" ? (
        children
      ) : cut ? (
        <CutText text={children} wrap={cut === "wrap"} />
      ) : (
        <bdi>{children}</bdi>
      )}
      {mark && (
        <>
          {"\u00a0"}
          {mark}
        </>
      )}
    </button>
  );
}

export function ConferenceLink({
  abbrev,
  id,
  children,
}: {
  abbrev?: string | null;
  id?: number | null;
  children?: ReactNode;
}) {
  const { openConference } = useLinkOpeners();
  const target = id ?? abbrev;
  if (!openConference || target === null || target === undefined || target === "")
    return typeof children === "object" && children !== null ? (
      <>{children}</>
    ) : (
      <bdi>{children ?? abbrev}</bdi>
    );
  return (
    <button
      type="button"
      className="player-link"
      title={abbrev ? `View ${abbrev} conference` : "View conference"}
      onClick={stopped(() => openConference(target))}
    >
      {typeof children === "string" ? (
        <bdi>{children}</bdi>
      ) : (
        (children ?? (abbrev || "Conference page"))
      )}
    </button>
  );
}
