import { describe, expect, it } from "vitest";
import {
  filterOptions,
  infoTipPlace,
  moveActive,
  pushToast,
  selectPopPlace,
  selectRows,
  showsSearch,
  sliderFraction,
  sliderStep,
  stepperState,
  trapFocusTarget,
  type Toast,
} from "./controlMath";

describe("select", () => {
  it.each([
    [undefined, 13, true],
    [undefined, 12, false],
    [true, 3, true],
    [false, 40, false],
  ])("search %s with %d options shows a box: %s", (search, n, shows) => {
    expect(showsSearch(search, n)).toBe(shows);
  });

  it.each([
    [
      "opens below with room",
      { left: 100, top: 100, width: 120, height: 32 },
      1200,
      800,
      1,
      { left: 100, top: 136, width: 200, maxHeight: 360, up: false },
    ],
    [
      "opens upward near the bottom when above has more room",
      { left: 100, top: 600, width: 300, height: 32 },
      1200,
      800,
      1,
      { left: 100, top: 596, width: 300, maxHeight: 360, up: true },
    ],
    [
      "stays down when above is not larger",
      { left: 100, top: 200, width: 300, height: 32 },
      1200,
      450,
      1,
      { left: 100, top: 236, width: 300, maxHeight: 206, up: false },
    ],
    [
      "is held inside the right edge",
      { left: 1100, top: 100, width: 150, height: 32 },
      1200,
      800,
      1,
      { left: 988, top: 136, width: 200, maxHeight: 360, up: false },
    ],
    [
      "is never wider than the window allows",
      { left: 0, top: 10, width: 900, height: 32 },
      500,
      800,
      1,
      { left: 12, top: 46, width: 476, maxHeight: 360, up: false },
    ],
    [
      "divides by the zoom",
      { left: 260, top: 260, width: 260, height: 52 },
      1300,
      1300,
      1.3,
      { left: 200, top: 244, width: 200, maxHeight: 360, up: false },
    ],
  ])("%s", (_what, trigger, w, h, zoom, place) => {
    expect(selectPopPlace(trigger, w, h, zoom)).toEqual(place);
  });

  const options = [
    { value: "a", label: "Arizona", sub: "West", group: "West" },
    { value: "b", label: "Boise", sub: "Mountain", group: "West" },
    { value: "c", label: "Clemson", sub: "ACC East", group: "East" },
    { value: "d", label: "Duke", group: "East" },
    { value: "e", label: "Elon" },
  ];

  it.each([
    ["", ["a", "b", "c", "d", "e"]],
    ["  ARI ", ["a"]],
    ["east", ["c"]],
    ["on", ["a", "c", "e"]],
    ["mountain", ["b"]],
    ["zzz", []],
  ])("search %j keeps %j", (q, values) => {
    expect(filterOptions(options, q).map((o) => o.value)).toEqual(values);
  });

  it("puts a heading before each change of group", () => {
    const rows = selectRows(options).map((r) =>
      r.kind === "group" ? `#${r.label}` : r.option.value,
    );
    expect(rows).toEqual(["#West", "a", "b", "#East", "c", "d", "e"]);
  });

  it.each([
    ["ArrowDown", 3, 20, false, 4],
    ["ArrowDown", 19, 20, false, 19],
    ["ArrowUp", 0, 20, false, 0],
    ["PageDown", 15, 20, false, 19],
    ["PageUp", 10, 20, false, 2],
    ["Home", 10, 20, false, 0],
    ["End", 10, 20, false, 19],
    ["Home", 10, 20, true, null],
    ["End", 10, 20, true, null],
    ["ArrowDown", 0, 0, false, null],
    ["x", 0, 5, false, null],
  ])("%s from %d of %d (search %s) goes to %s", (key, at, n, search, to) => {
    expect(moveActive(key, at, n, search)).toBe(to);
  });
});

describe("slider and stepper", () => {
  it.each([
    [5, 0, 10, 0.5],
    [-3, 0, 10, 0],
    [12, 0, 10, 1],
    [0.5, 0, 1, 0.5],
    [0.5, 0.5, 0.5, 0],
  ])("value %d in %d..%d sits at %d", (v, min, max, f) => {
    expect(sliderFraction(v, min, max)).toBe(f);
  });

  it.each([
    [5, 1, 1, false, 6],
    [5, 1, -1, true, 1],
    [9, 1, 1, true, 10],
    [1, 1, -1, true, 0],
  ] as const)("%d step %d dir %d shift %s gives %d", (v, step, dir, shift, next) => {
    expect(sliderStep(v, step, dir, shift, 0, 10)).toBe(next);
  });

  it.each([
    [2027, false, true],
    [2028, false, false],
    [2029, true, false],
  ])("stepper at %d: previous disabled %s, next disabled %s", (value, prev, next) => {
    const s = stepperState([2029, 2028, 2027], value);
    expect(s.prevDisabled).toBe(prev);
    expect(s.nextDisabled).toBe(next);
  });

  it("disables both steps when the value is not among the items", () => {
    expect(stepperState([1, 2, 3], 9)).toEqual({
      index: -1,
      prevDisabled: true,
      nextDisabled: true,
    });
  });
});

describe("toasts", () => {
  it("keeps at most three: a fourth pushes out the oldest", () => {
    let list: Toast[] = [];
    for (let id = 1; id <= 4; id++) list = pushToast(list, { id, title: `t${id}` });
    expect(list.map((t) => t.id)).toEqual([2, 3, 4]);
  });
});

describe("focus trap", () => {
  it.each([
    [3, -2, false, 0],
    [3, -2, true, 2],
    [3, -1, true, 2],
    [3, 0, true, 2],
    [3, 2, false, 0],
    [3, 1, false, null],
    [3, 1, true, null],
    [0, 0, false, null],
  ])("%d focusables, at %d, shift %s: %s", (n, at, shift, to) => {
    expect(trapFocusTarget(n, at, shift)).toBe(to);
  });
});

describe("information panel", () => {
  it("opens below the trigger when it fits, else above, held inside the window", () => {
    const trigger = { left: 100, top: 100, width: 17, height: 17 };
    expect(infoTipPlace(trigger, { width: 340, height: 200 }, 1200, 800)).toEqual({
      width: 340,
      left: 100,
      top: 125,
    });
    const low = { left: 100, top: 700, width: 17, height: 17 };
    expect(infoTipPlace(low, { width: 340, height: 200 }, 1200, 800)).toEqual({
      width: 340,
      left: 100,
      top: 492,
    });
    const tall = { left: 1000, top: 100, width: 17, height: 17 };
    expect(infoTipPlace(tall, { width: 340, height: 790 }, 1200, 800)).toEqual({
      width: 340,
      left: 848,
      top: 12,
    });
  });

  it("divides by the zoom in force", () => {
    expect(
      infoTipPlace(
        { left: 130, top: 128, width: 20, height: 20 },
        { width: 300, height: 100 },
        1300,
        1300,
        1.3,
      ),
    ).toEqual({ width: 340, left: 100, top: 120 });
  });
});
