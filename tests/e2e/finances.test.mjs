// The money screen in Chromium against corvane-serve: a league of "The Fifty" seen as Finances
// in its first preseason, then brought to the budget phase through /invoke, where the sliders
// save themselves, a facility is built, assistants are hired up to a full staff, a slider past
// the reserves is held back and leaving the phase asks first; afterwards Finances only reads.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  invoker,
  navItem as nav,
  newFiftyLeague,
  openSave as openIn,
  settled,
  shoot,
  strongest,
  tile,
  toast,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "5"]);
const invoke = invoker(shared);

const newLeague = (name) => newFiftyLeague(invoke, name, { field: 32 }, strongest);
const toBudgetPhase = (state) => advanceTo(invoke, state, "program_investment");
const openSave = (page) => openIn(shared, page);

const section = (page, label) =>
  page
    .locator(".section")
    .filter({ has: page.locator(".section-head .eyebrow", { hasText: label }) });

// Records in the page whether an element matching the selector ever holds the pattern, however
// briefly (a mutation observer sees every render, where polling can miss a short one). The
// returned function waits for it and, failing, says what those elements show.
const watchForText = async (page, selector, pattern) => {
  await page.evaluate(
    ({ selector, source }) => {
      const re = new RegExp(source);
      window.__textSeen = false;
      const check = () => {
        const shown = [...document.querySelectorAll(selector)].some((el) =>
          re.test(el.textContent),
        );
        if (shown) window.__textSeen = true;
      };
      check();
      new MutationObserver(check).observe(document.body, {
        subtree: true,
        childList: true,
        characterData: true,
      });
    },
    { selector, source: pattern.source },
  );
  return async () => {
    try {
      await page.waitForFunction(() => window.__textSeen === true, null, wait);
    } catch (error) {
      const shown = await page.locator(selector).allTextContents();
      throw new Error(`${pattern} never showed in ${selector}; it shows: ${shown.join(" | ")}`, {
        cause: error,
      });
    }
  };
};

