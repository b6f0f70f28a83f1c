import { describe, expect, it } from "vitest";
import { fnv1a32, mulberry32, weightedPick } from "./random";
import { capMark, classIndex, faceKey, makeFace } from "./makeFace";

describe("hash and generator", () => {
  it.each([
    ["", 2166136261],
    ["a", 0xe40c292c],
    ["foobar", 0xbf9cf968],
    // Code units beyond Latin-1 and a surrogate-free symbol.
    ["Zo\u00eb \u26be", 1332566577],
  ])("fnv1a32(%j) is %d", (key, hash) => {
    expect(fnv1a32(key)).toBe(hash);
  });

  it.each([
    [0, [0.26642920868471265, 0.0003297457005828619, 0.2232720274478197]],
    [0xe40c292c, [0.621685681398958, 0.30822347407229245, 0.36686075991019607]],
  ])("mulberry32(%d) draws the pinned sequence", (seed, draws) => {
    const next = mulberry32(seed);
    expect(draws.map(() => next())).toEqual(draws);
  });

  it.each([
    [0, [1, 1, 2], 0],
    [0.24, [1, 1, 2], 0],
    [0.25, [1, 1, 2], 1],
    [0.5, [1, 1, 2], 2],
    [0.999, [1, 1, 2], 2],
    [0.5, [0, 0, 1, 0], 2],
    // Weights that never reach the draw fall back to the last index.
    [0.3, [0, 0, 0], 2],
  ])("weightedPick(%d, %j) is %d", (draw, weights, index) => {
    expect(weightedPick(draw, weights)).toBe(index);
  });
});

describe("makeFace", () => {
  // Pinned from an independent implementation of the same generator.
  it("reproduces a dark-skinned face exactly", () => {
    expect(makeFace("1042|Tyler Brooks|Macon, GA")).toEqual({
      skin: 7,
      hair: 1,
      iris: 0,
      hairStyle: "buzz",
      head: 0.8770967512391508,
      jaw: 0.10784739907830954,
      chin: 0.9898851900361478,
      chinWidth: 0.4585501120891422,
      eyeHeight: 0.487375233322382,
      eyeGap: 0.6509038859512657,
      eyeShape: 0.20667079649865627,
      browThick: 0.20487988670356572,
      browTilt: 0.6660690964199603,
      browArch: 0.22287930315360427,
      noseWidth: 0.9748336156597361,
      noseLength: 0.0020336047746241093,
      mouthWidth: 0.6485412251204252,
      lips: 0.9020506030879915,
      smile: 0.2960228568408638,
      build: 0.322161492658779,
      brim: 0.8800532510504127,
      sideburns: 0.83801802364178,
      beardiness: 0.3530740630812943,
      beard: "full",
      eyeBlack: true,
      freckles: false,
      expression: "stoic",
      tilt: 0.021102360216900706,
      turn: 0.864365098066628,
      glint: 0.5973230053205043,
      gear: "chain",
    });
  });

  it("reproduces a freckled light-skinned face exactly", () => {
    expect(makeFace("3|Sam Cole|Ames, IA")).toEqual({
      skin: 0,
      hair: 3,
      iris: 5,
      hairStyle: "curls",
      head: 0.5760340457782149,
      jaw: 0.6144769792445004,
      chin: 0.45295693608932197,
      chinWidth: 0.9055458286311477,
      eyeHeight: 0.48012174293398857,
      eyeGap: 0.39362931228242815,
      eyeShape: 0.22858751425519586,
      browThick: 0.7257719656918198,
      browTilt: 0.7459945199079812,
      browArch: 0.24631588789634407,
      noseWidth: 0.2151579160243273,
      noseLength: 0.4118488538078964,
      mouthWidth: 0.5626825643703341,
      lips: 0.15792827229015527,
      smile: 0.47487738635390997,
      build: 0.974878677399829,
      brim: 0.3844021561089903,
      sideburns: 0.7009283390361816,
      beardiness: 0.2195546526927501,
      beard: "stubble",
      eyeBlack: false,
      freckles: true,
      expression: "grin",
      tilt: 0.11153227486647666,
      turn: 0.9330314258113503,
      glint: 0.8009039994794875,
      gear: "none",
    });
  });

  it("draws the same face for the same key and a different one when a letter changes", () => {
    const key = "2|Sam Cole|Ames, IA";
    expect(makeFace(key)).toEqual(makeFace(key));
    expect(makeFace("2|Sam Colf|Ames, IA")).not.toEqual(makeFace(key));
  });

  // Draws before the freckle step: 4 picks, 19 shape values, beard, eye black.
  const drawsBeforeFreckles = 25;

  it("draws for freckles only on light skin, shifting every later value", () => {
    let light = 0;
    let dark = 0;
    for (let i = 0; i < 400; i++) {
      const key = `${i}|Jo Vance|Enid, OK`;
      const face = makeFace(key);
      const next = mulberry32(fnv1a32(key));
      const draws = Array.from({ length: drawsBeforeFreckles + 5 }, () => next());
      let at = drawsBeforeFreckles;
      if (face.skin <= 2) {
        light++;
        expect(face.freckles).toBe(draws[at] < 0.14);
        at++;
      } else {
        dark++;
        expect(face.freckles).toBe(false);
      }
      expect(face.expression).toBe(
        ["neutral", "smirk", "grin", "stoic", "squint"][
          weightedPick(draws[at], [34, 20, 18, 16, 12])
        ],
      );
      expect(face.tilt).toBe(draws[at + 1]);
      expect(face.glint).toBe(draws[at + 3]);
    }
    expect(light).toBeGreaterThan(0);
    expect(dark).toBeGreaterThan(0);
  });

  it("keeps dark faces within their narrower tables", () => {
    for (let i = 0; i < 300; i++) {
      const face = makeFace(`${i}|Lee Park|Mesa, AZ`);
      if (face.skin >= 5) {
        expect(face.hair).toBeLessThanOrEqual(2);
        expect(face.iris).toBeLessThanOrEqual(2);
        expect(face.noseWidth).toBeGreaterThanOrEqual(0.35);
        expect(face.lips).toBeGreaterThanOrEqual(0.4);
      } else {
        expect(face.hairStyle).not.toBe("locs");
        expect(face.noseWidth).toBeLessThan(0.8);
        expect(face.lips).toBeLessThan(0.7);
      }
    }
  });
});

