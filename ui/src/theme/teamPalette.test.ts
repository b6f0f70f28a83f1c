import { describe, expect, it } from "vitest";
import {
  contrast,
  hue,
  isBlueish,
  isGreyish,
  isSkinLike,
  lightenTo,
  luminance,
  parseHex,
  readableInk,
  toHex,
  darkSurface,
} from "./colors";
import { teamPalette } from "./teamPalette";

describe("colour rules", () => {
  it.each([
    ["#fff", [255, 255, 255]],
    ["#0a0B0c", [10, 11, 12]],
    [" #123456 ", [0x12, 0x34, 0x56]],
    ["123456", null],
    ["#12345", null],
    ["#ggg", null],
  ])("parseHex(%j)", (text, rgb) => {
    expect(parseHex(text)).toEqual(rgb);
  });

  it("writes rounded, clamped channels", () => {
    expect(toHex([35.7, 255.4, -3])).toBe("#24ff00");
  });

  it("measures luminance and contrast like the accessibility formula", () => {
    expect(luminance([255, 255, 255])).toBeCloseTo(1, 10);
    expect(luminance([0, 0, 0])).toBe(0);
    expect(contrast([255, 255, 255], [0, 0, 0])).toBeCloseTo(21, 10);
    expect(contrast([0, 0, 0], [255, 255, 255])).toBeCloseTo(21, 10);
  });

  it.each([
    [[255, 0, 0], 0],
    [[255, 255, 0], 60],
    [[0, 0, 255], 240],
    [[255, 0, 128], 329.88],
    [[9, 9, 9], 0],
  ] as const)("hue of %j is %d", (c, h) => {
    expect(hue(c)).toBeCloseTo(h, 1);
  });

  it.each([
    [[240, 160, 80], true, false, false],
    [[240, 165, 110], true, false, false],
    [[230, 180, 140], false, false, false], // too little chroma to count
    [[0, 120, 255], false, true, false],
    [[120, 120, 150], false, false, true],
    [[200, 30, 30], false, false, false],
  ] as const)("%j: skin-like %s, blue-ish %s, greyish %s", (c, skin, blue, grey) => {
    expect(isSkinLike(c)).toBe(skin);
    expect(isBlueish(c)).toBe(blue);
    expect(isGreyish(c)).toBe(grey);
  });

  it("lightens in steps until the colour reads on the dark surface", () => {
    const lit = lightenTo([19, 41, 75], 3.2);
    expect(contrast(lit, darkSurface)).toBeGreaterThanOrEqual(3.2);
    expect(toHex(lit)).toBe("#5a6981");
    // Already readable: unchanged.
    expect(lightenTo([255, 199, 44], 3.2)).toEqual([255, 199, 44]);
  });

  it("picks white or ink for text", () => {
    expect(readableInk([0, 0, 0])).toEqual([255, 255, 255]);
    expect(readableInk([255, 255, 255])).toEqual([20, 18, 14]);
  });
});

describe("teamPalette", () => {
  // Expected values worked out with an independent implementation of the rules.
  it.each([
    [
      "black primary becomes a dark grey base, yellow secondary stays the accent",
      "#000000",
      "#ffc72c",
      ["#242424", "#ffffff", "#ffc72c", "#ffc72c", "#14120e"],
    ],
    [
      "skin-like orange accent gives way to the lightened primary",
      "#800000",
      "#f0a050",
      ["#800000", "#ffffff", "#f0a050", "#a64d4d", "#ffffff"],
    ],
    [
      "white primary takes ink text and the red as accent",
      "#ffffff",
      "#cc0000",
      ["#ffffff", "#14120e", "#cc0000", "#cc0000", "#ffffff"],
    ],
    [
      "purple and gold",
      "#4b2e83",
      "#b7a57a",
      ["#4b2e83", "#ffffff", "#b7a57a", "#b7a57a", "#14120e"],
    ],
    [
      "same dark colour twice lightens the primary and marks in white",
      "#7a0019",
      "#7b0a1a",
      ["#7a0019", "#ffffff", "#ffffff", "#a24d5e", "#ffffff"],
    ],
    [
      "greyish primary with a readable grey secondary",
      "#808080",
      "#909090",
      ["#808080", "#14120e", "#14120e", "#909090", "#14120e"],
    ],
    ["three-digit forms", "#000", "#fc2", undefined],
  ])("%s", (_what, primary, secondary, expected) => {
    const p = teamPalette(primary, secondary);
    const values = [
      p["--team"],
      p["--team-ink"],
      p["--team-mark"],
      p["--team-accent"],
      p["--team-accent-ink"],
    ];
    if (expected) expect(values).toEqual(expected);
    else expect(values).toEqual(["#242424", "#ffffff", "#ffcc22", "#ffcc22", "#14120e"]);
  });

  it("never returns a skin-like accent", () => {
    for (const s of ["#f0a050", "#e89a5c", "#ff9a55"]) {
      for (const p of ["#13294b", "#800000", "#808080", "#000000", "#f0a050"]) {
        const accent = parseHex(teamPalette(p, s)["--team-accent"])!;
        expect(isSkinLike(accent)).toBe(false);
      }
    }
  });

  it("works a pair out once and serves it from the cache", () => {
    expect(teamPalette("#4b2e83", "#b7a57a")).toBe(teamPalette("#4b2e83", "#b7a57a"));
  });
});
