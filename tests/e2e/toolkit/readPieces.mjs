// Reads, inside the page (page.evaluate), each piece that shows a name: what its layout shows must
// be the name's start in reading order then "…" (or the whole name), no letter clipped, nothing
// outside its box, the whole name on hover and as the element's text. `within`: a selector for the
// region to read; `names`: for a list whose items carry no data-name, their names in order.
// Returns { faults, read, cut }.
export function readPieces({ within, items = null, names = null }) {
  const bare = (t) => t.replace(/[\u2068\u2069]/g, "");
  const segmenter = new Intl.Segmenter(undefined, { granularity: "grapheme" });
  const faults = [];
  let read = 0;
  let cut = 0;

  // The part of the page in which a node's content can be seen: every box around it that hides
  // its overflow narrows it; one that scrolls brings its content into view, so is not counted.
  const clipOf = (node, upTo) => {
    let box = { left: -1e9, top: -1e9, right: 1e9, bottom: 1e9 };
    for (let a = node.parentElement; a && a !== upTo.parentElement; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (/auto|scroll/.test(s.overflowX + s.overflowY)) break;
      if (s.overflowX === "visible" && s.overflowY === "visible") continue;
      const r = a.getBoundingClientRect();
      const left = r.left + a.clientLeft;
      const top = r.top + a.clientTop;
      box = {
        left: Math.max(box.left, left),
        top: Math.max(box.top, top),
        right: Math.min(box.right, left + a.clientWidth),
        bottom: Math.min(box.bottom, top + a.clientHeight),
      };
    }
    return box;
  };
  // Each grapheme of the element's text in reading order, with how it is drawn: "shown" wholly,
  // "hidden" wholly, "clipped" in part; one that draws nothing (a joiner, a mark) is left out.
  const graphemesOf = (el, upTo) => {
    const out = [];
    const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const clip = clipOf(node, upTo);
      for (const { segment, index } of segmenter.segment(node.data)) {
        const range = document.createRange();
        range.setStart(node, index);
        range.setEnd(node, index + segment.length);
        if (!/[^\s\u200B-\u200F\u2068\u2069]/u.test(segment)) continue;
        const rects = [...range.getClientRects()].filter((r) => r.width > 0.5);
        // A letter drawn at no size is not shown.
        if (rects.length === 0) {
          out.push({ segment, state: "hidden", rects, node });
          continue;
        }
        let seen = 0;
        let all = 0;
        for (const r of rects) {
          const middle = (r.top + r.bottom) / 2;
          const across =
            middle < clip.top || middle > clip.bottom
              ? 0
              : Math.max(0, Math.min(r.right, clip.right) - Math.max(r.left, clip.left));
          seen += across;
          all += r.width;
        }
        const state = seen <= 1 ? "hidden" : seen >= all - 1 ? "shown" : "clipped";
        out.push({ segment, state, rects, node });
      }
    }
    return out;
  };
  // Whether a "…" is drawn right after what a cut name shows: its own, or the box's ellipsis.
  const saysCut = (unit, upTo) => {
    const end = unit.querySelector(".cut-end");
    if (end && getComputedStyle(end, "::after").content.includes("…")) {
      const r = end.getBoundingClientRect();
      const c = clipOf(end.firstChild ?? end, upTo);
      return r.width > 0 && r.left >= c.left - 1 && r.right <= c.right + 1;
    }
    for (let a = unit; a && a !== upTo.parentElement; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.overflowX !== "visible")
        return s.textOverflow === "ellipsis" || s.webkitLineClamp !== "none";
    }
    return false;
  };
  const lineCount = (gs) => {
    let count = 0;
    let bottom = -Infinity;
    for (const r of gs.flatMap((g) => g.rects).sort((a, b) => a.top - b.top))
      if ((r.top + r.bottom) / 2 > bottom) [count, bottom] = [count + 1, r.bottom];
      else bottom = Math.max(bottom, r.bottom);
    return count;
  };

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

    const lines = el.matches(".wraps, .clamp-2") ? 2 : 1;
    const names = lines === 1 ? [...el.querySelectorAll(".cut-name")] : [];
    const units = names.length > 0 ? names : [el];
    if (names.length > 0) {
      const words = graphemesOf(el, box).filter((g) => !names.some((n) => n.contains(g.node)));
      if (words.some((g) => g.state !== "shown")) faults.push(`its words cut: ${where()}`);
    }
    let wasCut = false;
    for (const unit of units) {
      const gs = graphemesOf(unit, box);
      const states = gs.map((g) => g.state);
      if (states.includes("clipped")) faults.push(`a letter clipped: ${where()}`);
      const firstHidden = states.indexOf("hidden");
      if (firstHidden < 0) continue;
      wasCut = true;
      if (states.slice(firstHidden).some((s) => s !== "hidden"))
        faults.push(
          `not its start: ${where()} shows "${gs
            .filter((g) => g.state === "shown")
            .map((g) => g.segment)
            .join("")}"`,
        );
      if (firstHidden === 0) faults.push(`a sliver, nothing of it shown: ${where()}`);
      if (!saysCut(unit, box)) faults.push(`cut without …: ${where()}`);
    }
    if (lineCount(graphemesOf(el, box).filter((g) => g.state === "shown")) > lines)
      faults.push(`more than ${lines} line(s): ${where()}`);
    if (wasCut) cut++;
  }
  return { faults, read, cut };
}
