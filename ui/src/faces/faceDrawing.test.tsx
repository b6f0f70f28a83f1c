import { describe, expect, it } from "vitest";
import { renderToStaticMarkup } from "react-dom/server";
import { brightness, faceColors, mixHex } from "./faceColors";
import { beardChance, faceDims, showsBeard, smoothPath, symmetricPoints } from "./faceGeometry";
import { makeFace, type Face } from "./makeFace";
import { PlayerFace } from "./PlayerFace";

const base = makeFace("3|Sam Cole|Ames, IA"); // light skin, freckles
const withFace = (over: Partial<Face>): Face => ({ ...base, ...over });

describe("colour aids", () => {
  it.each([
    ["#000000", "#ffffff", 0.5, "#808080"],
    ["#102030", "#102030", 0.7, "#102030"],
    ["#ff0000", "#0000ff", 0.25, "#bf0040"],
    ["#ffffff", "#000000", 1.2, "#000000"],
  ])("mixHex(%s, %s, %d) is %s", (a, b, t, out) => {
    expect(mixHex(a, b, t)).toBe(out);
  });

  it("weighs brightness by channel", () => {
    expect(brightness("#ffffff")).toBeCloseTo(1, 10);
    expect(brightness("#00ff00")).toBeCloseTo(0.587, 10);
  });
});

describe("face colours", () => {
  it.each([
    // White cap: a dark secondary keeps contrast as the mark and trims the jersey.
    ["#ffffff", "#cc0000", "#cc0000", "#cc0000"],
    // White cap with a pale secondary: a near-black mark, trim still the secondary.
    ["#ffffff", "#eeeeee", "#15181b", "#eeeeee"],
    // Dark cap with a dark secondary: a white mark, the cap colour trims.
    ["#13294b", "#1a1a1a", "#ffffff", "#13294b"],
    ["#13294b", "#f0b323", "#f0b323", "#13294b"],
  ])("cap %s with %s: mark %s, trim %s", (primary, secondary, mark, trim) => {
    const c = faceColors(base, { primary, secondary });
    expect(c.markFill).toBe(mark);
    expect(c.jerseyTrim).toBe(trim);
  });

  it("shades skin less on the darkest tones", () => {
    const dark = faceColors(withFace({ skin: 7 }));
    expect(dark.shadow).toBe(mixHex("#6e4229", "#3a1a0e", 0.2));
    expect(dark.deepShadow).toBe(mixHex("#6e4229", "#2a120a", 0.4));
    const light = faceColors(withFace({ skin: 1 }));
    expect(light.shadow).toBe(mixHex("#efc6a6", "#3a1a0e", 0.3));
  });
});

describe("ageing and measurements", () => {
  it.each([
    [0, 0.05, true],
    [0, 0.06, false],
    [4, 0.37, true],
    [4, 0.38, false],
    [2, 0.17, true],
  ])("year %d with beardiness %d shows a beard: %s", (year, beardiness, shows) => {
    expect(showsBeard(withFace({ beardiness }), year)).toBe(shows);
  });

  it("lowers the chin and widens the neck with age", () => {
    const young = faceDims(base, 0, false);
    const old = faceDims(base, 4, false);
    expect(old.Y - young.Y).toBeCloseTo(3.2, 10);
    expect(old.N - young.N).toBeCloseTo(1.6, 10);
    expect(beardChance).toEqual([0.06, 0.1, 0.18, 0.28, 0.38]);
  });

  it.each([
    ["grin", 0.9, [2.4, 2.4]],
    ["smirk", 0.6, [1.9, 0.1]],
    ["smirk", 0.4, [0.1, 1.9]],
    ["stoic", 0.9, [-0.2, -0.2]],
    ["neutral", 0.9, [0.88, 0.88]],
    ["neutral", 0, [-0.25, -0.25]],
    ["squint", 1, [1.04, 1.04]],
  ] as const)("%s with smile %d lifts the corners %j", (expression, smile, corners) => {
    const d = faceDims(withFace({ expression, smile }), 2, false);
    expect(d.corners[0]).toBeCloseTo(corners[0], 10);
    expect(d.corners[1]).toBeCloseTo(corners[1], 10);
  });

  it("builds a flat brim shallower than any curved one", () => {
    expect(faceDims(withFace({ gear: "flat" }), 2, false).B).toBe(1.2);
    expect(faceDims(withFace({ gear: "none", brim: 0 }), 2, false).B).toBe(4);
    expect(faceDims(withFace({ gear: "backward" }), 2, false).capShadowY).toBe(88);
  });

  it("mirrors the inner points of a half outline", () => {
    expect(
      symmetricPoints([
        [100, 0],
        [80, 10],
        [90, 20],
        [100, 30],
      ]),
    ).toEqual([
      [100, 0],
      [80, 10],
      [90, 20],
      [100, 30],
      [110, 20],
      [120, 10],
    ]);
  });

  it("writes smooth curves with one decimal, holding open ends", () => {
    expect(
      smoothPath(
        [
          [0, 0],
          [6, 0],
          [12, 6],
        ],
        false,
      ),
    ).toBe("M0,0C1,0 4,-1 6,0C8,1 11,5 12,6");
  });
});

describe("PlayerFace", () => {
  const draw = (props: Partial<Parameters<typeof PlayerFace>[0]>) =>
    renderToStaticMarkup(<PlayerFace faceKey="3|Sam Cole|Ames, IA" mark="TCU" {...props} />);

  it("draws the simple version at 48 px and the full one at 49", () => {
    const small = draw({ size: 48 });
    const big = draw({ size: 49 });
    for (const costly of ["<filter", "<pattern", ">TCU<", "#8a4a2a"]) {
      expect(small).not.toContain(costly);
      expect(big).toContain(costly);
    }
  });

  it("sizes the cap's mark by its graphemes, not its code units", () => {
    const size = (mark: string) => draw({ size: 96, mark }).match(/font-size="(\d+)"/)?.[1];
    expect(size("𞤀")).toBe(size("A"));
    expect(size("👩‍🌾")).toBe(size("A"));
    expect(size("TC")).not.toBe(size("A"));
  });

  it("draws the same markup for the same key and labels it only when titled", () => {
    expect(draw({})).toBe(draw({}));
    expect(draw({ title: "Sam Cole portrait" })).toContain('aria-label="Sam Cole portrait"');
    expect(draw({})).toContain('aria-hidden="true"');
  });

  it("crops to the head or the bust", () => {
    expect(draw({ crop: "head" })).toContain('viewBox="40 36 120 120"');
    expect(draw({})).toContain('viewBox="24 38 152 152"');
  });
});
