import type { ReactNode } from "react";

/**
 * A name held to one line: where it does not fit it ends in "…", and hovering shows it whole.
 * `as` picks the element (a heading, a table cell's content, a link's text). With `wrap` it may
 * take more lines, broken at its spaces; only a word longer than a line is cut. The name takes
 * the direction of its own script, so a right-to-left one is cut at its end, not its start.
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
  const classes = ["cut-text", wrap && "wraps", className].filter(Boolean).join(" ");
  return (
    <Tag className={classes} title={text} dir="auto">
      {children ?? text}
    </Tag>
  );
}

/**
 * A text that may be long (a universe's title at its bound): past `most` characters it keeps to
 * two lines, cut with "…", and hovering shows it whole. `className` is kept either way.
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
  if (typeof text !== "string" || text.length <= most)
    return className ? <span className={className}>{text}</span> : <>{text}</>;
  return (
    <span className={className ? `${className} clamp-2` : "clamp-2"} title={title ?? text}>
      {text}
    </span>
  );
}
