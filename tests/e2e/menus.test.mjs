// The Main Menu and League Setup in Chromium against corvane-serve: universes, rules,
// realignment and the universe library, on the real back end.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";

const shared = serverAndBrowser();

const wait = { timeout: 15000 };

async function leagueSetup() {
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(shared.server.url + "/");
  await page.getByRole("button", { name: "New Game" }).click(wait);
  await page.getByRole("heading", { name: "League Setup" }).waitFor(wait);
  return page;
}

// Opens a select and picks an option. The list closes on any scroll, and a scroll event lands a
// frame after the scrolling, so the trigger is brought into view before the click.
async function pick(page, select, option) {
  const trigger = page.getByRole("button", { name: select });
  await trigger.scrollIntoViewIfNeeded();
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
  await trigger.click();
  await option(page.getByRole("listbox", { name: select })).click();
}

const pressed = (locator) => locator.getAttribute("aria-pressed");
const toast = (page, title) => page.locator(".toast-title", { hasText: title }).waitFor(wait);
const setupTab = (page, name) =>
  page.getByRole("group", { name: "Setup" }).getByRole("button", { name, exact: true });
const rulesRow = (page, label) =>
  page.locator(".rule-row").filter({ has: page.locator(".eyebrow", { hasText: label }) });

describe("Main Menu", () => {
  test("with no saves offers only a primary New Game", async () => {
    const page = await shared.browser.newPage();
    await page.goto(shared.server.url + "/");
    const newGame = page.getByRole("button", { name: "New Game" });
    await newGame.waitFor(wait);
    assert.match(await newGame.getAttribute("class"), /btn-primary/);
    assert.equal(await page.getByRole("button", { name: "Continue" }).count(), 0);
    assert.equal(await page.getByText(/^Load \d+$/).count(), 0);
    await page.close();
  });

  test("a render failure shows the crash panel with the written report", async () => {
    const page = await shared.browser.newPage();
    // A pennant of a kind the wall cannot draw makes the menu fail while drawing.
    await page.route("**/invoke", (route) => {
      if (route.request().postDataJSON().cmd !== "career_pennants") return route.continue();
      return route.fulfill({
        contentType: "application/json",
        body: JSON.stringify({ ok: true, value: [{ kind: "bogus", year: 1, school: "X" }] }),
      });
    });
    await page.goto(shared.server.url + "/");
    await page.getByRole("heading", { name: "Something broke." }).waitFor(wait);
    const report = page.locator(".crash-report");
    await page.waitForFunction(
      () => document.querySelector(".crash-report")?.textContent !== "Writing the report…",
    );
    assert.match(await report.textContent(), /TypeError/);
    assert.equal(await page.getByRole("button", { name: "Copy Report" }).isEnabled(), true);
    await page.close();
  });
});

