// What the page shows when drawing fails: the report and the ways out.
import { Component, useState, type ErrorInfo, type ReactNode } from "react";
import { Button } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { copyText, crashData } from "./crash.data";

export function CopyReportButton({ text, size }: { text: string; size?: "sm" }) {
  const [copied, setCopied] = useState(false);
  return (
    <Button
      size={size}
      disabled={text === ""}
      onClick={() => copyText(text).then((ok) => ok && setCopied(true))}
    >
      <Icon name={copied ? "check" : "news"} />
      {copied ? "Copied" : "Copy Report"}
    </Button>
  );
}

export function CrashPanel({ report }: { report: string }) {
  const toMenu = () => {
    const reload = () => window.location.reload();
    crashData.closeSave().then(reload, reload);
  };
  return (
    <div className="crash">
      <div className="crash-panel">
        <span className="eyebrow">Error</span>
        <h1 className="display">Something broke.</h1>
        <p>
          A report was saved to the logs folder. Your save is intact up to the last completed
          action.
        </p>
        <pre className="crash-report">{report || "Writing the report…"}</pre>
        <div className="crash-actions">
          <CopyReportButton text={report} />
          <Button onClick={() => crashData.openLogs().catch(() => {})}>Open Logs Folder</Button>
          <Button variant="primary" onClick={toMenu}>
            <Icon name="exit" /> Main Menu
          </Button>
        </div>
      </div>
    </div>
  );
}

interface BoundaryState {
  failed: boolean;
  report: string;
}

/** Replaces the page with the crash panel when a component fails while drawing. */
export class ErrorBoundary extends Component<{ children: ReactNode }, BoundaryState> {
  state: BoundaryState = { failed: false, report: "" };

  static getDerivedStateFromError(): Partial<BoundaryState> {
    return { failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    const message = error instanceof Error ? error.message : String(error);
    const stack = error instanceof Error ? (error.stack ?? "") : "";
    const detail = `${stack}\n\nComponents:${info.componentStack ?? ""}`;
    crashData.reportCrash(message, detail).then(
      (report) => this.setState({ report }),
      () => this.setState({ report: `${message}\n\n${detail}` }),
    );
  }

  render() {
    return this.state.failed ? <CrashPanel report={this.state.report} /> : this.props.children;
  }
}
