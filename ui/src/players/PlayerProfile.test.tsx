import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { PlayerLink } from "../links/links";
import { installBridge } from "../testBridge";
import { careerTabKey } from "./profileMath";
import { profileCard, seasonLine } from "./profileFixtures";
import { ProfileProvider } from "./ProfileProvider";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  window.localStorage.clear();
  delete window.__corvane__;
});

function open(card = profileCard()) {
  installBridge({ player_profile: card });
  render(
    <ProfileProvider version={0} navigationKey="home" initial={card.id}>
      <span />
    </ProfileProvider>,
  );
  return screen.findByRole("dialog", { name: `${card.first_name} ${card.last_name}` });
}

describe("player profile dialog", () => {
  it("opens a player without rating history on Standard and keeps the stored choice", async () => {
    window.localStorage.setItem(careerTabKey, "ratings");
    const dialog = await open(profileCard({ rating_history: [] }));
    const modes = within(dialog).getByRole("group", { name: "Career stats" });
    expect(within(modes).queryByRole("button", { name: "Ratings" })).toBeNull();
    expect(
      within(modes).getByRole("button", { name: "Standard" }).getAttribute("aria-pressed"),
    ).toBe("true");
    expect(window.localStorage.getItem(careerTabKey)).toBe("ratings");
    fireEvent.click(within(modes).getByRole("button", { name: "Advanced" }));
    expect(window.localStorage.getItem(careerTabKey)).toBe("advanced");
  });

  it("shows a national honor as Nat'l with its full text, and a pitcher no Fielding mode", async () => {
    const dialog = await open(
      profileCard({
        position: "SP",
        ratings: [60, 61, 62, 63, 64],
        honors: [{ year: 2027, kind: "player_of_year", conference: null, team: 0, slot: null }],
      }),
    );
    const cell = within(dialog).getByText("Nat'l").closest("td")!;
    expect(cell.getAttribute("title")).toBe("National Player of the Year");
    expect(within(dialog).queryByRole("button", { name: "Fielding" })).toBeNull();
  });

  it("sums two seasons into a Career row and shows the error of a missing player", async () => {
    const dialog = await open(
      profileCard({
        seasons: [
          seasonLine({ year: 2027, batting: { ab: 10, h: 3, pa: 11, bb: 1 } }),
          seasonLine({ year: 2028, batting: { ab: 10, h: 4, pa: 10, doubles: 1 } }),
        ],
      }),
    );
    const career = within(dialog).getByText("Career", { selector: "strong" }).closest("tr")!;
    // 7 for 20 with a walk and a double: AVG .350, OBP .381, SLG .400.
    expect(within(career).getByText(".350")).toBeTruthy();
    expect(within(career).getByText(".381")).toBeTruthy();
    expect(within(career).getByText(".400")).toBeTruthy();
    cleanup();
    installBridge({ player_profile: () => Promise.reject("save file is damaged: no player 42") });
    render(
      <ProfileProvider version={0} navigationKey="home" initial={42}>
        <span />
      </ProfileProvider>,
    );
    expect(await screen.findByText(/no player 42/)).toBeTruthy();
  });
});

describe("hover card", () => {
  it("opens after a rest on the name, shows the summary and closes on a scroll", async () => {
    vi.useFakeTimers();
    installBridge({ player_profile: profileCard() });
    render(
      <ProfileProvider version={0} navigationKey="home">
        <PlayerLink id={7}>Cal Ortiz</PlayerLink>
      </ProfileProvider>,
    );
    fireEvent.pointerEnter(screen.getByRole("button", { name: "Cal Ortiz" }));
    await act(async () => {
      await vi.advanceTimersByTimeAsync(300);
    });
    const card = screen.getByRole("tooltip");
    expect(within(card).getByText("Click name for full profile")).toBeTruthy();
    expect(within(card).getByText("SS · SO · B/T R/R")).toBeTruthy();
    fireEvent.scroll(document);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("shows no card while a profile dialog is open", async () => {
    vi.useFakeTimers();
    installBridge({ player_profile: profileCard() });
    render(
      <ProfileProvider version={0} navigationKey="home" initial={7}>
        <PlayerLink id={7}>Cal Ortiz</PlayerLink>
      </ProfileProvider>,
    );
    fireEvent.pointerEnter(screen.getAllByRole("button", { name: "Cal Ortiz" })[0]);
    await act(async () => {
      await vi.advanceTimersByTimeAsync(500);
    });
    expect(screen.queryByRole("tooltip")).toBeNull();
  });
});
