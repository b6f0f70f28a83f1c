import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { FacePicker } from "./FacePicker";
import { face } from "./historyFixtures";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const candidates = [
  face(1, { name: "Ann Lee" }),
  face(2, { name: "Bo Ray" }),
  face(3, { name: "Cy Fox" }),
];

describe("FacePicker", () => {
  it("leaves the mountain's faces out and names the face it replaces", async () => {
    installBridge({ rushmore_candidates: candidates });
    render(
      <FacePicker
        faces={[candidates[1]]}
        replacing={candidates[1]}
        onPick={() => Promise.resolve()}
        onClose={() => {}}
      />,
    );
    expect(await screen.findByText("3 eligible")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Replace Bo Ray" })).toBeTruthy();
    const list = within(screen.getByRole("table"));
    expect(list.getByText("Ann Lee")).toBeTruthy();
    expect(list.queryByText("Bo Ray")).toBeNull();
    fireEvent.change(screen.getByRole("searchbox", { name: "Player" }), {
      target: { value: " zz " },
    });
    expect(screen.getByText("No finished careers here yet")).toBeTruthy();
  });

  it("holds every Carve while one runs and gives them back with the message when it fails", async () => {
    installBridge({ rushmore_candidates: candidates });
    let fail: (reason: string) => void = () => {};
    const picked: number[] = [];
    const onPick = (c: { player_id: number }) => {
      picked.push(c.player_id);
      return new Promise((_, reject) => (fail = reject));
    };
    render(<FacePicker faces={[]} replacing={null} onPick={onPick} onClose={() => {}} />);
    await screen.findByText("3 eligible");
    const carve = () => screen.getAllByRole("button", { name: "Carve" }) as HTMLButtonElement[];
    fireEvent.click(carve()[1]);
    expect(picked).toEqual([2]);
    expect(carve().map((b) => b.disabled)).toEqual([true, true, true]);
    fail("that player isn't on the mountain");
    expect(await screen.findByText("that player isn't on the mountain")).toBeTruthy();
    expect(carve().map((b) => b.disabled)).toEqual([false, false, false]);
  });
});
