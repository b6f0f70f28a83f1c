import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import { PreviewTables } from "./PreviewTables";
import type { SeasonPreviewReply } from "./SeasonPreview.data";

afterEach(() => {
  cleanup();
  setNaming(null);
});

const preview = {
  school: "Alder",
  conference: "LAKE",
  conference_table: [
    {
      program_id: 7,
      school: "Alder",
      poll_rank: null,
      power: 60,
      wins: 30,
      losses: 26,
      conf_wins: 15,
      conf_losses: 12,
      conf_title: 0.2,
      field: 0.4,
    },
  ],
  schedule: [],
  ranked_series: 0,
} as unknown as SeasonPreviewReply;

describe("the conference outlook", () => {
  // The module is loaded before any save sets its naming, so the field's column must read the
  // title in force when it is drawn; the cases run in turn, one module load for both.
  it.each([
    ["the default titles", null, "National Tournament"],
    ["a save's own title", { playoff: "Grand Tourney" }, "Grand Tourney"],
  ])("names the field's column by %s", (_, naming, title) => {
    setNaming(naming);
    render(<PreviewTables preview={preview} />);
    const head = screen.getByRole("columnheader", { name: title });
    expect(head.getAttribute("title")).toBe(`Made the ${title}`);
  });
});
