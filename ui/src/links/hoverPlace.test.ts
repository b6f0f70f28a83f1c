import { describe, expect, it } from "vitest";
import { hoverPlace } from "./hoverPlace";

const place = (button: { left: number; top: number; bottom: number }, zoom = 1) =>
  hoverPlace({ button, cardHeight: 200, windowWidth: 1000, windowHeight: 800, zoom });

describe("hover card placement", () => {
  it("opens 8 px below a button with room beneath it", () => {
    expect(place({ left: 100, top: 100, bottom: 120 })).toEqual({
      left: 100,
      top: 128,
      width: 310,
    });
  });

  it("opens 8 px above a button near the bottom edge", () => {
    // Below would end at 780 + 8 + 200 = 988, past 800 − 12.
    expect(place({ left: 100, top: 760, bottom: 780 }).top).toBe(760 - 8 - 200);
  });

  it("keeps 12 px from the right edge", () => {
    expect(place({ left: 900, top: 100, bottom: 120 }).left).toBe(1000 - 310 - 12);
  });

  it("keeps 12 px from the top when neither side fits", () => {
    const tall = hoverPlace({
      button: { left: 5, top: 50, bottom: 70 },
      cardHeight: 790,
      windowWidth: 1000,
      windowHeight: 800,
      zoom: 1,
    });
    expect(tall).toMatchObject({ left: 12, top: 12 });
  });

  it("works in screen pixels and hands back layout pixels under a zoom", () => {
    // At zoom 2 the card is 310 layout px, 620 screen px wide.
    expect(place({ left: 600, top: 100, bottom: 120 }, 2)).toEqual({
      left: (1000 - 620 - 12) / 2,
      top: 128 / 2,
      width: 310,
    });
    expect(place({ left: 0, top: 0, bottom: 0 }, 0).width).toBe(310);
  });

  it("narrows the card to the window", () => {
    expect(
      hoverPlace({
        button: { left: 0, top: 0, bottom: 0 },
        cardHeight: 10,
        windowWidth: 300,
        windowHeight: 800,
        zoom: 1,
      }).width,
    ).toBe(276);
  });
});
