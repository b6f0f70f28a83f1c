// The production interface served by corvane-serve from the embedded store, in Chromium.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";

const shared = serverAndBrowser();

describe("serving the embedded store", () => {
  test("the root and any unknown path answer the page", async () => {
    for (const path of ["/", "/no/such/path", "/index.html"]) {
      const response = await fetch(shared.server.url + path);
      assert.equal(response.status, 200, path);
      assert.match(response.headers.get("content-type"), /^text\/html/, path);
      assert.match(await response.text(), /<div id="root"><\/div>/, path);
    }
  });

  test("the script the page names answers as JavaScript", async () => {
    const page = await (await fetch(shared.server.url + "/")).text();
    const script = /<script type="module" crossorigin src="(\/index-[^"]+\.js)"/.exec(page)?.[1];
    assert.ok(script, "the page names its script");
    const response = await fetch(shared.server.url + script);
    assert.equal(response.status, 200);
    assert.match(response.headers.get("content-type"), /^text\/javascript/);
    assert.ok((await response.text()).length > 1000);
  });
});

describe("the page in Chromium", () => {
  test("shows the version the back end reports in Settings", async () => {
    const page = await shared.browser.newPage();
    await page.goto(shared.server.url + "/");
    assert.equal(await page.title(), "Corvane: College Rizadode");
    await page.getByRole("button", { name: "Settings" }).click({ timeout: 15000 });
    await page
      .getByText("Corvane: College Rizadode 0.5.1", { exact: true })
      .waitFor({ timeout: 15000 });
    await page.close();
  });

  test("a failing command's message reaches the page word for word", async () => {
    const page = await shared.browser.newPage();
    await page.goto(shared.server.url + "/");
    // Through the bridge the production bundle uses.
    const rejection = await page.evaluate(() =>
      window.__corvane__.invoke("league_rules", {}).then(
        () => "resolved",
        (error) => error,
      ),
    );
    assert.equal(rejection, "no save is open");

    // And shown by the page: the menu's list of saves is answered by league_rules instead.
    await page.route("**/invoke", (route) => {
      const body = route.request().postDataJSON();
      if (body.cmd !== "list_saves") return route.continue();
      return route.continue({ postData: JSON.stringify({ cmd: "league_rules", args: {} }) });
    });
    await page.reload();
    const error = page.locator(".menu-panel .error");
    await error.waitFor({ timeout: 15000 });
    assert.equal(await error.textContent(), "no save is open");
    await page.close();
  });

  test("a command sent from another origin is refused", async () => {
    const marker = `from-elsewhere-${Date.now()}`;
    const ours = `from-the-page-${Date.now()}`;
    // The same server under another name is another origin: http://localhost:PORT.
    const elsewhere = shared.server.url.replace("127.0.0.1", "localhost");
    const page = await shared.browser.newPage();
    await page.goto(elsewhere + "/");
    const outcome = await page.evaluate(
      ([url, message]) => {
        // A plain-text cross-origin post needs no preflight, so only the server can stop it.
        const crossSite = fetch(url + "/invoke", {
          method: "POST",
          mode: "no-cors",
          headers: { "content-type": "text/plain" },
          body: JSON.stringify({ cmd: "log_error", args: { message: message + "-cross" } }),
        }).catch(() => null);
        const ownBridge = window.__corvane__
          .invoke("log_error", { message: message + "-bridge" })
          .then(
            () => "served",
            () => "refused",
          );
        return Promise.all([crossSite, ownBridge]).then(([, bridge]) => bridge);
      },
      [shared.server.url, marker],
    );
    assert.equal(outcome, "refused");
    // The same command from the app's own page is served, so the log shows what got through.
    await page.goto(shared.server.url + "/");
    await page.evaluate((message) => window.__corvane__.invoke("log_error", { message }), ours);
    const log = readFileSync(
      join(shared.server.dataFolder, "com.corvane.rizadode", "logs", "app.log"),
      "utf8",
    );
    assert.match(log, new RegExp(`ui: ${ours}`));
    assert.doesNotMatch(log, new RegExp(marker));
    await page.close();
  });
});
