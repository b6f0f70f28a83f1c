// A test-only page (never bundled into the game): cut names in boxes that all take the width of
// one container, as a window's do, so a browser test can change that width any way a player
// might (a storm of sizes, a slow drag, the interface's scale) and compare each cut with a fresh
// draw at the same width. `window.redraw()` draws every box anew.
import { StrictMode, useState } from "react";
import { createRoot } from "react-dom/client";
import "../../../ui/src/theme/theme.css";
import "./resize.css";
import { ClampText, CutText } from "../../../ui/src/components/CutText";
import { isolated } from "../../../ui/src/format/textDirection";
import { nameCases } from "./nameTable";

// Names of scripts that lay out apart (right to left, without spaces, stacked, clustered) in the
// shapes that get cut, and graphemes wider than a narrow box: an emoji sequence the font draws as
// several glyphs, and a ligature that is one grapheme.
const scripts = ["Latin", "Hebrew", "Arabic", "Devanagari", "Thai", "Tibetan", "CJK", "Emoji"];
const names = [
  ...nameCases.filter(
    (c) =>
      scripts.includes(c.script) && !c.shape.endsWith("letter") && !c.shape.endsWith("letters"),
  ),
  { script: "Emoji", shape: "wide sequence", name: "👩🏽‍🦰‍🧑🏿‍🦲‍🐈‍⬛" },
  { script: "Arabic", shape: "one wide grapheme", name: "\uFDFD" },
].map((c) => c.name);

function Boxes() {
  return (
    <>
      {names.map((name, i) => (
        <div className="case" key={i}>
          <div className="box" data-kind="line">
            <CutText text={name} />
          </div>
          <div className="box" data-kind="row">
            <span className="name-line">
              <span>#{i + 1}</span>
              <CutText text={name} />
              <span>12-4</span>
            </span>
          </div>
          <div className="box" data-kind="wrap">
            <CutText text={name} wrap />
          </div>
          <div className="box" data-kind="clamp">
            <ClampText text={`${name} ${name}`} most={24} />
          </div>
          <div className="box" data-kind="names">
            <CutText
              text={`T8 · plays ${isolated(name)} at ${isolated(names[(i + 7) % names.length])}`}
            />
          </div>
        </div>
      ))}
    </>
  );
}

function Page() {
  const [generation, setGeneration] = useState(0);
  (window as unknown as { redraw: () => void }).redraw = () => setGeneration((g) => g + 1);
  return (
    <main id="room">
      <Boxes key={generation} />
    </main>
  );
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <Page />
  </StrictMode>,
);
