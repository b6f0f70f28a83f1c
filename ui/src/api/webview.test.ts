import { afterEach, describe, expect, it } from 'vitest';
import { canZoomWebView } from './bridge';
import { setZoom } from './webview';

afterEach(() => {
  delete window.__corvane__;
});

describe('setZoom', () => {
  it('asks the window to zoom its web view', async () => {
    const factors: number[] = [];
    window.__corvane__ = {
      invoke: () => Promise.resolve(null),
      setZoom: (factor) => {
        factors.push(factor);
        return Promise.resolve(null);
      },
    };
    expect(canZoomWebView()).toBe(true);
    await setZoom(1.15);
    expect(factors).toEqual([1.15]);
  });

  it('refuses outside the window, where the page zooms itself', async () => {
    window.__corvane__ = { invoke: () => Promise.resolve(null) };
    expect(canZoomWebView()).toBe(false);
    await expect(setZoom(0.9)).rejects.toBeTypeOf('string');
  });
});
