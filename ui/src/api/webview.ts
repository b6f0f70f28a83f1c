// The web-view module, loaded on demand: zooms the desktop window's web view.
import { bridge } from './bridge';

export function setZoom(factor: number): Promise<unknown> {
  const b = bridge();
  if (!b?.setZoom) return Promise.reject('the web view cannot be zoomed here');
  return b.setZoom(factor);
}
