#!/usr/bin/env node
// Browser test of the interface toolkit: serves the test page with Vite, opens it
// in headless Chromium and checks that every component renders without console
// errors and that the controls behave. Exits non-zero on the first failure.
// Usage: node toolkit.e2e.mjs   (CHROMIUM may name the browser binary)
import { openPage } from "./serve.mjs";

const { page, url, problems, close } = await openPage("index.html");

let failures = 0;
async function check(name, body) {
  try {
    await body();
    console.log(`ok   ${name}`);
  } catch (e) {
    failures++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
function expect(cond, message) {
  if (!cond) throw new Error(message);
}
const text = (sel) => page.locator(sel).first().innerText();

try {
  await page.goto(url);
  await page.waitForSelector("[data-component='PlayerFace'] svg", { timeout: 20000 }).catch((e) => {
    throw new Error(`page did not render: ${e.message}\n${problems.join("\n")}`);
  });

  // TOOLKIT_SCREENSHOT=file.png keeps a picture of the page for a look by eye.
  if (process.env.TOOLKIT_SCREENSHOT)
    await page.screenshot({ path: process.env.TOOLKIT_SCREENSHOT, fullPage: true });

  await check("every component renders something visible", async () => {
    const empty = await page.$$eval("[data-component]", (sections) =>
      sections
        .filter((s) => {
          const kids = [...s.children].slice(1);
          return kids.length === 0 || kids.every((k) => k.getBoundingClientRect().height === 0);
        })
        .map((s) => s.dataset.component),
    );
    expect(empty.length === 0, `empty sections: ${empty.join(", ")}`);
    const count = await page.locator("[data-component]").count();
    expect(count >= 20, `only ${count} sections`);
  });

  await check("48 icons, play and forward filled", async () => {
    expect((await page.locator("[data-component='Icon'] svg.icon").count()) === 48, "icon count");
    expect(
      (await page.locator("[data-component='Icon'] svg.icon.filled").count()) === 2,
      "filled count",
    );
  });

  await check("formats and labels read as the game writes them", async () => {
    const formats = await text("[data-test='formats']");
    expect(
      formats.replace(/\s+/g, " ") === "$12.3M \u2212$2K .333 6.2 2.33 \u22122.5 0.0",
      `formats: ${formats}`,
    );
    const labels = await text("[data-test='labels']");
    expect(
      labels.replace(/\s+/g, " ") === "National Finals Championship Series Budget Fielding Award",
      `labels: ${labels}`,
    );
  });

  await check("a select of 13 options searches, one of 12 does not", async () => {
    await page.click("[data-test='select-13'] button");
    expect(
      await page.locator(".select-pop input[type='search']").isVisible(),
      "no search box for 13",
    );
    await page.keyboard.type("moun");
    await page.keyboard.press("Enter");
    expect((await text("[data-test='select-value']")) === "mountain", "search pick");
    expect((await page.locator(".select-pop").count()) === 0, "pop still open after pick");
    await page.click("[data-test='select-12'] button");
    expect((await page.locator(".select-pop").count()) === 1, "12 not open");
    expect((await page.locator(".select-pop input").count()) === 0, "search box for 12");
    expect((await page.locator(".select-pop .select-group").count()) === 2, "group headings");
    await page.keyboard.press("Escape");
  });

  await check(
    "Escape in a select inside a dialog closes only the select; dialogs close one at a time",
    async () => {
      await page.click("[data-test='open-modal']");
      await page.waitForSelector(".modal");
      await page.click("[data-test='modal-select'] button");
      await page.waitForSelector(".select-pop");
      await page.keyboard.press("Escape");
      expect((await page.locator(".select-pop").count()) === 0, "select still open");
      expect((await page.locator(".modal").count()) === 1, "dialog closed with the select");
      await page.click("[data-test='open-nested']");
      expect((await page.locator(".modal").count()) === 2, "nested did not open");
      await page.keyboard.press("Escape");
      expect((await page.locator(".modal").count()) === 1, "Escape closed both dialogs");
      // Tab cycles inside the dialog.
      for (let i = 0; i < 6; i++) await page.keyboard.press("Tab");
      expect(
        await page.evaluate(() => Boolean(document.activeElement?.closest(".modal"))),
        "focus left the dialog",
      );
      await page.keyboard.press("Escape");
      expect((await page.locator(".modal").count()) === 0, "dialog did not close");
      expect(
        await page.evaluate(
          () => document.activeElement?.getAttribute("data-test") === "open-modal",
        ),
        "focus did not return to the opener",
      );
    },
  );

  await check("a fourth toast pushes out the oldest", async () => {
    for (let i = 0; i < 4; i++) await page.click("[data-test='add-toast']");
    const titles = await page.locator(".toast .toast-title").allInnerTexts();
    expect(titles.join(",") === "Toast 2,Toast 3,Toast 4", `toasts: ${titles}`);
    expect((await page.locator(".toast-good").count()) === 1, "tone class");
  });

  await check("the confirm button asks before running", async () => {
    await page.click("[data-component='Button'] button:has-text('Release')");
    expect((await text("[data-test='confirmed']")) === "0", "ran before confirming");
    await page.click(".confirm-go");
    expect((await text("[data-test='confirmed']")) === "1", "did not run");
  });

  await check("a numeric column sorts largest first; a second press reverses", async () => {
    const firstOvr = () =>
      page.locator("[data-component='DataTable'] tbody tr:first-child .rating").innerText();
    await page.click("[data-component='DataTable'] th button:has-text('OVR')");
    expect((await firstOvr()) === "81", "not descending");
    await page.click("[data-component='DataTable'] th button:has-text('OVR')");
    expect((await firstOvr()) === "47", "not reversed");
    await page.click("[data-component='DataTable'] tbody tr:first-child");
    await page.keyboard.press("ArrowDown");
    expect(
      (await page.locator("[data-component='DataTable'] tr.selected .rating").innerText()) === "64",
      "arrow down",
    );
  });

  await check("the UI scale is stored, applied and read back; 1.2 reads as 100%", async () => {
    await page.click("[data-test='scale-full'] button[aria-label='Larger']");
    expect((await text("[data-test='scale-full']")).includes("115%"), "not 115%");
    expect(
      (await page.evaluate(() => localStorage.getItem("corvane.uiScale"))) === "1.15",
      "not stored",
    );
    await page
      .waitForFunction(() => document.documentElement.style.zoom === "1.15", null, {
        timeout: 5000,
      })
      .catch(() => {
        throw new Error("not applied");
      });
    await page.evaluate(() => localStorage.setItem("corvane.uiScale", "1.2"));
    await page.reload();
    await page.waitForSelector("[data-test='scale-full']");
    expect((await text("[data-test='scale-full']")).includes("100%"), "1.2 did not read as 100%");
    expect(
      await page.locator("[data-test='scale-full'] button[aria-label='Smaller']").isEnabled(),
      "A- disabled at 1",
    );
  });

  await check("heat tiers fill ratings from light blue to dark orange", async () => {
    const colours = await page.$$eval(
      "[data-component='Badges'] .rating.h80, [data-component='Badges'] .rating.h20",
      (els) => els.map((e) => getComputedStyle(e).backgroundColor),
    );
    expect(
      colours.includes("rgb(75, 172, 219)") && colours.includes("rgb(122, 60, 16)"),
      `colours ${colours}`,
    );
    expect((await page.locator(".rating.range.wide").count()) === 1, "wide range");
  });

  await check(
    "a school scope repaints its block; the player's colours stay on the root",
    async () => {
      const scoped = await page.$eval("[data-component='Schools'] .school-band", (e) =>
        getComputedStyle(e).getPropertyValue("--team").trim(),
      );
      expect(scoped === "#242424", `scope --team ${scoped}`);
      const root = await page.evaluate(() =>
        getComputedStyle(document.documentElement).getPropertyValue("--team").trim(),
      );
      expect(root === "#34506b", `root --team ${root}`);
    },
  );

  await check("reduced motion shortens animations to an instant", async () => {
    await page.evaluate(() => document.documentElement.setAttribute("data-motion", "reduce"));
    const d = await page.$eval(".skeleton-row", (e) => getComputedStyle(e).animationDuration);
    expect(d === "1e-05s" || d === "0.00001s", `duration ${d}`);
  });

  await check("small faces are drawn simply, larger ones in full", async () => {
    const faces = await page.$$eval("svg.player-face", (svgs) =>
      svgs.map((s) => ({
        size: Number(s.getAttribute("width")),
        mark: s.querySelector("text") !== null,
        filter: s.querySelector("filter") !== null,
      })),
    );
    expect(faces.length === 30, `faces ${faces.length}`);
    expect(
      faces.filter((f) => f.size <= 48).every((f) => !f.filter && !f.mark),
      "simple faces carry costly parts",
    );
    expect(
      faces.filter((f) => f.size > 48).every((f) => f.filter),
      "full faces lack their filters",
    );
  });

  await check("no console errors or warnings", async () => {
    expect(problems.length === 0, problems.join("\n"));
  });
} finally {
  await close();
}

console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
