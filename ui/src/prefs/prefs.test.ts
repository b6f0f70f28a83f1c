import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  parseUiScale,
  readUiScale,
  setUiScale,
  stepUiScale,
  uiScaleEvent,
  uiScaleKey,
  uiScaleKeyStep,
} from "./uiScale";
import {
  navigationPosition,
  navigationPositionKey,
  readNavigationPosition,
  setNavigationPosition,
  subscribeNavigationPosition,
} from "./navigationPosition";

// A window with a storage that can be made to refuse every call.
function fakeWindow(broken = false) {
  const data = new Map<string, string>();
  const target = new EventTarget();
  const refuse = () => {
    throw new Error("SecurityError");
  };
  return Object.assign(target, {
    data,
    localStorage: {
      getItem: (k: string) => (broken ? refuse() : (data.get(k) ?? null)),
      setItem: (k: string, v: string) => (broken ? refuse() : void data.set(k, v)),
    },
  });
}

let win: ReturnType<typeof fakeWindow>;
const rootStyle = new Map<string, string>();

beforeEach(() => {
  win = fakeWindow();
  vi.stubGlobal("window", win);
  vi.stubGlobal("document", {
    documentElement: { style: { setProperty: (k: string, v: string) => rootStyle.set(k, v) } },
  });
});
afterEach(() => {
  vi.unstubAllGlobals();
  rootStyle.clear();
});

describe("UI scale", () => {
  it.each([
    ["0.9", 0.9],
    ["1", 1],
    ["1.15", 1.15],
    ["1.3", 1.3],
    ["1.2", 1],
    ["2", 1],
    ["", 1],
    ["abc", 1],
    [null, 1],
  ])("stored %j reads %d", (text, scale) => {
    expect(parseUiScale(text)).toBe(scale);
  });

  it.each([
    [1, 1, 1.15],
    [1.15, 1, 1.3],
    [1.3, 1, 1.3],
    [1, -1, 0.9],
    [0.9, -1, 0.9],
    [1.3, 0, 1],
    [0.9, 0, 1],
  ])("from %d a step of %d gives %d", (from, d, to) => {
    expect(stepUiScale(from, d)).toBe(to);
  });

  it.each([
    [{ key: "=", ctrlKey: true }, 1],
    [{ key: "+", metaKey: true }, 1],
    [{ key: "-", ctrlKey: true }, -1],
    [{ key: "0", ctrlKey: true }, 0],
    [{ key: "0", ctrlKey: true, altKey: true }, null],
    [{ key: "=" }, null],
    [{ key: "a", ctrlKey: true }, null],
  ])("key %j steps %s", (e, step) => {
    expect(uiScaleKeyStep({ ctrlKey: false, metaKey: false, altKey: false, ...e })).toBe(step);
  });

  it("stores the scale, zooms the page and announces the change", async () => {
    const heard = vi.fn();
    win.addEventListener(uiScaleEvent, heard);
    const applied = setUiScale(1.15);
    expect(win.data.get(uiScaleKey)).toBe("1.15");
    expect(heard).toHaveBeenCalledTimes(1);
    await applied;
    expect(rootStyle.get("zoom")).toBe("1.15");
    expect(readUiScale()).toBe(1.15);
  });

  it("zooms through the desktop bridge when it offers a setter, dropping its failures", async () => {
    const zoom = vi.fn().mockRejectedValue(new Error("no zoom"));
    Object.assign(win, { __corvane__: { invoke: vi.fn(), setZoom: zoom } });
    await setUiScale(1.3);
    expect(zoom).toHaveBeenCalledWith(1.3);
    expect(rootStyle.has("zoom")).toBe(false);
  });

  it("falls back to 1 and drops the write when storage refuses", async () => {
    vi.stubGlobal("window", fakeWindow(true));
    expect(readUiScale()).toBe(1);
    await expect(setUiScale(0.9)).resolves.toBeUndefined();
  });
});

describe("navigation position", () => {
  it.each([
    ["top", "top"],
    ["left", "left"],
    ["TOP", "left"],
    [null, "left"],
  ])("stored %j reads %s", (text, position) => {
    if (text !== null) win.data.set(navigationPositionKey, text);
    expect(readNavigationPosition()).toBe(position);
  });

  it("stores, remembers and announces a change", () => {
    const heard = vi.fn();
    const stop = subscribeNavigationPosition(heard);
    setNavigationPosition("top");
    expect(win.data.get(navigationPositionKey)).toBe("top");
    expect(navigationPosition()).toBe("top");
    expect(heard).toHaveBeenCalledTimes(1);
    stop();
    setNavigationPosition("left");
    expect(heard).toHaveBeenCalledTimes(1);
  });

  it("follows storage changes of its key or of the whole storage from another window", () => {
    const heard = vi.fn();
    const stop = subscribeNavigationPosition(heard);
    const storageEvent = (key: string | null) => Object.assign(new Event("storage"), { key });
    win.data.set(navigationPositionKey, "top");
    win.dispatchEvent(storageEvent("other.key"));
    expect(heard).not.toHaveBeenCalled();
    win.dispatchEvent(storageEvent(navigationPositionKey));
    expect(heard).toHaveBeenCalledTimes(1);
    expect(navigationPosition()).toBe("top");
    win.data.clear();
    win.dispatchEvent(storageEvent(null));
    expect(heard).toHaveBeenCalledTimes(2);
    expect(navigationPosition()).toBe("left");
    stop();
  });

  it("reads left when storage refuses", () => {
    vi.stubGlobal("window", fakeWindow(true));
    expect(readNavigationPosition()).toBe("left");
    expect(() => setNavigationPosition("top")).not.toThrow();
  });
});
