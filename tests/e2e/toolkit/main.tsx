// A test-only page (never bundled into the game) that renders every shared
// control, table, chart and face so a browser test can check them.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "../../../ui/src/theme/theme.css";
import "./page.css";
import { ToolkitPage } from "./ToolkitPage";

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <ToolkitPage />
  </StrictMode>,
);
