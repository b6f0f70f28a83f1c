// Failure reporting: the log, crash reports, the logs folder and leaving the save.
import { api } from "../../api";

export const crashData = {
  logError: (message: string) => api.logError(message),
  reportCrash: (message: string, detail: string) => api.reportCrash(message, detail),
  openLogs: () => api.openFolder("logs"),
  closeSave: () => api.closeSave(),
};

/** Writes text to the clipboard: true on success. */
export async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

const stackOf = (error: unknown) => (error instanceof Error && error.stack ? error.stack : null);

const send = (text: string) => crashData.logError(text).catch(() => {});

/** Writes a failure nobody shows to the log, as an unhandled rejection would be. */
export function logUnhandled(reason: unknown): void {
  const stack = stackOf(reason);
  send(
    reason instanceof Error
      ? `unhandled: ${reason.message}\n${stack ?? ""}`
      : `unhandled: ${String(reason)}`,
  );
}

/** Sends every uncaught window error and unhandled rejection to the log; installed once. */
export function installWindowErrorLogging(): void {
  window.addEventListener("error", (e) => {
    const stack = stackOf(e.error);
    send(stack ? `${e.message}\n${stack}` : e.message);
  });
  window.addEventListener("unhandledrejection", (e) => logUnhandled(e.reason));
}
