import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { wholeText } from "../../testDirection";
import type { RecruitDetail as Detail, RecruitingState } from "../../api/replies/recruiting";
import { RecruitDetail } from "./RecruitDetail";
import { recruit, recruitingState } from "./testRecruits";

const detail = (over: Partial<Detail["recruit"]> = {}, reach = 100): Detail => ({
  recruit: recruit(over),
  bats: "R",
  throws: "R",
  ratings: null,
  top: [],
  mine: null,
  reach,
  pitches: [],
});

function show(d: Detail, state: RecruitingState = recruitingState()) {
  const onScout = vi.fn();
  const onPitch = vi.fn();
  render(
    <>
      <input aria-label="Search" />
      <RecruitDetail
        detail={d}
        state={state}
        school="Mine"
        colors={null}
        programId={9}
        busy={false}
        pitchOpen={false}
        receipt={null}
        keysOn
        autoPitch={false}
        onAutoPitch={() => {}}
        onTarget={() => {}}
        onScout={onScout}
        onPitch={onPitch}
      />
    </>,
  );
  return { onScout, onPitch };
}

afterEach(cleanup);

describe("RecruitDetail", () => {
  it("pitches with the coach at a number's place and scouts on S, but not while typing", () => {
    const { onScout, onPitch } = show(detail());
    const search = screen.getByRole("textbox", { name: "Search" });
    search.focus();
    fireEvent.keyDown(search, { key: "1" });
    fireEvent.keyDown(search, { key: "s" });
    expect([onPitch.mock.calls.length, onScout.mock.calls.length]).toEqual([0, 0]);
    search.blur();
    fireEvent.keyDown(document, { key: "2" });
    fireEvent.keyDown(document, { key: "1" });
    fireEvent.keyDown(document, { key: "s" });
    // The second coach has no pitch left, so only "1" pitches.
    expect(onPitch.mock.calls.map((c) => c[1].name)).toEqual(["Ann Head"]);
    expect(onScout).toHaveBeenCalledWith(1);
  });

  it("shows that he was pitched this week instead of the coaches", () => {
    const { onPitch } = show(detail({ pitched_this_week: true }));
    expect(screen.getByText("Pitched this week")).toBeTruthy();
    expect(screen.queryByText("Pitch with")).toBeNull();
    fireEvent.keyDown(document, { key: "1" });
    expect(onPitch).not.toHaveBeenCalled();
  });

  it("disables every coach when the staff is spent, while scouting still works", () => {
    const spent = recruitingState({
      coaches: recruitingState().coaches.map((c) => ({ ...c, used: c.max })),
    });
    show(detail(), spent);
    const coaches = screen.getAllByRole("button", { name: /Head coach|Assistant/ });
    expect(coaches.every((b) => (b as HTMLButtonElement).disabled)).toBe(true);
    expect((screen.getByRole("button", { name: "Scout (S)" }) as HTMLButtonElement).disabled).toBe(
      false,
    );
  });

  it.each([
    [85, "Prestige penalty \u221215%"],
    [100, null],
  ])("reach %i shows penalty %s", (reach, text) => {
    show(detail({}, reach));
    expect(screen.queryByText(/Prestige penalty/)?.textContent ?? null).toBe(text);
  });

  it("shows a recruit signed elsewhere without actions", () => {
    show(detail({ signed_with: "Other U" }));
    expect(screen.getByText(wholeText(/· Signed with Other U/))).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Scout (S)" })).toBeNull();
  });
});
