// Reads, inside the page (page.evaluate, once drawnNames.mjs's reader is installed), each piece
// that shows a name: what its layout shows must be the name's start in reading order then "…"
// (or the whole name), as the reader judges a drawn name, no letter clipped, nothing outside its
// box, the whole name on hover and as the element's text. `within`: a selector for the region to
// read; `names`: for a list whose items carry no data-name, their names in order.
// Returns { faults, read, cut }.
export function readPieces({ within, items = null, names = null }) {
  const { graphemes, lineCount, unitsOf, unitFaults } = window.drawnNames;
  const bare = (t) => t.replace(/[\u2068\u2069]/g, "");
  const faults = [];
  let read = 0;
  let cut = 0;

  const pieces = items
    ? [...document.querySelectorAll(items)].map((item, i) => ({
        box: item,
        name: names[i],
        kind: "open list",
        el: item.querySelector(".cut-text"),
      }))
    : [...document.querySelectorAll(`${within} .piece`)].map((box) => ({
        box: box.closest("td") ?? box,
        name: box.dataset.name,
        kind: box.dataset.piece,
        el: box.querySelector(".select-label, .cut-text, .clamp-2"),
      }));
  for (const { box, name, kind, el } of pieces) {
    const where = () => {
      const c = box.closest(".pieces-case, tr, [role=listbox]");
      const w = box.closest("[data-width]")?.dataset.width ?? "";
      return `${kind} at ${w} px, ${c?.dataset.script ?? ""} ${c?.dataset.shape ?? ""} "${name}"`;
    };
    read++;
    if (!el) {
      faults.push(`no cut text: ${where()}`);
      continue;
    }
    if (bare(el.textContent) !== name)
      faults.push(`its text is not the name: ${where()} holds "${el.textContent}"`);
    const titled = el.closest("[title]");
    if (!titled || bare(titled.title) !== name) faults.push(`not whole on hover: ${where()}`);
    const b = box.getBoundingClientRect();
    const e = el.getBoundingClientRect();
    if (e.left < b.left - 1 || e.right > b.right + 1) faults.push(`outside its box: ${where()}`);

    const { lines, units } = unitsOf(el);
    if (units[0] !== el) {
      const words = graphemes(el, box).filter((g) => !units.some((n) => n.contains(g.node)));
      if (words.some((g) => g.state !== "shown")) faults.push(`its words cut: ${where()}`);
    }
    let wasCut = false;
    for (const unit of units) {
      const read = unitFaults(el, unit, lines, box);
      wasCut ||= read.cut;
      for (const f of read.faults) {
        const [kind, ...rest] = f.split(": ");
        faults.push(`${kind}: ${where()}${rest.length ? " " + rest.join(": ") : ""}`);
      }
    }
    const shown = graphemes(el, box).filter((g) => g.state === "shown");
    if (lineCount(shown.flatMap((g) => g.rects)) > lines)
      faults.push(`more than ${lines} line(s): ${where()}`);
    if (wasCut) cut++;
  }
  return { faults, read, cut };
}