test(
  "finances from the first preseason through the budget phase",
  { timeout: 600000 },
  async () => {
    const first = await newLeague("Money League");
    const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
    await openSave(page);

    // The first season: no books yet, only the reserves, then the facilities, staff and boosters.
    await nav(page, "Finances").click(wait);
    await page.getByRole("heading", { name: "Finances" }).waitFor(wait);
    await tile(page, "Reserves").waitFor(wait);
    assert.match(await tile(page, "Reserves").textContent(), /First books close after the season/);
    assert.equal(await page.locator(".cash-panel").count(), 0);
    const labels = await page
      .locator(".finances > .section > .section-head .eyebrow")
      .allTextContents();
    assert.deepEqual(labels, ["Facilities", "Staff", "Boosters"]);
    assert.equal(await page.getByRole("button", { name: /^Build / }).count(), 0, "read-only");
    await shoot(page, "finances-first-season", 1900);

    // The budget phase, with 400,000 saved for development.
    await toBudgetPhase(first);
    let books = await invoke("budget");
    assert.ok(books.reserves >= 500_000, `reserves ${books.reserves}`);
    books = await invoke("set_allocation", { development: 400_000, recruiting: 0 });
    await openSave(page);
    await page.getByRole("heading", { name: "Budget" }).waitFor(wait);
    const programs = section(page, "Programs");
    await programs.waitFor(wait);
    // One move: each pause saves, so two steps apart by more than the pause on a busy machine
    // would measure the second against the first.
    // The change beside the rating shows only until the pause saves it: the page records it
    // when it shows, since on a busy machine it can come and go between two polls. The save is
    // held at the server's door until then, as the forecast can answer after it.
    const shownChange = await watchForText(
      page,
      ".slider-sub",
      /Development rating[\s\S]*64\s*\+2/,
    );
    let letGo;
    const held = new Promise((resolve) => (letGo = resolve));
    await page.route("**/invoke", async (route) => {
      if (route.request().postDataJSON().cmd === "set_allocation") await held;
      await route.continue();
    });
    await page.getByRole("slider", { name: "Player development" }).fill("450000");
    await shownChange();
    letGo();
    const saved = await settled(async () => (await invoke("budget")).current.development, 450_000);
    await page.unroute("**/invoke");
    assert.equal(saved, 450_000, "saved after the move");
    await shoot(page, "budget", 1900);

    // Building a facility.
    books = await invoke("budget");
    const offer = books.facilities.find(
      (f) => f.next && !f.building && f.next.cost <= books.reserves,
    );
    assert.ok(offer, "something affordable");
    const row = page.locator(".facilities-table tr").filter({ hasText: offer.label });
    await row.getByRole("button", { name: /^Build L/ }).click();
    await row.getByRole("button", { name: /^Build for / }).click();
    await toast(page, `${offer.label}: level ${offer.next.level} under way`).waitFor(wait);
    assert.match(
      await toast(page, `${offer.label}: level`).locator(".toast-body").textContent(),
      new RegExp(`Opens ${offer.next.ready_year}`),
    );

    // Hiring up to five assistants.
    await section(page, "Staff").getByRole("button", { name: "Market" }).first().click();
    const hire = page.getByRole("button", { name: "Hire", exact: true });
    await hire.first().waitFor(wait);
    for (;;) {
      const staff = (await invoke("budget")).staff.filter((s) => s.role === "assistant").length;
      if (staff >= 5) break;
      const name = await page.locator(".coach-name strong").first().textContent();
      await hire.first().click();
      await toast(page, `Hired \u2068${name}\u2069`).waitFor(wait);
      await page.waitForFunction(() => !document.querySelector(".finances .btn.busy"));
    }
    await page.locator(".coach-name").first().waitFor(wait);
    const hires = await hire.evaluateAll((buttons) => buttons.map((b) => [b.disabled, b.title]));
    assert.ok(hires.length > 0);
    for (const [disabled, title] of hires)
      assert.deepEqual([disabled, title], [true, "Staff full"]);

    // A slider past the reserves is held back, and leaving asks first.
    // Development goes first and alone is already past the reserves: each slider saves on its
    // own pause, so a recruiting raise the reserves cover could otherwise be saved in between.
    const { current: before, reserves } = await invoke("budget");
    assert.ok(2_000_000 - before.development > reserves, "development alone is short");
    const dev = page.getByRole("slider", { name: "Player development" });
    await dev.fill(String(2_000_000));
    const recruiting = page.getByRole("slider", { name: "Recruiting" });
    await recruiting.fill(String(Math.max(1_000_000, before.recruiting)));
    await programs.locator(".section-actions .bad", { hasText: /^Short / }).waitFor(wait);
    await page.waitForTimeout(700);
    const after = (await invoke("budget")).current;
    assert.deepEqual(
      [after.development, after.recruiting],
      [before.development, before.recruiting],
    );
    await shoot(page, "budget-short", 1900);
    await page.getByRole("button", { name: "Continue to Roster Turnover" }).click();
    await page.getByRole("button", { name: "Drop Unset Budget and Continue" }).waitFor(wait);
    await page.keyboard.press("Escape");

    // After the phase, Finances only reads.
    await invoke("advance");
    await openSave(page);
    await nav(page, "Finances").click(wait);
    await page.getByRole("heading", { name: "Finances" }).waitFor(wait);
    await page.locator(".cash-panel").waitFor(wait);
    assert.equal(await page.getByRole("button", { name: "Hire", exact: true }).count(), 0);
    assert.equal(await page.getByRole("button", { name: /^Build L/ }).count(), 0);
    assert.ok(await page.getByRole("slider", { name: "Recruiting" }).isDisabled());
    await shoot(page, "finances-read-only", 1900);
    await page.close();
  },
);
