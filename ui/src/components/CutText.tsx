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
  drawnText,
  graphemes,
  lineText,
  pieces,
  sameCut,
  shortened,
  type ShownPiece,
} from "../format/cut";
import {
  baseDirection,
  openIsolates,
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
  /** Not even one grapheme and "…" fit: the grapheme is clipped, "…" kept in the box. */
  tight: boolean;
}

// A measured cut never changes the page's layout: the box keeps the whole name laid out, unseen,
// as its own content (its `::before`, from `data-whole`), so it takes exactly the room the whole
// name would, cut or not; what shows is drawn in a face laid over that box, contained, so cutting
// lays out the face alone. The cut is then a function of the room alone: the same after any
// order of changes, and made once a room.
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
  const faceRef = useRef<HTMLSpanElement>(null);
  const line = useMemo(() => pieces(text, whole), [text, whole]);
  const lone = line.length === 1;
  const dir = ownDir ?? (lone ? baseDirection(text) : lineDirection(text));
  const [drawn, setDrawn] = useState<Drawn | null>(null);
  const current = drawn && drawn.text === text && drawn.lines === lines ? drawn : null;
  const held = useRef(current);
  held.current = current;
  // The least a box narrower than one grapheme and "…" is held to: a function of the name and its
  // font alone, set only once the box is narrower, where it is the same whenever it comes.
  const [leastOf, setLeast] = useState<{ text: string; px: number; sized: boolean } | null>(null);
  const least = leastOf?.text === text ? leastOf.px : 0;

  // `again`: the fonts changed, so the same room may hold another cut.
  const measure = useCallback(
    (again = false) => {
      const el = ref.current;
      const face = faceRef.current;
      if (!el || !face || el.getClientRects().length === 0) return;
      const now = held.current;
      // Whether the whole name fits is read from the layout, the same way cut or not: on one line
      // from the unseen whole name the box lays out; over two lines from the face while it shows
      // the name whole, else from the probe that tries every cut. A whole name that fits needs no
      // measuring: the usual case, kept cheap.
      // The layout's sizes are whole pixels: where the name and its box round to one width (a box
      // that wraps its name does), the name laid out alone tells whether it overflows by a
      // fraction. The canvas can't: it shapes a variable font a little wider than the page.
      const clearlyWhole =
        lines === 1 ? el.scrollWidth < el.clientWidth : fitsAsLaidOut(face, lines);
      if (!now && clearlyWhole) return;
      const { room, measure: m } = measurerFor(el, dir);
      // The cut is a function of the room alone: made anew for any other room.
      if (now && !again && now.room === room) return;
      const whole =
        lines === 1
          ? clearlyWhole ||
            (el.scrollWidth === el.clientWidth && m.laidOutWidth(lineText(line)) <= room + 0.02)
          : m.fitsLines(lineText(line), lines, room);
      if (!whole && least === 0) {
        const first = line.find((p) => p.name) ?? line[0];
        const px = Math.ceil(m.width(graphemes(first.text)[0] + ELLIPSIS));
        if (room < px - 0.5) setLeast({ text, px, sized: sizedByContent(el) });
      }
      let next = whole
        ? line
        : lines === 1
          ? cutLine(line, room, m.width)
          : cutLines(line, (t) => m.fitsLines(t, lines, room), now?.pieces);
      // The layout holds the name wider than the canvas does: cut it all the same.
      if (!whole && lines === 1 && !isCut(next))
        next = cutLine(line, Math.min(room, m.width(lineText(line)) - 0.01), m.width);
      // Not even a grapheme of each name and "…" fit (a grapheme wider than the box, a column's
      // head squeezed narrower than a letter): over lines, only where one grapheme is left.
      const oneLeft = lines === 1 || next.every((p) => graphemes(p.shown).length <= 1);
      // Or the layout holds a name of one grapheme wider than the canvas measures it (a sequence
      // the font draws as several glyphs), so no cut is left to make.
      const tight = !whole && ((oneLeft && m.width(drawnText(next)) > room + 0.5) || !isCut(next));
      if (!tight && !isCut(next)) {
        if (now) setDrawn(null);
        return;
      }
      if (now && now.tight === tight && sameCut(now.pieces, next)) {
        now.room = room;
        return;
      }
      setDrawn({ text, lines, room, pieces: next, tight });
    },
    [text, lines, line, dir, least],
  );

  // Observed anew for a new text, so it is measured in the frame that first lays it out.
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    return watchSize(el, measure);
  }, [measure]);

  // A measure a hair short of the page's own: drop a grapheme until the text fits. Only the face
  // is laid out for it, being contained.
  useLayoutEffect(() => {
    const face = faceRef.current;
    if (!face || !current || current.tight || fitsAsLaidOut(face, lines)) return;
    const fewer = shortened(current.pieces);
    if (fewer) setDrawn({ ...current, pieces: fewer });
  }, [current, lines]);

  const shown = current?.pieces ?? line;
  const tight = !!current?.tight;
  const pieceNodes = lone
    ? drawPiece(shown[0], tight)
    : shown.map((p, i) =>
        p.name ? (
          <span key={i} className="cut-name" dir={baseDirection(p.text)}>
            {drawPiece(p, tight)}
          </span>
        ) : (
          <Fragment key={i}>{drawPiece(p, tight)}</Fragment>
        ),
      );
  return (
    <Tag
      ref={ref as never}
      className={[
        className,
        "cut-box",
        lines > 1 && "cut-lines",
        !lone && lines === 1 && "cut-line",
      ]
        .filter(Boolean)
        .join(" ")}
      title={title ?? withoutIsolates(text)}
      dir={!ownDir && lone && !mixesDirections(text) ? "auto" : dir}
      data-whole={lineText(line)}
      style={
        least ? { minWidth: leastOf!.sized ? `${least}px` : `min(${least}px, 100%)` } : undefined
      }
    >
      <span
        ref={faceRef}
        className={["cut-face", current && "is-cut", tight && "is-tight"].filter(Boolean).join(" ")}
      >
        {/* Tight, what shows is clipped in one box and the face draws "…" after it. */}
        {tight ? <span className="cut-clip">{pieceNodes}</span> : pieceNodes}
      </span>
    </Tag>
  );
}

