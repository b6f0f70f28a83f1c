// Names in one line of text, each with what follows it ("New Mexico 8, Lake State 5", "S1 1-0 ·
// S3 1-1"): every name is set apart in its own direction, so a right-to-left one keeps what
// follows it beside it and the line keeps its order. What follows a name (a score, "0-1 on the
// road") is never broken: a line whose names break anywhere (CJK) would break a record at its dash.
import { Fragment } from "react";
import { isolated } from "../format/textDirection";

export interface NamePart {
  name: string;
  after?: string | number;
}

/** The line as plain text, for a title or a label. */
export const partsText = (parts: readonly NamePart[], separator: string) =>
  parts.map((p) => (p.after === undefined ? p.name : `${p.name} ${p.after}`)).join(separator);

/** The line as text for a measured cut: each name set apart, cut at its own end. */
export const partsApart = (parts: readonly NamePart[], separator: string) =>
  parts
    .map((p) => (p.after === undefined ? isolated(p.name) : `${isolated(p.name)} ${p.after}`))
    .join(separator);

export function NameParts({ parts, separator }: { parts: readonly NamePart[]; separator: string }) {
  return (
    <>
      {parts.map((p, i) => (
        <Fragment key={i}>
          {i > 0 && separator}
          <bdi>{p.name}</bdi>
          {p.after !== undefined && (
            <>
              {" "}
              <span className="part-after">{p.after}</span>
            </>
          )}
        </Fragment>
      ))}
    </>
  );
}

/** A place: its city set apart in its own direction, then ", " and its state, set apart too. */
export function Place({ city, state }: { city: string; state?: string | null }) {
  const parts = [city, state].filter((name): name is string => !!name).map((name) => ({ name }));
  return <NameParts parts={parts} separator=", " />;
}

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** A text made elsewhere (a note of the week) that holds `names`: each is set apart in its own
 * direction where it comes. */
export function NamesInText({ text, names }: { text: string; names: readonly string[] }) {
  const known = names.filter(Boolean).sort((a, b) => b.length - a.length);
  if (known.length === 0) return <>{text}</>;
  const parts = text.split(new RegExp(`(${known.map(escaped).join("|")})`));
  return <>{parts.map((part, i) => (i % 2 === 1 ? <bdi key={i}>{part}</bdi> : part))}</>;
}