describe("League Setup", () => {
  test("fits the field to the universe and describes the rules", async () => {
    const page = await leagueSetup();
    assert.equal(await setupTab(page, "Rules").isDisabled(), true);
    assert.equal(await setupTab(page, "Conferences").isDisabled(), true);
    await page.getByRole("cell", { name: /The Fifty/ }).click();
    await page.getByText("50", { exact: true }).first().waitFor(wait);
    await page.getByRole("button", { name: "Next: Rules" }).click();
    assert.equal(await setupTab(page, "Conferences").isDisabled(), true);

    const field = page.getByRole("group", { name: "Field" }).getByRole("button");
    assert.deepEqual(await field.allTextContents(), ["32", "16", "8"]);
    assert.equal(await pressed(field.first()), "true");

    await rulesRow(page, "Midweek games").getByRole("switch").click();
    await rulesRow(page, "Midweek games").getByText("42-game season").waitFor(wait);

    await page.getByRole("button", { name: "Next: Conferences" }).click();
    // Every tab is open once reached.
    await setupTab(page, "Universe").click();
    await setupTab(page, "Conferences").click();
    assert.equal(await page.getByRole("button", { name: "Start Game" }).isDisabled(), true);
    await page.close();
  });

  test("with promotion shows tiers and a locked conference editor", async () => {
    const page = await leagueSetup();
    await page.getByRole("cell", { name: /The Fifty/ }).click();
    await page.getByRole("button", { name: "Next: Rules" }).click();
    await page
      .getByRole("group", { name: "Promotion and relegation" })
      .getByRole("button", { name: "2", exact: true })
      .click();
    const summary = page.locator(".kv");
    await summary.getByText("2 up, 2 down").waitFor(wait);
    await summary.getByText("Tiers", { exact: true }).waitFor(wait);
    const invites = summary.locator("div", { hasText: /^Conference invites/ }).last();
    assert.equal(await invites.textContent(), "Conference invitesOff");
    await rulesRow(page, "Conference invites").getByText("Off", { exact: true }).waitFor(wait);

    await page.getByRole("button", { name: "Next: Conferences" }).click();
    await page.getByRole("navigation", { name: "Conferences" }).waitFor(wait);
    await page.getByRole("button", { name: "Edit" }).first().waitFor(wait);
    assert.equal(
      await page.getByRole("button", { name: "New Conference", exact: true }).count(),
      0,
    );
    assert.equal(await page.getByRole("button", { name: "Add program" }).count(), 0);
    await page.close();
  });

  test("names new conferences and blocks a start with a conference under four", async () => {
    const page = await leagueSetup();
    await page.getByRole("button", { name: "Next: Rules" }).click();
    await page.getByRole("button", { name: "Next: Conferences" }).click();
    const add = page.getByRole("button", { name: "New Conference", exact: true });
    for (let i = 0; i < 3; i++) await add.click();
    const nav = page.getByRole("navigation", { name: "Conferences" });
    for (const abbrev of ["NEW", "NEW2", "NEW3"])
      await nav
        .getByRole("button", { name: new RegExp(`^${abbrev}\\s*New Conference\\s*0$`) })
        .waitFor(wait);

    // Three programs into NEW3, which stays selected.
    for (let i = 0; i < 3; i++)
      await pick(page, "Add program", (list) => list.getByRole("option").nth(1));
    const newest = nav.getByRole("button", { name: /^NEW3\s*New Conference\s*3$/ });
    await newest.waitFor(wait);
    assert.match(await newest.locator(".num").getAttribute("class"), /\bbad\b/);
    await page.getByText("NEW3 has 3; the minimum is 4").waitFor(wait);
    await page.getByLabel("Save name").fill("Blocked");
    assert.equal(await page.getByRole("button", { name: "Start Game" }).isDisabled(), true);
    await page.locator(".kv").getByText("Fictional D1 · realigned").waitFor(wait);
    await page.close();
  });

  test("adds the sample, imports files and saves a realignment, selecting each", async () => {
    const page = await leagueSetup();
    await page.getByRole("button", { name: "Build Your Own" }).click();
    await page.getByRole("button", { name: "Add Sample League" }).click();
    await toast(page, "Sample added");
    await page.getByRole("dialog").getByRole("button", { name: "Close" }).click();
    await page.getByText("24", { exact: true }).first().waitFor(wait);
    await page.getByRole("button", { name: "Next: Rules" }).click();
    const field = page.getByRole("group", { name: "Field" }).getByRole("button");
    assert.deepEqual(await field.allTextContents(), ["16", "8"]);
    assert.equal(await pressed(field.first()), "true");

    await setupTab(page, "Universe").click();
    await page.getByRole("button", { name: "Import" }).click();
    const dialog = page.getByRole("dialog", { name: "Import universe" });
    await dialog.getByLabel("Name").fill("Eight Towns");
    const rows = Array.from(
      { length: 8 },
      (_, i) =>
        `${i < 4 ? "EA" : "WE"},School ${i},Owls,Town,OH,40.${i},-82.${i},${40 + i},#112233,#FFFFFF`,
    );
    await dialog.locator("input[type=file]").setInputFiles([
      {
        name: "programs.csv",
        mimeType: "text/csv",
        buffer: Buffer.from(
          [
            "conference,school,nickname,city,state,lat,lon,prestige,primary,secondary",
            ...rows,
          ].join("\n") + "\n",
        ),
      },
      {
        name: "conferences.csv",
        mimeType: "text/csv",
        buffer: Buffer.from("abbrev,name\nEA,East League\nWE,West League\n"),
      },
    ]);
    await dialog.getByRole("listitem").getByText("conferences.csv").waitFor(wait);
    await dialog.getByRole("button", { name: "Import" }).click();
    await toast(page, "Universe imported");
    await page
      .locator(".toast-body", { hasText: "\u2068Eight Towns\u2069 · 8 schools" })
      .waitFor(wait);
    await page.locator(".kv").getByText("Eight Towns", { exact: true }).waitFor(wait);

    await page.getByRole("button", { name: "Next: Rules" }).click();
    await page.getByRole("button", { name: "Next: Conferences" }).click();
    // Renaming a conference realigns the universe without breaking a rule.
    await page.getByLabel("Name", { exact: true }).fill("East Conference");
    await page.getByRole("button", { name: "Save as Universe" }).click();
    const save = page.getByRole("dialog", { name: "Save universe" });
    assert.equal(await save.getByLabel("Name").inputValue(), "Eight Towns Realigned");
    await save.getByRole("button", { name: "Save" }).click();
    await toast(page, "Universe saved");
    await page.locator(".kv").getByText("Eight Towns Realigned", { exact: true }).waitFor(wait);
    await page.close();
  });
});
