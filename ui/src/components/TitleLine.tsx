import type { ReactNode } from "react";
import { linePieces } from "../format/textDirection";
import { ClampText, CutText } from "./CutText";

/**
 * A text that may be, or may hold, the universe's titles at their bound. A line holding titles or
 * names set apart (relabelApart, `isolated`: "2× <title>", "Best: <title>") keeps to one line, the
 * words around them kept and each name cut at its own end in its own direction, as CutText cuts a
 * line of names; `wrap` lets it take more lines, broken at its spaces. Any other text (a title
 * alone, set in its own direction) is ClampText's, held to two lines past `most` characters.
 */
export function TitleLine({
  text,
  className,
  most = 0,
  wrap,
}: {
  text: ReactNode;
  className?: string;
  most?: number;
  wrap?: boolean;
}) {
  if (typeof text === "string" && linePieces(text).some((p) => p.name))
    return (
      <CutText
        className={className ? `title-line ${className}` : "title-line"}
        text={text}
        wrap={wrap}
      />
    );
  return <ClampText className={className} text={text} most={most} />;
}
