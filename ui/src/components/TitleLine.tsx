import type { ReactNode } from "react";
import { lineDirection, linePieces, withoutIsolates } from "../format/textDirection";
import { ClampText, CutText } from "./CutText";

/**
 * A line that may hold the universe's titles and names set apart (relabelApart, `isolated`): kept
 * to two lines as ClampText keeps a text, and each name in it, a title too, cut at its own end in
 * its own direction, the words around them kept. Any other text is ClampText's.
 */
export function TitleLine({
  text,
  className,
  most = 0,
}: {
  text: ReactNode;
  className?: string;
  most?: number;
}) {
  if (typeof text !== "string" || !linePieces(text).some((p) => p.name))
    return <ClampText className={className} text={text} most={most} />;
  return (
    <span
      className={className ? `${className} clamp-2` : "clamp-2"}
      title={withoutIsolates(text)}
      dir={lineDirection(text)}
    >
      <CutText text={text} wrap />
    </span>
  );
}
