#!/usr/bin/env node
// Times the screens that draw the most names: Standings and Leaderboards of a new save of the
// built-in league (310 programs), from the press in the navigation until the screen stops
// changing, in a 1280×800 window. Prints the median of several presses of each.
// Usage: CORVANE_SERVE=build/tests/harness/corvane-serve node bench/screen_times.mjs [presses]
// UI_DIST=folder serves the interface from a build of ui/ in that folder (another version's, to
// compare) instead of the one embedded in the server. WEEKS=n starts the season and sims its
// first n weeks before timing, so the screens show a season's records and statistics.
import { launchBrowser, startServer } from "../tests/e2e/harness.mjs";
import { invoker } from "../tests/e2e/league.mjs";
import { serveBuild } from "./servedBuild.mjs";

const presses = Number(process.argv[2] ?? 5);
const weeks = Number(process.env.WEEKS ?? 0);
const server = await startServer(["--seed", "7"]);
const browser = await launchBrowser();
const invoke = invoker({ server });

try {
  await invoke("create_save", { name: "Timing", universe: null, rules: null });
  const programs = await invoke("list_programs");
  await invoke("choose_program", {
    programId: programs[0].id,
    firstName: "Pat",
    lastName: "Road",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
  if (weeks > 0) {
    await invoke("advance");
    // to_week is the week the sim stops before, so n weeks played is week n + 1 next.
    const state = await invoke("sim", { scope: { to_week: weeks + 1 } });
    if (state.week !== weeks + 1) throw new Error(`the sim stopped in week ${state.week}`);
  }
  console.log(weeks > 0 ? `after ${weeks} weeks of the regular season` : "in the preseason");
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  if (process.env.UI_DIST) await serveBuild(page, server.url, process.env.UI_DIST);
  await page.goto(`${server.url}/`);
  await page.getByRole("button", { name: "Continue", exact: true }).click({ timeout: 30000 });
  await page.locator(".sidebar .nav-item").first().waitFor({ timeout: 30000 });

  // Presses the item and waits until nothing on the page has changed for half a second; the
  // time is to the last change, the screen's drawing whole.
  const timed = (label) =>
    page.evaluate(async (label) => {
      const item = [...document.querySelectorAll(".sidebar .nav-item")].find((n) =>
        new RegExp(`^${label}\\d*$`).test(n.textContent.trim()),
      );
      let last = performance.now();
      const seen = new MutationObserver(() => (last = performance.now()));
      seen.observe(document.body, {
        subtree: true,
        childList: true,
        characterData: true,
        attributes: true,
      });
      const start = performance.now();
      item.click();
      await new Promise((done) => {
        const quiet = () => (performance.now() - last > 500 ? done() : setTimeout(quiet, 50));
        setTimeout(quiet, 50);
      });
      seen.disconnect();
      const names = document.querySelectorAll(".frame-body .cut-text").length;
      return { ms: last - start, rows: document.querySelectorAll(".frame-body tr").length, names };
    }, label);

  for (const label of ["Standings", "Leaderboards"]) {
    const times = [];
    let shown = "";
    for (let i = 0; i < presses; i++) {
      await timed("Home");
      const t = await timed(label);
      times.push(t.ms);
      shown = `${t.rows} rows, ${t.names} names`;
    }
    times.sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log(`${label}: median ${median.toFixed(0)} ms over ${presses} presses (${shown})`);
  }
} finally {
  await browser.close();
  await server.stop();
}
