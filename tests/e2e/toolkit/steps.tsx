// A test-only page (never bundled into the game): lists of steps, each a two-line title beside
// what it reveals, in flex rows whose other side changes as the steps are revealed, for a browser
// test to count the frames the titles take to settle.
import { StrictMode, useState } from "react";
import { createRoot } from "react-dom/client";
import "../../../ui/src/theme/theme.css";
import "../../../ui/src/screens/records/records.css";
// The game's sheets hold `:has()` rules that a change of text anywhere in the page may match.
import "../../../ui/src/screens/recruiting/recruiting.css";
import { TitleLine } from "../../../ui/src/components/TitleLine";
import { nameCases, widths } from "./nameTable";

const winner = "Maximilian-Alexander Wolfeschlegelsteinhausen";

function Steps({ width }: { width: number }) {
  const [open, setOpen] = useState(0);
  return (
    <section data-width={width} style={{ width: width - 6 * open }}>
      <button type="button" className="reveal" onClick={() => setOpen((n) => n + 1)}>
        Reveal
      </button>
      <ol className="ceremony-steps">
        {nameCases.map((c, i) => (
          <li key={i}>
            <button type="button" className="ceremony-step">
              <TitleLine className="ceremony-step-label" text={`${c.name} of the Year`} />
              <span className="faint">{i < open ? winner.slice(0, 8 + ((i * 7) % 40)) : "—"}</span>
            </button>
          </li>
        ))}
      </ol>
    </section>
  );
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <main className="steps detail">
      {widths.map((w) => (
        <Steps key={w} width={w} />
      ))}
    </main>
  </StrictMode>,
);
