import type { ReactNode } from "react";

/**
 * A name held to one line: where it does not fit it ends in "…", and hovering shows it whole.
 * `as` picks the element (a heading, a table cell's content, a link's text).
 */
export function CutText({
  text,
  className,
  as: Tag = "span",
  children,
}: {
  text: string;
  className?: string;
  as?: "span" | "div" | "strong" | "h1" | "h2" | "h3" | "h4";
  children?: ReactNode;
}) {
  return (
    <Tag className={className ? `cut-text ${className}` : "cut-text"} title={text}>
      {children ?? text}
    </Tag>
  );
}
