import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { season } from "../history/historyFixtures";
import { NationalReview } from "./NationalReview";

// jsdom draws no layout: an open select scrolls its active option into view.
Element.prototype.scrollIntoView = () => {};

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const level = { prestige_before: 50, prestige_after: 50 };
const rows = [
  season(2027, {
    program_id: 1,
    school: "Alder",
    conference: "EAST",
    finish: "champion",
    rpi_rank: 2,
    prestige_after: 55,
  }),
  season(2027, {
    ...level,
    program_id: 2,
    school: "Birch",
    conference: "WEST",
    finish: "finals",
    rpi_rank: 1,
  }),
  season(2027, {
    program_id: 3,
    school: "Cedar",
    conference: "EAST",
    finish: "regional",
    rpi_rank: 9,
    prestige_after: 47,
  }),
  season(2027, {
    ...level,
    program_id: 4,
    school: "Dogwood",
    conference: "WEST",
    finish: "none",
    rpi_rank: null,
  }),
];

function show(reply: unknown = rows) {
  installBridge({ season_review: reply, rushmore_carvings: [] });
  return render(
    <NationalReview programId={3} year={2027} eyebrow="2027" actions={null} version={0} />,
  );
}

async function choose(label: string, option: string) {
  const trigger = screen
    .getAllByRole("button", { name: label })
    .find((b) => b.getAttribute("aria-haspopup") === "listbox")!;
  fireEvent.click(trigger);
  fireEvent.click(
    within(screen.getByRole("listbox", { name: label })).getByRole("option", { name: option }),
  );
}

describe("National Review", () => {
  it("shows the champion, the final stage, the movers and every school by finish", async () => {
    show();
    const banner = await screen.findByRole("region", { name: "National champion" });
    expect(banner.textContent).toContain("2027 National Champion");
    expect(banner.textContent).toContain("Alder");
    expect(banner.textContent).toContain("RPI 2");
    expect(screen.getByText("Runner-up")).toBeTruthy();
    expect(screen.getByText("4 of 4 schools")).toBeTruthy();
    const schools = within(screen.getByRole("table", { name: "Every program's season" }))
      .getAllByRole("row")
      .slice(1)
      .map((r) => within(r).getAllByRole("cell")[0].textContent);
    expect(schools).toEqual(["Alder", "Birch", "Cedar", "Dogwood"]);
    const gains = screen.getByText("Biggest prestige gains").closest("section")!;
    expect(gains.textContent).toBe("Biggest prestige gainsAlder50 → 55+5");
    const drops = screen.getByText("Biggest prestige drops").closest("section")!;
    expect(drops.textContent).toBe("Biggest prestige dropsCedar50 → 47−3");
  });

  it("filters by conference and finish, clears them, and says when nothing matches", async () => {
    show();
    await screen.findByText("4 of 4 schools");
    await choose("Conference", "WEST");
    expect(screen.getByText("2 of 4 schools")).toBeTruthy();
    await choose("Postseason finish", "National Tournament");
    expect(screen.getByText("1 of 4 schools")).toBeTruthy();
    fireEvent.change(screen.getByPlaceholderText("Find a school"), { target: { value: "zz" } });
    expect(screen.getByText("No schools match")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Clear filters" }));
    expect(screen.getByText("4 of 4 schools")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Clear filters" })).toBeNull();
  });

  it("says there were no prestige changes and no final stage in a quiet year", async () => {
    show([season(2027, { ...level, program_id: 1, school: "Alder", finish: "regional" })]);
    expect(await screen.findAllByText("No prestige changes")).toHaveLength(2);
    expect(screen.queryByRole("region", { name: "National champion" })).toBeNull();
    expect(screen.getByText("No Championship Series teams")).toBeTruthy();
  });

  it("shows a failed load's message", async () => {
    installBridge({});
    render(<NationalReview programId={3} year={2027} eyebrow="2027" actions={null} version={0} />);
    expect(await screen.findByText("season_review failed")).toBeTruthy();
  });
});
