import type commandList from "../../../app/dispatch/commands.json";

// The one channel to the back end. The desktop window and the test server both install
// `window.__corvane__` before the page's scripts run; it resolves with a command's reply
// or rejects with the back end's message text.
export interface Bridge {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  // Present in the desktop window only: sets the web view's zoom factor.
  setZoom?(factor: number): Promise<unknown>;
}

declare global {
  interface Window {
    __corvane__?: Bridge;
  }
}

// The command names, from the list the back end's command table is generated from.
export type CommandName = keyof typeof commandList;

export function bridge(): Bridge | undefined {
  return typeof window === "undefined" ? undefined : window.__corvane__;
}

// Sends one command. Without a bridge (the page opened outside the app) the call fails.
export function call<T = unknown>(
  command: CommandName,
  args: Record<string, unknown> = {},
): Promise<T> {
  const b = bridge();
  if (!b) return Promise.reject("the game is not connected");
  return b.invoke(command, args) as Promise<T>;
}
