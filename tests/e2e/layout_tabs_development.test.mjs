// Every item of the navigation and every tab on it, in a season of "The Fifty" with every name and
// title at its bound, at 1280×800 and 1024×680 with the navigation on the left and across the top,
// in Development once the recruits have signed (the class's rankings among its screens). Each view
// fails on text cut with no "…" or run past its box, and on the page or a table scrolling sideways
// (tabWalk.mjs).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { advanceTo, fiftyRules, invoker, newBoundsLeague, strongest } from "./league.mjs";
import { walkSave } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

test("every tab of Development fits", { timeout: 590000 }, async () => {
  let state = await newBoundsLeague(invoke, "Every Tab", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "development");
  const { views, found } = await walkSave(shared, "development");
  console.log(`${views.length} views walked:\n${views.join("\n")}`);
  assert.deepEqual(found, []);
});
