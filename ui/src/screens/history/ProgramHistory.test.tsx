import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { face, honor, season } from "./historyFixtures";
import { ProgramHistory } from "./ProgramHistory";

// The mountain's heading, its school set apart in its own element.
const rushmoreOf = (school: string) => (_: string, el: Element | null) =>
  el?.textContent === `${school} · Mount Rushmore` &&
  el.querySelector("bdi")?.textContent === school;

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const rushmore = (faces: unknown[]) => ({
  faces,
  next: [],
  events: [],
  editable: false,
  seasons: 2,
});

describe("ProgramHistory", () => {
  it("sums the seasons into tiles and switches the honors list but not the trophy case", async () => {
    installBridge({
      rushmore: rushmore([face(1)]),
      program_history: [
        season(2028, { w: 40, l: 18, finish: "champion", conf_rank: 1 }),
        season(2027, { w: 31, l: 25, finish: "conference", rpi_rank: null }),
      ],
      program_honors: [
        honor("player_of_year", null),
        honor("all_conference", "C1", { player_id: 12 }),
      ],
    });
    render(<ProgramHistory programId={1} school="Oak State" version={0} />);
    const tile = async (label: string) =>
      (await screen.findByText(label)).closest(".stat")!.querySelector(".stat-value")!.textContent;
    expect(await tile("Record")).toBe("71-43");
    expect(await tile("Tournaments")).toBe("1");
    expect(await tile("Conf titles")).toBe("1");
    expect(await tile("Titles")).toBe("1");
    // The mountain is a reply of its own and may come after the seasons.
    expect(await screen.findByText(rushmoreOf("Oak State"))).toBeTruthy();

    const honors = (await screen.findByText("All-time honors")).closest(".section") as HTMLElement;
    const counts = () => [...honors.querySelectorAll(".trophy-count")].map((e) => e.textContent);
    const before = counts();
    expect(before.filter((c) => c === "x1")).toHaveLength(2);
    expect(within(honors).getAllByRole("row")).toHaveLength(2);
    fireEvent.click(within(honors).getByRole("button", { name: "All" }));
    expect(within(honors).getAllByRole("row")).toHaveLength(3);
    expect(counts()).toEqual(before);
  });

  it("names a season without postseason play as Career and Team Review do", async () => {
    installBridge({
      rushmore: rushmore([]),
      program_history: [season(2028, { finish: "none", rpi_rank: 120 })],
      program_honors: [],
    });
    render(<ProgramHistory programId={1} school="Oak State" version={0} />);
    const row = (await screen.findByText("120")).closest("tr")!;
    expect(within(row).getByText("No Postseason").className).toBe("faint");
  });

  // A faint "0" right after the value read as one more digit of it ("19 0", "190").
  it("writes an unchanged prestige as ±0 beside the value", async () => {
    installBridge({
      rushmore: rushmore([]),
      program_history: [
        season(2028, { prestige_before: 19, prestige_after: 19, rpi_rank: 120 }),
        season(2027, { prestige_before: 17, prestige_after: 19, rpi_rank: 121 }),
      ],
      program_honors: [],
    });
    render(<ProgramHistory programId={1} school="Oak State" version={0} />);
    const prestige = async (rpi: string) =>
      [...(await screen.findByText(rpi)).closest("tr")!.querySelectorAll("td")].at(-3)!.textContent;
    expect(await prestige("120")).toBe("19 ±0");
    expect(await prestige("121")).toBe("19 +2");
  });

  it("shows the mountain and the empty state without a completed season", async () => {
    installBridge({ rushmore: rushmore([face(1)]), program_history: [] });
    render(<ProgramHistory programId={1} school="Oak State" version={0} />);
    expect(await screen.findByText("No completed seasons")).toBeTruthy();
    expect(await screen.findByText(rushmoreOf("Oak State"))).toBeTruthy();
  });

  it("offers Retry when the seasons cannot be read, and draws no mountain without faces", async () => {
    installBridge({ rushmore: rushmore([]) });
    render(<ProgramHistory programId={1} school="Oak State" version={0} />);
    expect(await screen.findByText("program_history failed")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Retry" })).toBeTruthy();
    expect(screen.queryByText(/Mount Rushmore/)).toBeNull();
  });
});
