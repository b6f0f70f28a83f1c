// What a walk (tabWalk.mjs) finds wrong with a view, read in the page: every kind of fault that
// layoutFaults finds on the screen and in an open select's list, each name cut in its text as
// drawnNames.mjs reads it, the page scrolling sideways, and, given the universe's `names`, a name
// shown outside the pieces that set it apart (nameFaults.mjs). Left out by design: a box that holds
// no letter or figure (a grip's dots) overflowing draws an ornament, no text to be cut.
import { readCutNames } from "./drawnNames.mjs";
import { layoutFaults } from "./layoutFaults.mjs";
import { wait } from "./league.mjs";
import { namesOutsideTheirPieces } from "./nameFaults.mjs";

const ornament = /^overflows: \S+ "[^\p{L}\p{N}]*"$/u;

export async function viewFaults(page, names) {
  // A hover card stands where the walk's last click left the pointer, not where the screen puts
  // it: the pointer is moved off the screen's content and the card let go before reading.
  await page.mouse.move(0, 0);
  await page.waitForFunction(() => !document.querySelector("[role=tooltip]"), null, wait);
  // The screen beneath an open list is read as if the list let the pointer through: the list
  // stands over it by the player's doing, and is read on its own.
  const open = (await page.locator(".select-pop").count()) > 0;
  const through = (on) =>
    page.evaluate(
      (v) => {
        for (const list of document.querySelectorAll(".select-pop")) list.style.pointerEvents = v;
      },
      on ? "none" : "",
    );
  if (open) await through(true);
  const { faults, notes } = await page.evaluate(layoutFaults, ".frame-body");
  const regions = [".frame-body"];
  if (open) {
    await through(false);
    faults.push(...(await page.evaluate(layoutFaults, ".select-pop")).faults);
    regions.push(".select-pop");
  }
  const kept = faults.filter((f) => !ornament.test(f));
  kept.push(...notes);
  for (const within of regions) kept.push(...(await readCutNames(page, within)));
  const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
  if (wide > 0) kept.push(`the page scrolls sideways by ${wide}px`);
  for (const within of names ? regions : [])
    kept.push(...(await page.evaluate(namesOutsideTheirPieces, { names, within })));
  return kept;
}
