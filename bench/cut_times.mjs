#!/usr/bin/env node
// Times the tables that draw the most cut names, in two builds of the interface in turn: the
// league-wide tables (Leaderboards › Teams, History › League, Record Book and Awards) of the
// built-in league (310 programs) and of "The Hundred" with its names and titles at their bounds in
// Hebrew and Arabic, after a played season, at 1280 and 1024 px; and a resize of Leaderboards ›
// Teams from 1280 to 1024 at once and 4 px a frame. Each time runs from the press (or the resize)
// to the frame drawn after the page's last change, so a cut made once the browser has laid the
// table out counts the layout too; it also counts the page's changes and tasks over 100 ms.
// Prints the median of several presses of each, builds alternated press by press.
// Usage: CORVANE_SERVE=build/tests/harness/corvane-serve node bench/cut_times.mjs DIST_A DIST_B [presses]
// DIST_A and DIST_B are ui/ dist folders (`npx vite build --outDir …`); "embedded" names the
// server's own.
import {
  cityInMixedScripts,
  conferenceInMixedScripts,
  nicknameInMixedScripts,
  schoolInMixedScripts,
} from "../tests/e2e/boundScripts.mjs";
import { launchBrowser, startServer } from "../tests/e2e/harness.mjs";
import {
  advanceTo,
  boundsUniverse,
  fiftyRules,
  invoker,
  leagueOf,
  strongest,
} from "../tests/e2e/league.mjs";
import { titlesWithOneWords } from "../tests/e2e/scriptTitles.mjs";
import { serveBuild } from "./servedBuild.mjs";

const [distA, distB, presses = "5"] = process.argv.slice(2);
if (!distA || !distB) throw new Error("usage: cut_times.mjs DIST_A DIST_B [presses]");
const builds = [distA, distB];

const server = await startServer(["--seed", "7373"]);
const browser = await launchBrowser();
const invoke = invoker({ server });

// Plays the save's first season to its year end, so History holds a season.
async function played(state) {
  state = await advanceTo(invoke, state, "postseason_wrap");
  return state;
}

