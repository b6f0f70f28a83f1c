import { afterEach, describe, expect, it } from "vitest";
import { hintsEnabled, setHintsEnabled, takeHint } from "./hints";

afterEach(() => localStorage.clear());

describe("phase hints", () => {
  it("gives each phase's hint once, and nothing for a phase without one", () => {
    expect(takeHint("preseason")).toMatchObject({ title: "Preseason", hold: true });
    expect(takeHint("preseason")).toBeNull();
    expect(takeHint("regular_season")?.body).toBe(
      "Sim by the week, or Play Next Game to manage one yourself.",
    );
    expect(takeHint("recruiting")).toBeNull();
  });

  it("gives nothing while off, and every hint again once turned back on", () => {
    takeHint("preseason");
    setHintsEnabled(false);
    expect(hintsEnabled()).toBe(false);
    expect(localStorage.getItem("hints.off")).toBe("1");
    expect(takeHint("regular_season")).toBeNull();
    setHintsEnabled(true);
    expect(localStorage.getItem("hints.off")).toBeNull();
    expect(takeHint("preseason")?.title).toBe("Preseason");
    expect(takeHint("regular_season")?.title).toBe("Regular season");
  });
});
