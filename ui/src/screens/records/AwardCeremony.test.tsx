import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { AwardCeremony } from "./AwardCeremony";
import { ceremony } from "./recordsFixtures";
import { awardsShownKey } from "./recordsMath";

beforeEach(() => window.localStorage.clear());
afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

function show(reply: unknown = ceremony) {
  installBridge({ award_ceremony: reply });
  return render(
    <AwardCeremony programId={1} saveId="s1" year={2027} eyebrow="" actions={null} version={0} />,
  );
}

const button = (name: string | RegExp) => screen.getByRole("button", { name });

describe("AwardCeremony", () => {
  it("stages a single award: finalists, then the announced winner", async () => {
    show();
    expect(await screen.findByText("1 of 14")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "2027 Awards" })).toBeTruthy();
    expect(screen.getByText("3 finalists")).toBeTruthy();
    expect(document.querySelectorAll(".ceremony-stage .is-winner")).toHaveLength(0);
    fireEvent.click(button(/Announce Winner/));
    const winners = document.querySelectorAll(".ceremony-stage .is-winner");
    expect(winners).toHaveLength(1);
    expect(winners[0].textContent).toContain("Day");
    expect(document.querySelectorAll(".ceremony-stage .is-out")).toHaveLength(2);
    // The side pane names the winner once revealed.
    expect(within(document.querySelector(".detail")!).getByText("Jo Day")).toBeTruthy();
    expect(button(/Next: Pitcher of the Year/)).toBeTruthy();
  });

  it("needs no announcement for one finalist and ends on All Winners", async () => {
    show();
    await screen.findByText("1 of 14");
    fireEvent.click(button("Skip"));
    expect(screen.getByText("2 of 14")).toBeTruthy();
    expect(document.querySelector(".ceremony-count")!.textContent).toBe("Winner");
    expect(screen.queryByRole("button", { name: /Announce Winner/ })).toBeNull();
    const steps = document.querySelectorAll(".ceremony-step");
    expect(steps).toHaveLength(14);
    fireEvent.click(steps[13]);
    expect(screen.getByText("14 of 14")).toBeTruthy();
    fireEvent.click(button(/All Winners/));
    expect(screen.getByRole("button", { name: "Replay" })).toBeTruthy();
    expect(window.localStorage.getItem(awardsShownKey("s1", 2027))).toBe("1");
  });

  it("skips to the summary, reopens on it and replays from step 1", async () => {
    const first = show();
    await screen.findByText("1 of 14");
    fireEvent.click(button(/Skip to Winners/));
    expect(screen.getByText("Your program")).toBeTruthy();
    first.unmount();

    show();
    expect(await screen.findByRole("button", { name: "Replay" })).toBeTruthy();
    expect(screen.queryByText("1 of 14")).toBeNull();
    fireEvent.click(button("Replay"));
    expect(screen.getByText("1 of 14")).toBeTruthy();
    expect(screen.getByText("3 finalists")).toBeTruthy();
  });

  it("sums the program's honors in the summary", async () => {
    window.localStorage.setItem(awardsShownKey("s1", 2027), "1");
    show();
    await screen.findByRole("button", { name: "Replay" });
    const tiles = document.querySelectorAll(".ceremony-summary .stat");
    // Two awards of Al Zed and the conference coach of the year.
    expect(tiles[0].textContent).toContain("3");
    const mine = document.querySelector(".ceremony-summary .section")!;
    expect(mine.textContent).toContain("Cy Cole");
    expect(mine.textContent).toContain("All-National, first team, SS");
    expect(mine.textContent).toContain("LAKE All-Conference, SS");
  });

  it("shows only the error of a failed load", async () => {
    installBridge({});
    render(
      <AwardCeremony programId={1} saveId="s1" year={2027} eyebrow="" actions={null} version={0} />,
    );
    expect(await screen.findByText("award_ceremony failed")).toBeTruthy();
    expect(screen.queryByText(/of 14/)).toBeNull();
    expect(document.querySelector(".detail")).toBeNull();
  });
});
