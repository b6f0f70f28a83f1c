import { describe, expect, it } from "vitest";
import { pickOf, picksLeft, trainButtonLabel, trainToast, trainingNames } from "./trainingMath";

describe("training", () => {
  it("counts the picks left, none before the reply and never below zero", () => {
    expect(picksLeft(null)).toBe(0);
    expect(picksLeft({ used: 2, max: 5, picks: [] })).toBe(3);
    expect(picksLeft({ used: 6, max: 5, picks: [] })).toBe(0);
  });

  it("names ratings by the player's kind", () => {
    expect(trainingNames("SS")[4]).toBe("C Glove");
    expect(trainingNames("RP")).toEqual(["Stamina", "Fastball", "Offspeed", "Control", "IQ"]);
  });

  it("finds a pick by player and rating", () => {
    const reply = { used: 1, max: 3, picks: [{ player_id: 4, rating: "Power", gain: 2 }] };
    expect(pickOf(reply, 4, "Power")?.gain).toBe(2);
    expect(pickOf(reply, 4, "Contact")).toBe(null);
    expect(pickOf(reply, 5, "Power")).toBe(null);
  });

  it.each([
    [0, "Eye", "No Picks Left"],
    [2, null, "Pick a Rating"],
    [2, "Eye", "Train Eye"],
  ])("the foot button with %i left and %s chosen reads %s", (left, chosen, label) => {
    expect(trainButtonLabel(left, chosen)).toBe(label);
  });

  it.each([
    [3, "Contact +3", "good"],
    [0, "Contact +0", undefined],
    [-1, "Contact \u22121", undefined],
  ])("a gain of %i toasts %s", (gain, title, tone) => {
    expect(trainToast("Contact", gain, "Al Diaz")).toEqual({ title, body: "Al Diaz", tone });
  });
});
