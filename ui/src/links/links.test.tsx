import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { CutText } from "../components/CutText";
import { TeamBlock } from "../components/frame";
import { SchoolRegistry } from "../schools/schools";
import { LinkContext, type LinkOpeners } from "./linkContext";
import { ConferenceLink, PlayerLink, ProgramLink } from "./links";
import { PlayerLine } from "./PlayerLine";
import { SchoolLine } from "./SchoolLine";

afterEach(cleanup);

const school = { id: 7, colors: { primary: "#112233", secondary: "#ddeeff" } };

// A row that records clicks reaching it: a link's click must stop at the link.
function Row({ openers, children }: { openers: LinkOpeners; children: ReactNode }) {
  return (
    <SchoolRegistry programs={[school]}>
      <LinkContext.Provider value={openers}>
        <div data-testid="row" onClick={rowClick}>
          {children}
        </div>
      </LinkContext.Provider>
    </SchoolRegistry>
  );
}
const rowClick = vi.fn();
afterEach(() => rowClick.mockReset());

describe("ConferenceLink", () => {
  it.each([
    // abbrev, id, content, opener?, expected shown text, expected title or null (plain), target
    ["SEC", undefined, undefined, false, "SEC", null, null],
    ["SEC", 3, "Southeastern", false, "Southeastern", null, null],
    ["SEC", 3, undefined, true, "SEC", "View SEC conference", 3],
    ["SEC", undefined, "Southeastern", true, "Southeastern", "View SEC conference", "SEC"],
    [undefined, 4, undefined, true, "Conference page", "View conference", 4],
    ["", undefined, "Nowhere", true, "Nowhere", null, null],
    [null, null, undefined, true, "", null, null],
  ] as const)(
    "abbrev %s, id %s, content %s, opener %s shows %s",
    (abbrev, id, content, withOpener, text, title, target) => {
      const openConference = vi.fn();
      const { container } = render(
        <Row openers={withOpener ? { openConference } : {}}>
          <ConferenceLink abbrev={abbrev} id={id}>
            {content}
          </ConferenceLink>
        </Row>,
      );
      const row = screen.getByTestId("row");
      expect(row.textContent).toBe(text);
      const button = container.querySelector("button");
      if (title === null) {
        expect(button).toBeNull();
        return;
      }
      expect(button!.className).toBe("player-link");
      expect(button!.title).toBe(title);
      fireEvent.click(button!);
      expect(openConference).toHaveBeenCalledWith(target);
      expect(rowClick).not.toHaveBeenCalled();
    },
  );
});

describe("ProgramLink", () => {
  it("opens the program by id without selecting the row, with the school dot unless bare", () => {
    const openProgram = vi.fn();
    const { container } = render(
      <Row openers={{ openProgram }}>
        <ProgramLink id={7}>Lake State</ProgramLink>
        <ProgramLink id={7} bare>
          Bare State
        </ProgramLink>
      </Row>,
    );
    const [dotted, bare] = screen.getAllByRole("button");
    expect(dotted.querySelector(".school-swatch")).not.toBeNull();
    expect(bare.querySelector(".school-swatch")).toBeNull();
    fireEvent.click(screen.getByText("Lake State"));
    expect(openProgram).toHaveBeenCalledWith(7);
    expect(rowClick).not.toHaveBeenCalled();
    expect(container.querySelectorAll("button.player-link")).toHaveLength(2);
  });

  it("does nothing but stop the click when the shell gives no opener", () => {
    render(
      <Row openers={{}}>
        <ProgramLink id={9}>Unknown U</ProgramLink>
      </Row>,
    );
    const button = screen.getByRole("button", { name: "Unknown U" });
    // An unknown school has no dot to draw.
    expect(button.querySelector(".school-swatch")).toBeNull();
    fireEvent.click(button);
    expect(rowClick).not.toHaveBeenCalled();
  });

  it.each([
    // cut, the name's classes (none: not cut)
    [undefined, null],
    [true, "cut-text"],
    ["wrap" as const, "cut-text wraps"],
  ])("cut %s holds the school in %s, whole in its title", (cut, classes) => {
    const school = "Polytechnikumsuniversitätsforschungsgemeinschaft";
    render(
      <Row openers={{}}>
        <ProgramLink id={7} cut={cut}>
          {school}
        </ProgramLink>
      </Row>,
    );
    const name = screen.getByRole("button", { name: school }).querySelector(".cut-text");
    // The measured cut's own classes (its box, its lines) follow the asked ones.
    expect(name?.className.split(" ").slice(0, classes?.split(" ").length).join(" ") ?? null).toBe(
      classes,
    );
    if (name) expect(name.getAttribute("title")).toBe(school);
  });
});

