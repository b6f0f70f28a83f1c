import { Fragment, type ReactNode } from "react";
import {
  baseDirection,
  directionRuns,
  lineDirection,
  linePieces,
  withoutIsolates,
  type Run,
} from "../format/textDirection";

/**
 * A name held to one line: where it does not fit it ends in "…", and hovering shows it whole.
 * `as` picks the element (a heading, a table cell's content, a link's text). With `wrap` it may
 * take more lines, broken at its spaces; only a word longer than a line is cut. The name takes
 * the direction of its own script, so a right-to-left one is cut at its end, not its start.
 * `text` may be a line holding names set apart with `isolated` ("Leave X for Y"): each name is
 * cut at its end, and the words around them are kept. A name mixing directions is cut run by run,
 * its later runs first, so each keeps its start.
 */
export function CutText({
  text,
  className,
  as: Tag = "span",
  wrap,
  children,
}: {
  text: string;
  className?: string;
  as?: "span" | "div" | "strong" | "h1" | "h2" | "h3" | "h4";
  wrap?: boolean;
  children?: ReactNode;
}) {
  const pieces = linePieces(text);
  const whole = pieces.length === 1 && !pieces[0].name ? directionRuns(text) : null;
  const plain = children !== undefined || (whole !== null && whole.length <= 1);
  const classes = ["cut-text", wrap && "wraps", !plain && !wrap && "cut-line", className]
    .filter(Boolean)
    .join(" ");
  if (plain)
    return (
      <Tag className={classes} title={text} dir="auto">
        {children ?? text}
      </Tag>
    );
  if (wrap)
    return (
      <Tag className={classes} title={text} dir={lineDirection(text)}>
        {whole
          ? whole.map(wrappedRun)
          : pieces.map((p, i) =>
              p.name ? <bdi key={i}>{directionRuns(p.text).map(wrappedRun)}</bdi> : p.text,
            )}
      </Tag>
    );
  return (
    <Tag className={classes} title={text} dir={whole ? baseDirection(text) : lineDirection(text)}>
      {whole
        ? cutRuns(whole)
        : pieces.map((p, i) =>
            p.name ? (
              <span key={i} className="cut-name" dir={baseDirection(p.text)}>
                {cutRuns(directionRuns(p.text))}
              </span>
            ) : (
              <Fragment key={i}>
                {spoken(p.text, "start")}
                <span className="cut-words">{p.text}</span>
                {spoken(p.text, "end")}
              </Fragment>
            ),
          )}
    </Tag>
  );
}

// A run that may break over lines: each word is cut at its own end where it is longer than a
// line, in its run's direction (a box cuts a line at its visual end, a run's start if set
// against the line).
const wrappedRun = (run: Run, key: number) => (
  <bdi key={key} dir={run.dir}>
    {run.text.split(/(\s+)/).map((word, i) =>
      i % 2 === 1 || word === "" ? (
        word
      ) : (
        <span key={i} className="cut-word">
          {word}
        </span>
      ),
    )}
  </bdi>
);

// A space that a piece starts or ends with, drawn inside it, is said beside it too: the name a
// button takes from its text joins its pieces' texts each trimmed.
const spoken = (text: string, at: "start" | "end") =>
  (at === "start" ? /^\s/ : /\s$/).test(text) ? " " : null;

// Each run in its own direction, cut with "…" at its end; what follows a run gives way first.
function cutRuns(runs: readonly Run[]): ReactNode {
  const [first, ...rest] = runs;
  if (!first) return null;
  return (
    <>
      {spoken(first.text, "start")}
      <span className="cut-run" dir={first.dir}>
        {first.text}
      </span>
      {spoken(first.text, "end")}
      {rest.length > 0 && <span className="cut-rest">{cutRuns(rest)}</span>}
    </>
  );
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
    <span
      className={className ? `${className} clamp-2` : "clamp-2"}
      title={title ?? withoutIsolates(text)}
      dir={dir}
    >
      {text}
    </span>
  );
}
