import {
  Fragment,
  useCallback,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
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

  const changes = useRef({ rooms: [] as number[], since: 0 });
  // `again`: the fonts changed, so the same room may hold another cut.
  const measure = useCallback(
    (again = false) => {
      const el = ref.current;
      if (!el || el.getClientRects().length === 0) return;
      const now = held.current;
      // A whole name that fits needs no measuring: the usual case, kept cheap.
      if (!now && fitsAsLaidOut(el, lines)) return;
      const { room: given, measure: m } = measurerFor(el, dir);
      // Cut for this room already (and perhaps shortened since, by what the page laid out).
      if (now && !again && Math.abs(now.room - given) < 0.5) return;
      // A box whose room follows what it shows trades cuts for ever between the same rooms: cut
      // for the narrowest of them, which fits in each. A room never seen before (the window or
      // a pane resized) is cut for as it is.
      const seen = changes.current;
      if (performance.now() - seen.since > 2000) [seen.rooms, seen.since] = [[], performance.now()];
      seen.rooms.push(given);
      if (seen.rooms.length > 64) return;
      const trading = seen.rooms.filter((r) => Math.abs(r - given) < 0.5).length > 2;
      const room = trading ? Math.min(...seen.rooms) : given;
      if (trading && now && !again && Math.abs(now.room - room) < 0.5) return;
      const next =
        lines === 1
          ? cutLine(line, room, m.width)
          : cutLines(line, (t) => m.fitsLines(t, lines, room));
      if (!next.some((p) => p.cut || p.hidden)) {
        if (now) setDrawn(null);
        return;
      }
      if (now && sameCut(now.pieces, next)) return;
      // A box sized by its content keeps the whole name's width, so it grows back with its room.
      const inline = lines === 1 || getComputedStyle(el).display.startsWith("inline");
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

  // Observed anew for a new text, so it is measured in the frame that first lays it out.
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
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
  const style = current ? cutBoxStyle(current, lines) : undefined;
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

// A cut box sized as the whole name would be. On one line its content counts as the whole name's
// width (a flex or grid row, a table's column or a box around it lays out as if uncut and gives it
// back its room, rather than shrinking with each cut), while it may shrink to a grapheme and "…".
// Over two lines the least content must stay a word's, or every tile and cell around it would
// keep the whole line's width: a width of its own, held to its box.
function cutBoxStyle(drawn: Drawn, lines: number): CSSProperties {
  if (drawn.width === undefined) return { minWidth: drawn.least };
  if (lines > 1) return { width: `min(${drawn.width}px, 100%)`, minWidth: drawn.least };
  return {
    contain: "inline-size",
    containIntrinsicInlineSize: `${drawn.width}px`,
    minWidth: drawn.least,
  };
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
