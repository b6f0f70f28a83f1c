// Names in one line of text, each with what follows it ("New Mexico 8, Lake State 5", "S1 1-0 ·
// S3 1-1"): every name is set apart in its own direction, so a right-to-left one keeps what
// follows it beside it and the line keeps its order.
import { Fragment } from "react";

export interface NamePart {
  name: string;
  after?: string | number;
}

/** The line as plain text, for a title or a label. */
export const partsText = (parts: readonly NamePart[], separator: string) =>
  parts.map((p) => (p.after === undefined ? p.name : `${p.name} ${p.after}`)).join(separator);

export function NameParts({ parts, separator }: { parts: readonly NamePart[]; separator: string }) {
  return (
    <>
      {parts.map((p, i) => (
        <Fragment key={i}>
          {i > 0 && separator}
          <bdi>{p.name}</bdi>
          {p.after !== undefined && ` ${p.after}`}
        </Fragment>
      ))}
    </>
  );
}