describe("PlayerLink", () => {
  it("opens the profile of its player and keeps the click from the row", () => {
    const openProfile = vi.fn();
    render(
      <Row openers={{ openProfile }}>
        <PlayerLink id={42}>Sam Reed</PlayerLink>
      </Row>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Sam Reed" }));
    expect(openProfile).toHaveBeenCalledWith(42);
    expect(rowClick).not.toHaveBeenCalled();
  });

  it("is a harmless button with no provider", () => {
    render(
      <Row openers={{}}>
        <PlayerLink id={42}>Sam Reed</PlayerLink>
      </Row>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Sam Reed" }));
    expect(rowClick).not.toHaveBeenCalled();
  });
});

describe("PlayerLine", () => {
  // name, surname, the part a narrow table may hide (null: none)
  it.each([
    ["Sam Reed", "Reed", "Sam"],
    ["Mary Jo Van Dyke", "Van Dyke", "Mary Jo"],
    ["Reed", "Reed", null],
    ["Sam Reed Jr.", "Reed", null],
    ["Sam Reed", undefined, null],
  ])("%s with surname %s can hide %s, and its link keeps the whole name", (name, last, given) => {
    const openProfile = vi.fn();
    const { container } = render(
      <Row openers={{ openProfile }}>
        <PlayerLine id={5} name={name} last={last} after={<span>SS</span>} />
      </Row>,
    );
    fireEvent.click(screen.getByRole("button", { name }));
    expect(openProfile).toHaveBeenCalledWith(5);
    expect(container.querySelector(".given-name")?.textContent ?? null).toBe(given);
    expect(container.querySelector(".name-line")!.textContent).toBe(`${name}SS`);
  });

  it("shows a cut name whole in its title only where no card does", () => {
    const loadProfile = vi.fn(() => new Promise<never>(() => {}));
    const titleWith = (openers: LinkOpeners) => {
      const { container, unmount } = render(
        <Row openers={openers}>
          <PlayerLine id={5} name="Sam Reed" last="Reed" />
        </Row>,
      );
      const title = container.querySelector(".cut-text")!.getAttribute("title");
      unmount();
      return title;
    };
    expect(titleWith({})).toBe("Sam Reed");
    expect(titleWith({ loadProfile })).toBeNull();
  });
});

describe("a name in its own direction", () => {
  const school = "٤ جامعة الملك عبدالعزيز للعلوم والتقنية الزراعية";
  // Each shared piece that shows a name sets it apart in its own direction, the swatch outside:
  // a cut right-to-left name loses its end to the "…", not its start, and one inside a line
  // keeps to its place in it.
  it.each([
    [
      "a cut program's link",
      <ProgramLink id={7} cut>
        {school}
      </ProgramLink>,
      school,
    ],
    ["a program's link", <ProgramLink id={7}>{school}</ProgramLink>, school],
    ["a school's line", <SchoolLine id={7} school={school} lead={<span>at</span>} />, school],
    ["a player's line", <PlayerLine id={5} name="سامي الريس" last="الريس" />, "سامي الريس"],
    ["a cut heading", <CutText as="h2" text={school} />, school],
    ["the sidebar's school", <TeamBlock conference="" school={school} nickname={<b />} />, school],
    ["a player's link", <PlayerLink id={5}>سامي الريس</PlayerLink>, "سامي الريس"],
    [
      "a player's link of two parts",
      <PlayerLink id={5}>
        {"سامي"} {"الريس"}
      </PlayerLink>,
      "سامي الريس",
    ],
    ["a conference without its page", <ConferenceLink abbrev="مؤتمر ٣" />, "مؤتمر ٣"],
  ])("%s", (_, node, name) => {
    const { container } = render(<Row openers={{}}>{node}</Row>);
    const own = container.querySelectorAll("bdi, [dir=auto]");
    expect(own).toHaveLength(1);
    expect(own[0].textContent).toBe(name);
    expect(own[0].querySelector(".school-swatch")).toBeNull();
  });
});
