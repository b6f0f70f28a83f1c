// The road into a season, all from the page, in Chromium against corvane-serve: a league from
// "The Fifty", a program taken, the preseason, the regular season by the week and to its end,
// then the Main Menu with the save on it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { closeWeekReport, toast, wait } from "./league.mjs";

// A fixed seed: the league's draws (and so the week conference play starts) are the same each run.
const shared = serverAndBrowser(["--seed", "7"]);

const phaseButton = (page, name) =>
  page.locator(".phase-buttons").getByRole("button", { name, exact: true });

async function createLeague(page, saveName) {
  await page.goto(shared.server.url + "/");
  await page.getByRole("button", { name: "New Game" }).click(wait);
  await page.getByRole("cell", { name: /The Fifty/ }).click(wait);
  await page.getByRole("button", { name: "Next: Rules" }).click();
  await page.getByRole("button", { name: "Next: Conferences" }).click();
  await page.getByRole("textbox", { name: "Save name" }).fill(saveName);
  await page.getByRole("button", { name: "Start Game" }).click();
  await page.getByRole("heading", { name: "Choose a Program" }).waitFor(wait);
}

async function takeProgram(page) {
  await page.getByRole("textbox", { name: "First name" }).fill("Pat");
  await page.getByRole("textbox", { name: "Last name" }).fill("Road");
  await page.getByRole("button", { name: /^Take Over / }).click();
  await page.getByRole("heading", { name: "Season Preview" }).waitFor(wait);
}

async function simOptions(page) {
  await page.getByRole("button", { name: "More sims" }).click();
  const list = page.getByRole("listbox", { name: "More sims" });
  await list.waitFor(wait);
  return list.getByRole("option");
}

test("the road from a new league to the end of the regular season", async () => {
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 800 } });
  await createLeague(page, "Road League");
  await takeProgram(page);

  // Hints turned off and on again make the preseason hint due once more.
  await toast(page, "Preseason").waitFor(wait);
  await page.getByRole("button", { name: "Main Menu" }).click();
  // The game's sidebar has a Settings button too: wait until the menu has replaced the game.
  const continueButton = page.getByRole("button", { name: "Continue", exact: true });
  await continueButton.waitFor(wait);
  await page.getByRole("button", { name: "Settings" }).click(wait);
  const hints = page.locator(".settings-row", { hasText: "Hints" }).getByRole("switch");
  await hints.click();
  await hints.click();
  await page.keyboard.press("Escape");
  await continueButton.click(wait);
  await toast(page, "Preseason").waitFor(wait);

  // Starting the season names what is left undone, and the regular season's hint follows.
  await phaseButton(page, "Start Season").click(wait);
  const confirm = page.getByRole("button", {
    name: /^Start With \d+ Picks? Unused, Staff Lineup$/,
  });
  await confirm.click(wait);
  await toast(page, "Regular season").waitFor(wait);

  const week1 = phaseButton(page, "Sim Week 1");
  await week1.waitFor(wait);
  const options = await simOptions(page);
  // The weeks to sim to follow the schedule's reply, which can answer after the new phase's.
  await options.filter({ hasText: "Sim to Conference Play" }).waitFor(wait);
  const labels = await options.evaluateAll((rows) =>
    rows.map((row) => [
      row.firstChild?.textContent ?? "",
      row.querySelector(".sub")?.textContent ?? null,
    ]),
  );
  assert.deepEqual(labels[0], ["Sim to Conference Play", "Week 5"]);
  assert.deepEqual(
    labels.slice(1, -1).map(([label]) => label),
    Array.from({ length: 13 }, (_, i) => `Sim to Week ${i + 2}`),
  );
  assert.equal(labels.at(-1)[0], "Sim to End of Season");
  await page.keyboard.press("Escape");

  // A simulated week opens its report in place of the results toast.
  await week1.click();
  await closeWeekReport(page, "Week 1 report");
  assert.equal(await page.locator(".toast-title", { hasText: /^Went / }).count(), 0);
  await phaseButton(page, "Sim Week 2").waitFor(wait);

  // A failing action says why above the buttons, which work again.
  await page.route("**/invoke", (route) =>
    route.request().postDataJSON().cmd === "sim"
      ? route.fulfill({
          contentType: "application/json",
          body: JSON.stringify({ ok: false, error: "the league office is closed" }),
        })
      : route.continue(),
  );
  await phaseButton(page, "Sim Week 2").click();
  const alert = page.locator(".phase-bar").getByRole("alert");
  await alert.waitFor(wait);
  assert.equal(await alert.textContent(), "the league office is closed");
  await page.unroute("**/invoke");

  const rest = await simOptions(page);
  await rest.filter({ hasText: "Sim to End of Season" }).click();
  await phaseButton(page, "Start Postseason").waitFor({ timeout: 60000 });
  assert.equal(await alert.count(), 0);
  await closeWeekReport(page);

  // The Main Menu offers the save to continue, and deleting it asks first.
  await page.getByRole("button", { name: "Main Menu" }).click();
  await continueButton.waitFor(wait);
  const card = page.locator(".menu-continue");
  assert.match(await card.textContent(), /Road League/);
  assert.match(await card.textContent(), /2027/);
  assert.match(await card.textContent(), /Regular Season/);
  await page.locator(".save-row", { hasText: "Road League" }).click();
  await page.getByRole("button", { name: "Delete save" }).click();
  await page.getByRole("heading", { name: "Delete “Road League”?" }).waitFor(wait);
  await page.getByRole("dialog").getByRole("button", { name: "Delete save" }).click();
  await page.getByRole("button", { name: "New Game" }).waitFor(wait);
  await continueButton.waitFor({ state: "detached", ...wait });
  await page.close();
});
