// A universe an earlier version wrote, whose texts break today's rules, planted in the data
// folder: League Setup opens it in the editor with each problem at its field and Save held back,
// the player mends them, saves it clean and starts a save from it. A universe whose files can't
// be read still lists with its problem and opens nothing.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { placeNavigation } from "./league.mjs";

const shared = serverAndBrowser();
const wait = { timeout: 15000 };

// 60 characters: past the 48 a school may hold today.
const longSchool = "The Agricultural and Mechanical College of the Northern Hill";
assert.equal([...longSchool].length, 60);

function plant(folder, files) {
  const dir = join(shared.server.dataFolder, "com.corvane.rizadode", "universes", folder);
  mkdirSync(dir, { recursive: true });
  for (const [name, text] of Object.entries(files)) writeFileSync(join(dir, name), text);
}

function programsCsv(rows) {
  const lines = Array.from({ length: 8 }, (_, i) => {
    const school = rows[i] ?? { school: `School ${i}` };
    const city = school.city ?? "Columbus";
    return `${i < 4 ? "EA" : "WE"},${school.school},Owls,${city},OH,40.${i},-82.${i},${40 + i},#112233,#FFFFFF`;
  });
  return ["conference,school,nickname,city,state,lat,lon,prestige,primary,secondary", ...lines]
    .map((l) => l + "\n")
    .join("");
}

const toast = (page, title) => page.locator(".toast-title", { hasText: title }).waitFor(wait);
const universeRow = (page, name) =>
  page.locator("tbody tr").filter({ has: page.getByText(name, { exact: true }) });
const memberRow = (page, text) => page.locator(".conf-detail tbody tr").filter({ hasText: text });
const fieldProblem = (scope, label) =>
  scope
    .locator("div.field")
    .filter({ has: scope.page().locator(".eyebrow").getByText(label, { exact: true }) })
    .locator(".field-problem");

async function mend(page, row, label, text) {
  await row.getByRole("button", { name: /^Edit / }).click();
  const editor = page.getByRole("dialog");
  const save = editor.getByRole("button", { name: "Save", exact: true });
  assert.equal(await save.isDisabled(), true, "the editor holds back its Save");
  await editor.getByLabel(label, { exact: true }).fill(text);
  assert.equal(await fieldProblem(editor, label).count(), 0);
  await save.click();
  await editor.waitFor({ state: "detached", ...wait });
}

