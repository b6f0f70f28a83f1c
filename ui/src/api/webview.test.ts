import { afterEach, describe, expect, it } from "vitest";
import { setZoom } from "./webview";

afterEach(() => {
  delete window.__corvane__;
  document.documentElement.style.removeProperty("zoom");
});

describe("setZoom", () => {
  it("asks the window to zoom its web view and leaves the page's own zoom alone", async () => {
    const factors: number[] = [];
    window.__corvane__ = {
      invoke: () => Promise.resolve(null),
      setZoom: (factor) => {
        factors.push(factor);
        return Promise.resolve(null);
      },
    };
    await setZoom(1.25);
    expect(factors).toEqual([1.25]);
    expect(document.documentElement.style.getPropertyValue("zoom")).toBe("");
  });

  it("zooms the document itself outside the window", async () => {
    window.__corvane__ = { invoke: () => Promise.resolve(null) };
    await setZoom(0.9);
    expect(document.documentElement.style.getPropertyValue("zoom")).toBe("0.9");
  });
});