async function builtIn() {
  await invoke("create_save", { name: "Built-in", universe: null, rules: null });
  const programs = await invoke("list_programs");
  const state = await invoke("choose_program", {
    programId: programs[0].id,
    firstName: "Pat",
    lastName: "Road",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
  return played(state);
}

async function hundred() {
  const universe = await boundsUniverse(invoke, {
    base: "The Hundred",
    school: schoolInMixedScripts,
    nickname: nicknameInMixedScripts,
    city: cityInMixedScripts,
    conference: conferenceInMixedScripts,
    naming: titlesWithOneWords,
  });
  await invoke("save_universe", { universe: { ...universe, name: "Bounds" } });
  const state = await leagueOf(invoke, universe, "Bounds", fiftyRules({}), strongest);
  return played(state);
}

// Watches the page from now: its changes, its tasks over 100 ms, and the frame drawn after its
// last change; `watched` waits until it has changed nothing for 0.6 s and reads the time from the
// start to that frame.
const watch = (page) =>
  page.evaluate(() => {
    const w = { start: performance.now(), changes: 0, longTasks: 0 };
    w.last = w.drawn = w.start;
    w.tasks = new PerformanceObserver((l) => {
      w.longTasks += l.getEntries().filter((e) => e.duration > 100).length;
    });
    w.tasks.observe({ type: "longtask" });
    w.seen = new MutationObserver((records) => {
      w.changes += records.length;
      w.last = performance.now();
      requestAnimationFrame(() =>
        setTimeout(() => (w.drawn = Math.max(w.drawn, performance.now()))),
      );
    });
    w.seen.observe(document.body, {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
    });
    window.__watch = w;
  });
const watched = (page) =>
  page.evaluate(async () => {
    const w = window.__watch;
    await new Promise((done) => {
      const quiet = () => (performance.now() - w.last > 600 ? done() : setTimeout(quiet, 50));
      setTimeout(quiet, 50);
    });
    w.seen.disconnect();
    w.tasks.disconnect();
    return { ms: Math.max(w.drawn, w.last) - w.start, changes: w.changes, longTasks: w.longTasks };
  });
async function timed(page, act) {
  await watch(page);
  await act();
  return watched(page);
}

const pressNav = (page, item) => () =>
  page.evaluate((item) => {
    const el = [...document.querySelectorAll(".sidebar .nav-item")].find((n) =>
      (n.getAttribute("aria-label") ?? "").startsWith(item),
    );
    el.click();
  }, item);
const pressTab = (page, tab) => () =>
  page.evaluate((tab) => {
    const el = [...document.querySelectorAll(".frame-body [role=group] button")].find(
      (n) => n.textContent.trim() === tab,
    );
    el.click();
  }, tab);
const resize = (page, width) => () =>
  page.setViewportSize({ width, height: width === 1024 ? 680 : 800 });
const stepDown = (page) => async () => {
  for (let w = 1280; w >= 1024; w -= 4) await resize(page, w)();
};

const views = [
  { name: "Leaderboards › Teams", item: "Leaderboards", tab: "Teams" },
  { name: "History › League", item: "History", tab: "League" },
  { name: "History › Record Book", item: "History", tab: "Record Book" },
  { name: "History › Awards", item: "History", tab: "Awards" },
];

async function pageOn(dist, width) {
  const page = await browser.newPage({ viewport: { width, height: width === 1024 ? 680 : 800 } });
  if (dist !== "embedded") await serveBuild(page, server.url, dist);
  await page.goto(`${server.url}/`);
  await page.getByRole("button", { name: "Continue", exact: true }).click({ timeout: 30000 });
  await page.locator(".sidebar .nav-item").first().waitFor({ timeout: 30000 });
  await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
  for (let i = 0; i < 5 && (await page.getByRole("dialog").count()); i++) {
    await page.keyboard.press("Escape");
    await page
      .getByRole("dialog")
      .waitFor({ state: "detached", timeout: 5000 })
      .catch(() => {});
  }
  return page;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const line = (label, runs) =>
  `${label}: ${builds
    .map((_, b) => {
      const r = runs[b];
      return `${median(r.map((x) => x.ms)).toFixed(0)} ms, ${median(r.map((x) => x.changes))} changes, ${Math.max(...r.map((x) => x.longTasks))} long tasks`;
    })
    .join("  |  ")}`;

try {
  for (const [universe, make] of [
    ["built-in league", builtIn],
    ["The Hundred at its bounds", hundred],
  ]) {
    await make();
    console.log(`== ${universe}, after its first season (A = ${distA}, B = ${distB})`);
    for (const width of [1280, 1024]) {
      const pages = await Promise.all(builds.map((d) => pageOn(d, width)));
      for (const view of views) {
        const runs = builds.map(() => []);
        for (let i = 0; i < Number(presses); i++)
          for (const [b, page] of pages.entries()) {
            await timed(page, pressNav(page, "Home"));
            await timed(page, pressNav(page, view.item));
            runs[b].push(await timed(page, pressTab(page, view.tab)));
          }
        console.log(line(`${view.name} @${width}`, runs));
      }
      await Promise.all(pages.map((p) => p.close()));
    }
    // Resizing Leaderboards › Teams: at once, and 4 px a frame.
    const pages = await Promise.all(builds.map((d) => pageOn(d, 1280)));
    const once = builds.map(() => []);
    const stepped = builds.map(() => []);
    for (let i = 0; i < Number(presses); i++)
      for (const [b, page] of pages.entries()) {
        await timed(page, pressNav(page, "Leaderboards"));
        await timed(page, pressTab(page, "Teams"));
        once[b].push(await timed(page, resize(page, 1024)));
        await timed(page, resize(page, 1280));
        stepped[b].push(await timed(page, stepDown(page)));
        await timed(page, resize(page, 1280));
      }
    console.log(line("Leaderboards › Teams resized 1280 → 1024", once));
    console.log(line("Leaderboards › Teams stepped 4 px a frame, 1280 → 1024", stepped));
    await Promise.all(pages.map((p) => p.close()));
  }
} finally {
  await browser.close();
  await server.stop();
}
