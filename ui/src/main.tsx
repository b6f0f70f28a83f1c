import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { ErrorBoundary } from "./screens/crash/CrashPanel";
import { installWindowErrorLogging } from "./screens/crash/crash.data";
import "./index.css";
import "./theme/theme.css";
import "./screens/screens.css";
import "./screens/career/career.css";
import "./screens/season.css";
import "./screens/gameday/gameday.css";
import "./screens/review/review.css";
import "./screens/records/records.css";
import "./screens/players.css";
import "./screens/history/history.css";

installWindowErrorLogging();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <ErrorBoundary>
      <App />
    </ErrorBoundary>
  </StrictMode>,
);
