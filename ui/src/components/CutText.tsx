import {
  Fragment,
  useCallback,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from "react";
import {
  ELLIPSIS,
  cutLine,
  cutLines,
  graphemes,
  lineText,
  pieces,
  sameCut,
  shortened,
  type ShownPiece,
} from "../format/cut";
import {
  baseDirection,
  lineDirection,
  mixesDirections,
  withoutIsolates,
  type Direction,
} from "../format/textDirection";
import { fitsAsLaidOut, measurerFor, watchSize } from "./cutMeasure";

type Tag = "span" | "div" | "strong" | "h1" | "h2" | "h3" | "h4";

/**
 * A name held to one line: where it does not fit it ends in "…", and hovering shows it whole.
 * `as` picks the element (a heading, a table cell's content, a link's text). With `wrap` it may
 * take two lines, broken at its spaces. `text` may be a line holding names set apart with
 * `isolated` ("Leave X for Y"): on one line each name gives way, and the words around them are
 * kept. What shows of a cut name is its start in reading order, then "…", set in the name's own
 * direction; the element's text stays the whole name, its cut part said but not drawn.
 */
export function CutText({
  text,
  className,
  as = "span",
  wrap,
  children,
}: {
  text: string;
  className?: string;
  as?: Tag;
  wrap?: boolean;
  children?: ReactNode;
}) {
  const classes = ["cut-text", wrap && "wraps", className].filter(Boolean).join(" ");
  if (children !== undefined) {
    const Plain = as;
    return (
      <Plain className={classes} title={text} dir="auto">
        {children}
      </Plain>
    );
  }
  return <Cut text={text} lines={wrap ? 2 : 1} as={as} className={classes} />;
}

/**
 * A text that may be long (a universe's title at its bound): past `most` characters it keeps to
 * two lines, cut with "…", and hovering shows it whole. `className` is kept either way, and a
 * text is set apart in the direction of its own script.
 */
export function ClampText({
  text,
  className,
  most = 0,
  title,
}: {
  text: ReactNode;
  className?: string;
  most?: number;
  /** What hovering shows, where it says more than the text. */
  title?: string;
}) {
  if (typeof text !== "string")
    return className ? <span className={className}>{text}</span> : <>{text}</>;
  // Set in its own direction, as a name is: a right-to-left word too long for its box keeps its
  // start, cut with "…" at its end. A line holding a title set apart (relabelApart) reads in the
  // direction of its own words.
  const dir = lineDirection(text);
  if (text.length <= most)
    return (
      <span className={className} dir={dir}>
        {text}
      </span>
    );
  return (
    <Cut
      text={text}
      lines={2}
      as="span"
      className={className ? `${className} clamp-2` : "clamp-2"}
      title={title ?? withoutIsolates(text)}
      dir={dir}
      whole
    />
  );
}

interface Drawn {
  text: string;
  lines: number;
  /** The room the cut was made for. */
  room: number;
  pieces: ShownPiece[];
  /** The whole text's width, kept as the box's own so it grows back when given room. */
  width?: number;
  /** One grapheme and "…": no box is squeezed past it. */
  least: number;
}

function Cut({
  text,
  lines,
  as: Tag,
  className,
  title,
  dir: ownDir,
  whole,
}: {
  text: string;
  lines: number;
  as: Tag;
  className: string;
  title?: string;
  /** The box's direction where the caller knows it (a line's own, not its first name's). */
  dir?: Direction;
  /** A title whose names the browser sets apart by their marks: cut as one text. */
  whole?: boolean;
}) {
  const ref = useRef<HTMLElement>(null);
  const line = useMemo(() => pieces(text, whole), [text, whole]);
  const lone = line.length === 1;
  const dir = ownDir ?? (lone ? baseDirection(text) : lineDirection(text));
  const [drawn, setDrawn] = useState<Drawn | null>(null);
  const current = drawn && drawn.text === text && drawn.lines === lines ? drawn : null;
  const held = useRef(current);
  held.current = current;

  const changes = useRef({ count: 0, since: 0 });
  // `again`: the fonts changed, so the same room may hold another cut.
  const measure = useCallback(
    (again = false) => {
      const el = ref.current;
      if (!el || el.getClientRects().length === 0) return;
      const now = held.current;
      // A whole name that fits needs no measuring: the usual case, kept cheap.
      if (!now && fitsAsLaidOut(el, lines)) return;
      const { room, measure: m } = measurerFor(el, dir);
      // Cut for this room already (and perhaps shortened since, by what the page laid out).
      if (now && !again && Math.abs(now.room - room) < 0.5) return;
      // A box whose room follows what it shows could trade cuts for ever: a few changes, then rest.
      const seen = changes.current;
      if (performance.now() - seen.since > 2000) [seen.count, seen.since] = [0, performance.now()];
      if (++seen.count > 8) return;
      const next =
        lines === 1 ? cutLine(line, room, m.width) : cutLines(line, (t) => m.fitsLines(t, lines));
      if (!next.some((p) => p.cut || p.hidden)) {
        if (now) setDrawn(null);
        return;
      }
      if (now && sameCut(now.pieces, next)) return;
      // A box sized by its content keeps the whole name's width, so it grows back with its room.
      const parent = el.parentElement ? getComputedStyle(el.parentElement).display : "";
      const inline =
        getComputedStyle(el).display.startsWith("inline") ||
        (lines === 1 && /flex|grid/.test(parent));
      const first = line.find((p) => p.name) ?? line[0];
      setDrawn({
        text,
        lines,
        room,
        pieces: next,
        width: inline ? Math.ceil(m.width(lineText(line))) : undefined,
        least: Math.ceil(m.width(graphemes(first.text)[0] + ELLIPSIS)),
      });
    },
    [text, lines, line, dir],
  );

  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    measure();
    return watchSize(el, measure);
  }, [measure]);

  // A measure a hair short of the page's own: drop a grapheme until the text fits.
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el || !current || fitsAsLaidOut(el, lines)) return;
    const fewer = shortened(current.pieces);
    if (fewer) setDrawn({ ...current, pieces: fewer });
  }, [current, lines]);

  const shown = current?.pieces ?? line;
  const pieceNodes = lone
    ? drawPiece(shown[0])
    : shown.map((p, i) =>
        p.name ? (
          <span key={i} className="cut-name" dir={baseDirection(p.text)}>
            {drawPiece(p)}
          </span>
        ) : (
          <Fragment key={i}>{drawPiece(p)}</Fragment>
        ),
      );
  // Never wider than its box: a width of its own would be a grid or flex row's least content.
  const width = current?.width === undefined ? undefined : `min(${current.width}px, 100%)`;
  const style = current ? { width, minWidth: current.least } : undefined;
  return (
    <Tag
      ref={ref as never}
      className={[className, !lone && lines === 1 && "cut-line", current && "is-cut"]
        .filter(Boolean)
        .join(" ")}
      title={title ?? text}
      dir={!ownDir && lone && !mixesDirections(text) ? "auto" : dir}
      style={style}
    >
      {/* Cut, its pieces stand in one box: a box that lays out its children apart (a clamp's)
          would read them a line each. */}
      {current ? <span className="cut-body">{pieceNodes}</span> : pieceNodes}
    </Tag>
  );
}

// What shows, with "…" drawn after it (not part of the text), then what is only said.
function drawPiece(p: ShownPiece): ReactNode {
  if (!p.cut && !p.hidden) return p.shown;
  return (
    <>
      {p.shown && <span className={p.cut ? "cut-shown cut-end" : "cut-shown"}>{p.shown}</span>}
      {p.hidden && <span className="cut-hidden">{p.hidden}</span>}
    </>
  );
}
