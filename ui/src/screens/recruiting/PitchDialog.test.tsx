import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Pitch } from "../../api/replies/recruiting";
import { PitchDialog } from "./PitchDialog";

const card = { cost: { min: 2, max: 4 }, effect: { min: 3, max: 6 } };
const pitch = (over: Partial<Pitch>): Pitch => ({
  recruit_id: 1,
  coach_id: 1,
  budget: 12,
  remaining: 12,
  gained: 0,
  status: "open",
  hand: [card, card, card],
  plays: [],
  result: null,
  ...over,
});
const snapshot = {
  interest: 50,
  rank: 2,
  rows: [
    { program_id: 1, school: "First", total: 60, rank: 1, tie: 300 },
    { program_id: 9, school: "Mine", total: 50, rank: 2, tie: 500 },
    { program_id: 2, school: "Third", total: 40, rank: 3, tie: 100 },
  ],
};

function show(p: Pitch) {
  const onPlay = vi.fn();
  const onClose = vi.fn();
  render(
    <PitchDialog
      pitch={p}
      name="Cade Rollins"
      coach="Ann Head"
      snapshot={snapshot}
      programId={9}
      busy={false}
      onPlay={onPlay}
      onClose={onClose}
    />,
  );
  return { onPlay, onClose };
}

afterEach(cleanup);

describe("PitchDialog", () => {
  it("cannot be closed while the pitch is open; number keys play and B banks", () => {
    const { onPlay, onClose } = show(pitch({}));
    expect(screen.getByRole("dialog", { name: "Pitch to Cade Rollins" })).toBeTruthy();
    expect(screen.getByRole("button", { name: /End Pitch/ })).toBeTruthy();
    fireEvent.keyDown(document, { key: "Escape" });
    fireEvent.mouseDown(document.querySelector(".modal-backdrop")!);
    fireEvent.keyDown(document, { key: "Enter" });
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(document, { key: "2" });
    fireEvent.keyDown(document, { key: "b" });
    expect(onPlay.mock.calls).toEqual([[1], [null]]);
    expect(screen.getAllByText("Phone Call")).toHaveLength(3);
  });

  it("shows the standing and the bank amount while something is at stake", () => {
    show(pitch({ gained: 11, remaining: 8, plays: [{ card, cost: 4, effect: 11 }] }));
    expect(screen.getByRole("button", { name: /Bank \+11/ })).toBeTruthy();
    expect(document.querySelector(".pitch-standing")!.textContent).toContain("Leads First by 1");
  });

  it("puts the player first when the stake draws him level with a school he beats on the tie", () => {
    show(pitch({ gained: 10, remaining: 8, plays: [{ card, cost: 4, effect: 10 }] }));
    const head = document.querySelector(".pitch-standing")!.textContent;
    expect(head).toContain("2nd → 1st");
    expect(head).not.toContain("to pass");
  });

  it("closes on Enter or Escape once over and ignores B", () => {
    const { onPlay, onClose } = show(
      pitch({ status: "busted", remaining: -2, gained: 9, hand: null }),
    );
    expect(screen.getByText("Busted")).toBeTruthy();
    expect(screen.getByText(/holds 2nd/)).toBeTruthy();
    fireEvent.keyDown(document, { key: "b" });
    expect(onPlay).not.toHaveBeenCalled();
    fireEvent.keyDown(document, { key: "Enter" });
    fireEvent.keyDown(document, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  // What the budget would hold after the card under the pointer: one figure when both ends of
  // the card's cost leave the same amount.
  it.each([
    ["a fixed cost", 32, 30, { min: 13, max: 13 }, "Budget 30 / 32 → 17 left"],
    ["a cost range", 12, 12, { min: 2, max: 4 }, "Budget 12 / 12 → 8–10 left"],
    [
      "a cheap end that spends it all",
      12,
      3,
      { min: 3, max: 5 },
      "Budget 3 / 12 → 0 left, or bust",
    ],
    [
      "a cheap end that leaves some",
      12,
      4,
      { min: 3, max: 5 },
      "Budget 4 / 12 → 0–1 left, or bust",
    ],
  ])("previews the budget after %s", (_, budget, remaining, cost, text) => {
    const dealt = { cost, effect: { min: 3, max: 6 } };
    show(pitch({ budget, remaining, hand: [dealt, card, card] }));
    fireEvent.focus(document.querySelector(".pitch-card")!);
    expect(document.querySelector(".pitch-budget .meter-head")!.textContent).toContain(text);
  });
});
