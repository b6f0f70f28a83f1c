// The web-view module: loaded on demand (`import('./api/webview')`) by the UI scale control.
// In the desktop window the zoom is the web view's own; elsewhere the page zooms itself.
import { bridge } from "./bridge";

export function setZoom(factor: number): Promise<void> {
  const b = bridge();
  if (b?.setZoom) return b.setZoom(factor).then(() => undefined);
  document.documentElement.style.setProperty("zoom", String(factor));
  return Promise.resolve();
}