describe("keys, class years and cap marks", () => {
  it("builds the key from id, name and hometown", () => {
    expect(
      faceKey({ id: 1042, first: "Tyler", last: "Brooks", hometown: "Macon", home_state: "GA" }),
    ).toBe("1042|Tyler Brooks|Macon, GA");
  });

  it.each([
    ["IN", 0],
    ["FR", 1],
    ["SO", 2],
    ["JR", 3],
    ["SR", 4],
    ["GR", 4],
    [null, 4],
  ])("classIndex(%s) is %d", (cls, index) => {
    expect(classIndex(cls)).toBe(index);
  });

  it.each([
    ["TCU", "TCU"],
    ["LSU", "LSU"],
    ["A&M", "A&M"],
    ["UC", "UC"],
    ["ABCD", "A"],
    ["Texas Tech", "T"],
    ["east bay", "E"],
    ["", ""],
    // Whole graphemes: a letter outside the Basic Multilingual Plane, an emoji sequence, a
    // letter with its marks, conjoining jamo.
    ["𞤀𞤣𞤤𞤢𞤥", "𞤀"],
    ["𞤢𞤣𞤤𞤢𞤥", "𞤀"],
    ["👩‍🌾 farms", "👩‍🌾"],
    ["e\u0301cole", "E\u0301"],
    ["A\u030Arhus State", "A\u030A"],
    ["\u1112\u1161\u11AB\u1100\u116E\u11A8", "\u1112\u1161\u11AB"],
    [" east bay", "E"],
    ["7 hills", "7"],
  ])("capMark(%j) is %j", (name, mark) => {
    expect(capMark(name)).toBe(mark);
  });
});
