import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Roster, RosterPlayer } from "../api/replies/programs";
import { RosterFace } from "./RosterFace";

afterEach(cleanup);

const player = (id: number, first: string, cls: string): RosterPlayer => ({
  id,
  first_name: first,
  last_name: "Reed",
  position: "SS",
  class: cls,
  bats: "R",
  throws: "R",
  hometown: "Dayton",
  home_state: "OH",
  potential: "B",
  ovr: 60,
  ratings: [],
});
const roster: Roster = {
  program: {
    id: 1,
    school: "Lake State",
    nickname: "Owls",
    conference: "C1",
    city: "Town",
    state: "OH",
    prestige: 50,
    team_ovr: 55,
    colors: { primary: "#224466", secondary: "#ffcc00" },
  },
  players: [player(5, "Sam", "FR"), player(6, "Tom", "SR")],
  roster_limit: 34,
};

describe("RosterFace", () => {
  it("draws the player found in the roster, titled with his name", () => {
    render(<RosterFace roster={roster} playerId={6} size={44} />);
    const face = screen.getByRole("img", { name: "Tom Reed portrait" });
    expect(face.getAttribute("width")).toBe("44");
  });

  it("draws nothing without a roster or for a player not in it", () => {
    const { container: none } = render(<RosterFace roster={null} playerId={5} />);
    expect(none.innerHTML).toBe("");
    const { container: missing } = render(<RosterFace roster={roster} playerId={99} />);
    expect(missing.innerHTML).toBe("");
  });

  it("ages a face with the given year over the player's own class", () => {
    const drawn = (year?: number) =>
      // Drawing ids differ per mount; the drawing itself must not.
      render(<RosterFace roster={roster} playerId={5} year={year} />).container.innerHTML.replace(
        /pf_[^-"]*-/g,
        "pf-",
      );
    const own = drawn();
    const senior = drawn(4);
    const freshman = drawn(1);
    expect(freshman === own).toBe(true);
    expect(senior === own).toBe(false);
  });
});
