// The Main Menu's notice of a crash last time.
import { useEffect, useState } from "react";
import { Button } from "../../components/Button";
import { CopyReportButton } from "../crash/CrashPanel";
import { crashData } from "../crash/crash.data";
import { menuData, type LastCrash } from "./MainMenu.data";

export function CrashNotice() {
  const [crash, setCrash] = useState<LastCrash | null>(null);
  useEffect(() => {
    menuData.lastCrash().then(setCrash, () => {});
  }, []);
  if (!crash) return null;
  return (
    <div className="crash-notice" role="status">
      <p>
        The game closed unexpectedly last time.<span className="muted"> A report was saved.</span>
      </p>
      <div className="crash-notice-actions">
        <CopyReportButton text={crash.report} size="sm" />
        <Button size="sm" variant="quiet" onClick={() => crashData.openLogs().catch(() => {})}>
          Open Folder
        </Button>
        <Button
          size="sm"
          variant="quiet"
          onClick={() => {
            setCrash(null);
            menuData.dismissCrash().catch(() => {});
          }}
        >
          Dismiss
        </Button>
      </div>
    </div>
  );
}
