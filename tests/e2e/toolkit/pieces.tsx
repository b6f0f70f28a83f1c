// A test-only page (never bundled into the game): every piece that shows a name or a title, drawn
// with a generated table of names at several widths, for a browser test to read.
import { StrictMode, useState } from "react";
import { createRoot } from "react-dom/client";
import "../../../ui/src/theme/theme.css";
import { ClampText, CutText } from "../../../ui/src/components/CutText";
import { Select } from "../../../ui/src/components/Select";
import { Button } from "../../../ui/src/components/Button";
import { DataTable, type Column } from "../../../ui/src/tables/DataTable";
import { SchoolLine } from "../../../ui/src/links/SchoolLine";
import { SchoolRegistry } from "../../../ui/src/schools/schools";
import { isolated } from "../../../ui/src/format/textDirection";
import { nameCases, widths, type NameCase } from "./nameTable";

// A piece holding one name: `data-name` is the name it must show (its start) and say (whole).
function Piece({
  kind,
  name,
  width,
  children,
}: {
  kind: string;
  name: string;
  width: number;
  children: React.ReactNode;
}) {
  return (
    <div className="piece" data-piece={kind} data-name={name} style={{ width }}>
      {children}
    </div>
  );
}

function OneSelect({ c, width }: { c: NameCase; width: number }) {
  const [value, setValue] = useState(0);
  return (
    <Select
      label={`Program ${c.script} ${c.shape}`}
      value={value}
      options={[
        { value: 0, label: c.name },
        { value: 1, label: "Lake" },
      ]}
      onChange={setValue}
      width={width}
    />
  );
}

const other = "Lake State";
const columns = (width: number): Column<NameCase>[] => [
  {
    key: "school",
    label: "School",
    render: (c) => (
      <span className="piece" data-piece="table school" data-name={c.name}>
        <SchoolLine id={1} school={c.name} lead={<span>{width}</span>} />
      </span>
    ),
  },
  {
    key: "title",
    label: "Title",
    render: (c) => (
      <span className="piece" data-piece="table title" data-name={c.name}>
        <ClampText text={c.name} most={0} />
      </span>
    ),
  },
  { key: "w", label: "W", align: "right", render: () => "31" },
];

function Width({ width }: { width: number }) {
  return (
    <section data-width={width} className="pieces-width">
      {nameCases.map((c, i) => (
        <div key={i} className="pieces-case" data-script={c.script} data-shape={c.shape}>
          <Piece kind="one line" name={c.name} width={width}>
            <CutText text={c.name} />
          </Piece>
          <Piece kind="wrapped" name={c.name} width={width}>
            <CutText text={c.name} wrap />
          </Piece>
          <Piece kind="two-line title" name={c.name} width={width}>
            <ClampText text={c.name} most={0} />
          </Piece>
          {/* A grid cell sizes its track by what its items hold at least. */}
          <Piece kind="grid cell" name={c.name} width={width}>
            <div style={{ display: "grid" }}>
              <CutText text={c.name} />
            </div>
          </Piece>
          <Piece kind="heading" name={c.name} width={width}>
            <CutText as="h3" text={c.name} />
          </Piece>
          <Piece kind="select's choice" name={c.name} width={width}>
            <OneSelect c={c} width={width} />
          </Piece>
          {/* The button's own words take their room besides the name's. */}
          <Piece kind="button" name={`Take Over ${c.name}`} width={width + 80}>
            <Button style={{ maxWidth: "100%" }}>
              <CutText text={`Take Over ${isolated(c.name)}`} />
            </Button>
          </Piece>
          <Piece kind="line of names" name={`${c.name} · plays ${other}`} width={width}>
            <CutText text={`${isolated(c.name)} · plays ${isolated(other)}`} />
          </Piece>
        </div>
      ))}
      <div style={{ width: width + 90 }} className="pieces-table">
        <DataTable
          label={`Schools at ${width}`}
          columns={columns(width)}
          rows={nameCases}
          rowKey={(c) => `${c.script} ${c.shape}`}
        />
      </div>
      <div className="pieces-list">
        <Select
          label={`Every name at ${width}`}
          value={-1}
          options={nameCases.map((c, i) => ({ value: i, label: c.name }))}
          onChange={() => {}}
          width={width}
          placeholder="Pick"
        />
      </div>
    </section>
  );
}

// The interface's scale, as the A+ control sets it: the root's zoom.
const zoom = new URLSearchParams(location.search).get("zoom");
if (zoom) document.documentElement.style.setProperty("zoom", zoom);

// The open lists' names in order, for the test to read them against.
(window as unknown as { pieceNames: string[] }).pieceNames = nameCases.map((c) => c.name);

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <SchoolRegistry programs={[]}>
      <main className="pieces">
        {widths.map((w) => (
          <Width key={w} width={w} />
        ))}
      </main>
    </SchoolRegistry>
  </StrictMode>,
);