// A box in a table that sizes its columns by their content: the column grows to the box's least
// width. Elsewhere the least width keeps to the container, which sets the room.
const sizedByContent = (el: HTMLElement) => {
  const table = el.closest("td, th")?.closest("table");
  return !!table && getComputedStyle(table).tableLayout === "auto";
};

// A cut start that leaves an isolate open closes it in its "…" (drawn, not part of the text), so
// "…" follows it in the line's direction.
const closing = (p: ShownPiece) => {
  const open = p.cut ? openIsolates(p.shown) : 0;
  return open ? ({ "--cut-close": `"${"\u2069".repeat(open)}"` } as CSSProperties) : undefined;
};

const isCut = (line: readonly ShownPiece[]) => line.some((p) => p.cut || p.hidden);

// What shows, with "…" drawn after it (not part of the text), then what is only said. A name keeps
// the same elements cut or whole, only their text and classes changing: a cut inserts no element,
// so no `:has()` rule around it restyles its row. The words of a line stay plain text unless cut
// (over two lines, where the cut may fall in them). Tight, the face draws "…" itself after the
// clipped grapheme.
function drawPiece(p: ShownPiece, tight = false): ReactNode {
  if (!p.name && !p.cut && !p.hidden) return p.shown;
  return (
    <>
      <span className={p.cut && !tight ? "cut-shown cut-end" : "cut-shown"} style={closing(p)}>
        {p.shown}
      </span>
      <span className="cut-hidden">{p.hidden}</span>
    </>
  );
}