describe("an older universe", () => {
  test("opens in the editor, is mended field by field, saves clean and starts a save", async () => {
    plant("older-league", {
      "universe.json": JSON.stringify({ name: "Older League" }),
      "conferences.csv": "abbrev,name\nEA,East League\nWE,West League\n",
      "programs.csv": programsCsv({
        1: { school: longSchool },
        2: { school: "School 2", city: "Spring\u200bfield" },
        5: { school: '"School\n5"' },
      }),
    });
    plant("damaged-league", {
      "universe.json": JSON.stringify({ name: "Damaged League" }),
      "programs.csv": programsCsv({}).replace(",40,#112233", ",forty,#112233"),
    });

    const page = await shared.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(shared.server.url + "/");
    await page.getByRole("button", { name: "New Game" }).click(wait);
    await page.getByRole("heading", { name: "League Setup" }).waitFor(wait);
    const next = (label) => page.getByRole("button", { name: `Next: ${label}` });

    // Both list with their problems; the damaged one opens nothing.
    await universeRow(page, "Damaged League").click();
    await page
      .locator("aside.detail")
      .getByText('programs.csv, line 2: prestige "forty" isn\'t a number')
      .waitFor(wait);
    assert.equal(await next("Rules").isDisabled(), true);
    const older = universeRow(page, "Older League");
    await older.locator(".bad").getByText("school is 48 characters at most").waitFor(wait);
    await older.click();
    await page.locator(".kv").getByText("Older League", { exact: true }).waitFor(wait);
    // Loaded, its row reads as the summary beside it: counted, and named for what is left to mend.
    await older.getByText("3 problems to mend").waitFor(wait);
    assert.equal(await older.locator(".bad").getByText("48 characters").count(), 0);
    assert.deepEqual(await older.locator("td").allTextContents(), [
      "Older League3 problems to mend",
      "8",
      "2",
    ]);
    const summary = page.locator(".problems");
    await summary.getByText(`${longSchool}: school is 48 characters at most`).waitFor(wait);
    await summary
      .getByText("School 2: city can't hold control or invisible characters")
      .waitFor(wait);

    await next("Rules").click();
    await next("Conferences").click();
    const saveUniverse = page.getByRole("button", { name: "Save as Universe" });
    assert.equal(await saveUniverse.isDisabled(), true);
    await page.getByLabel("Save name").fill("Mended Start");
    assert.equal(await page.getByRole("button", { name: "Start Game" }).isDisabled(), true);

    // Each conference holding a problem is marked in the list.
    const conference = (abbrev) =>
      page.getByRole("navigation", { name: "Conferences" }).getByRole("button", {
        name: new RegExp(`^${abbrev}`),
      });
    const flagged = (abbrev) =>
      conference(abbrev).evaluate((el) => el.classList.contains("flagged") && el.title);
    for (const [abbrev, name] of [
      ["EA", "East League"],
      ["WE", "West League"],
    ])
      assert.equal(await flagged(abbrev), `${abbrev} · ${name}\nHolds a problem`);

    // Each problem at its program's row, then at its field in the program editor.
    const long = memberRow(page, longSchool);
    await long.locator(".error").getByText("school is 48 characters at most").waitFor(wait);
    const spring = memberRow(page, "School 2");
    await spring
      .locator(".error")
      .getByText("School 2: city can't hold control or invisible characters")
      .waitFor(wait);
    await long.getByRole("button", { name: /^Edit / }).click();
    let editor = page.getByRole("dialog");
    await fieldProblem(editor, "School").getByText("School is 48 characters at most").waitFor(wait);
    await editor.getByRole("button", { name: "Cancel" }).click();
    await spring.getByRole("button", { name: /^Edit / }).click();
    editor = page.getByRole("dialog");
    await fieldProblem(editor, "City")
      .getByText("City can't hold control or invisible characters")
      .waitFor(wait);
    // The character that shows nothing is marked where it stands.
    assert.equal(
      await fieldProblem(editor, "City").locator(".marked-text").textContent(),
      "SpringU+200Bfield",
    );
    await editor.getByRole("button", { name: "Cancel" }).click();

    await mend(page, long, "School", "Northern Hills A&M");
    await mend(page, spring, "City", "Springfield");
    assert.equal(await saveUniverse.isDisabled(), true, "one problem is left");
    assert.equal(await flagged("EA"), false);
    assert.equal(await flagged("WE"), "WE · West League\nHolds a problem");
    await page
      .getByRole("navigation", { name: "Conferences" })
      .getByRole("button", { name: /^WE/ })
      .click();
    const twoLines = memberRow(page, "school can't hold control or invisible characters");
    await mend(page, twoLines, "School", "School Five");
    assert.equal(await page.locator(".conf-detail .error").count(), 0);
    assert.equal(await summary.count(), 0, "nothing is left to list");

    await saveUniverse.click();
    const save = page.getByRole("dialog", { name: "Save universe" });
    assert.equal(await save.getByLabel("Name").inputValue(), "Older League Edited");
    await save.getByRole("button", { name: "Save" }).click();
    await toast(page, "Universe saved");
    await page.locator(".kv").getByText("Older League Edited", { exact: true }).waitFor(wait);

    // The saved universe is clean; the older one stays as its files are.
    await page
      .getByRole("group", { name: "Setup" })
      .getByRole("button", { name: "Universe" })
      .click();
    await universeRow(page, "Older League Edited").getByText("Your files").waitFor(wait);
    await universeRow(page, "Older League").locator(".bad").waitFor(wait);
    await next("Rules").click();
    await next("Conferences").click();
    await page.getByLabel("Save name").fill("Mended Start");
    await page.getByRole("button", { name: "Start Game" }).click();
    await page.getByRole("heading", { name: "Choose a Program" }).waitFor(wait);
    await page.close();
  });

  test("whose only problem is its name is mended under the name it is saved as", async () => {
    plant("twin", {
      "universe.json": JSON.stringify({ name: "Twin\u200b" }),
      "programs.csv": programsCsv({}),
    });
    const page = await shared.browser.newPage({ viewport: { width: 1024, height: 680 } });
    await page.goto(shared.server.url + "/");
    // With the navigation across the top, League Setup, which has none, still fills the window.
    await placeNavigation(page, "top");
    await page.getByRole("button", { name: "New Game" }).click(wait);
    await universeRow(page, "Twin\u200b").click();
    const paneBottom = await page
      .locator("aside.detail")
      .evaluate((el) => Math.round(el.getBoundingClientRect().bottom));
    assert.equal(paneBottom, 680);
    await page.locator(".kv").getByText("Twin\u200b", { exact: true }).waitFor(wait);
    await page.getByRole("button", { name: "Next: Rules" }).click();
    await page.getByRole("button", { name: "Next: Conferences" }).click();
    await page.getByLabel("Save name").fill("Twin Start");
    const start = page.getByRole("button", { name: "Start Game" });
    assert.equal(await start.isDisabled(), true, "a save can't start under a name it refuses");

    await page.getByRole("button", { name: "Save as Universe" }).click();
    const save = page.getByRole("dialog", { name: "Save universe" });
    await save.getByText("Name can't hold control or invisible characters").waitFor(wait);
    assert.equal(await save.getByRole("button", { name: "Save" }).isDisabled(), true);
    await save.getByLabel("Name").fill("Twin Mended");
    await save.getByRole("button", { name: "Save" }).click();
    await toast(page, "Universe saved");
    await page.locator(".kv").getByText("Twin Mended", { exact: true }).waitFor(wait);
    assert.equal(await start.isDisabled(), false);
    await page.close();
  });

  test("mended and saved under its own name, takes the older one's place", async () => {
    plant("old-lax", {
      "universe.json": JSON.stringify({ name: "Old lax" }),
      "programs.csv": programsCsv({ 1: { school: longSchool } }),
    });
    const page = await shared.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(shared.server.url + "/");
    await page.getByRole("button", { name: "New Game" }).click(wait);
    await universeRow(page, "Old lax").click();
    await page.locator(".kv").getByText("Old lax", { exact: true }).waitFor(wait);
    await page.getByRole("button", { name: "Next: Rules" }).click();
    await page.getByRole("button", { name: "Next: Conferences" }).click();
    await mend(page, memberRow(page, longSchool), "School", "Northern Hills A&M");

    await page.getByRole("button", { name: "Save as Universe" }).click();
    const save = page.getByRole("dialog", { name: "Save universe" });
    await save.getByLabel("Name").fill("Old lax");
    await save.getByRole("button", { name: "Save" }).click();
    await toast(page, "Universe saved");
    await page
      .getByRole("group", { name: "Setup" })
      .getByRole("button", { name: "Universe" })
      .click();
    const row = universeRow(page, "Old lax");
    await row.getByText("Your files").waitFor(wait);
    assert.equal(await row.count(), 1, "one universe of the name");
    assert.equal(await row.locator(".bad").count(), 0);
    await page.close();
  });
});
