// The one reader of a name as the page draws it, shared by the walks and the pieces page. Runs
// inside the page: `installNameReader` (page.evaluate) leaves `window.drawnNames`, whose `unitFaults`
// reads one cut name (a cut box, or a name cut in a line of names) and says what a player sees
// wrong with it:
// - "not its start": what shows, in reading order, is not the name's first graphemes;
// - "a sliver": nothing of it shows; "a letter clipped": a grapheme drawn in part;
// - "a grapheme split": a cut, or any break between text nodes, falls inside a grapheme (of the
//   name's text joined across its nodes);
// - "cut without …": no "…" drawn, in its own box, where the text is cut (the browser's own
//   ellipsis counts only where no cut is made in the text);
// - "drawn out of order": its graphemes and "…", left to right, are not where the browser sets
//   the shown start and "…" in the name's own direction (its first strong letter's): on one line,
//   the whole order; over two lines, "…" on the side the piece it cuts ends (a name set apart in
//   a line, in its own direction; else the line's);
// - "cut too early": two graphemes more that draw (one is slack for a measure made on a canvas)
//   and "…" fit in the room its boxes leave in view, in its lines, with a pixel to spare;
// - "its text is not its name": the element's text, joined, is not what hovering shows.
// `cutNameFaults(within)` reads every cut box in view for the walks.

export function installNameReader() {
  if (window.drawnNames) return;
  const segmenter = new Intl.Segmenter(undefined, { granularity: "grapheme" });
  const graphemesIn = (text) => Array.from(segmenter.segment(text), (s) => s.segment);
  // Graphemes that draw nothing of their own: spaces, joiners, direction marks and isolates.
  const blank = /^[\s\u00AD\u061C\u180E\u200B-\u200F\u202A-\u202E\u2060-\u2069\uFEFF]*$/u;
  const bare = (t) =>
    t
      .replace(/[\u2068\u2069]/g, "")
      .replace(/\s+/g, " ")
      .trim();
  const ELLIPSIS = "…";

  // The part of the page in which a node's content can be seen: every box around it that hides
  // its overflow narrows it, up to `upTo` (or the first box that scrolls, which brings its
  // content into view).
  const clipOf = (node, upTo = null) => {
    let box = { left: -1e9, top: -1e9, right: 1e9, bottom: 1e9 };
    const stop = upTo?.parentElement ?? null;
    for (let a = node.parentElement; a && a !== stop; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (/auto|scroll/.test(s.overflowX + s.overflowY)) break;
      if (s.overflowX === "visible" && s.overflowY === "visible") continue;
      const r = a.getBoundingClientRect();
      const z = a.currentCSSZoom ?? 1;
      const left = r.left + a.clientLeft * z;
      const top = r.top + a.clientTop * z;
      box = {
        left: Math.max(box.left, left),
        top: Math.max(box.top, top),
        right: Math.min(box.right, left + a.clientWidth * z),
        bottom: Math.min(box.bottom, top + a.clientHeight * z),
      };
    }
    return box;
  };

  // The unit's text nodes, and its text joined across them: each node with where it starts.
  const textsOf = (unit) => {
    const nodes = [];
    let text = "";
    const walker = document.createTreeWalker(unit, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      nodes.push({ node: n, at: text.length });
      text += n.data;
    }
    return { nodes, text };
  };
  const pointAt = (nodes, offset, end) => {
    for (const { node, at } of nodes)
      if (offset < at + node.length || (end && offset === at + node.length))
        return [node, offset - at];
    const last = nodes.at(-1);
    return [last.node, last.node.length];
  };

  // Each grapheme of the unit's joined text in reading order, with its boxes and how it is drawn:
  // "shown" wholly, "hidden" wholly, "clipped" in part; `split` when a node ends inside it. One
  // that draws nothing is left out.
  const graphemes = (unit, upTo = null) => {
    const { nodes, text } = textsOf(unit);
    const starts = new Set(nodes.map((n) => n.at));
    const clips = new Map();
    const clipFor = (node) => {
      if (!clips.has(node)) clips.set(node, clipOf(node, upTo));
      return clips.get(node);
    };
    const out = [];
    for (const { segment, index } of segmenter.segment(text)) {
      const end = index + segment.length;
      let split = false;
      for (let i = index + 1; i < end; i++) if (starts.has(i)) split = true;
      if (blank.test(segment)) continue;
      const range = document.createRange();
      range.setStart(...pointAt(nodes, index, false));
      range.setEnd(...pointAt(nodes, end, true));
      const rects = [...range.getClientRects()].filter((r) => r.width > 0.5);
      const clip = clipFor(range.startContainer);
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
      const state =
        rects.length === 0 || seen <= 1 ? "hidden" : seen >= all - 1 ? "shown" : "clipped";
      out.push({ segment, index, state, rects, split, node: range.startContainer });
    }
    return out;
  };

  const lineCount = (rects) => {
    let count = 0;
    let bottom = -Infinity;
    for (const r of [...rects].sort((a, b) => a.top - b.top))
      if ((r.top + r.bottom) / 2 > bottom) [count, bottom] = [count + 1, r.bottom];
      else bottom = Math.max(bottom, r.bottom);
    return count;
  };
  const sameLine = (a, b) => Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;

  // The "…" a cut draws after what it shows (the ::after of its .cut-end), as drawn: the part of
  // the element's boxes its own text leaves.
  const ellipsisOf = (end) => {
    if (end?.classList.contains("cut-face")) return tightEllipsisOf(end);
    if (!end || !getComputedStyle(end, "::after").content.includes(ELLIPSIS)) return null;
    const texts = [];
    for (const n of end.childNodes) {
      if (n.nodeType !== Node.TEXT_NODE) continue;
      const r = document.createRange();
      r.selectNodeContents(n);
      texts.push(...[...r.getClientRects()].filter((t) => t.width > 0.5));
    }
    let best = null;
    for (const box of end.getClientRects()) {
      const on = texts.filter((t) => sameLine(t, box));
      const pieces = on.length
        ? [
            [box.left, Math.min(...on.map((t) => t.left))],
            [Math.max(...on.map((t) => t.right)), box.right],
          ]
        : [[box.left, box.right]];
      for (const [left, right] of pieces)
        if (right - left > 0.5 && (!best || right - left > best.right - best.left))
          best = { left, right, top: box.top, bottom: box.bottom };
    }
    return best;
  };

  // A face too narrow for a grapheme and "…" clips what it shows in one box and draws "…" as its
  // own ::after beside it: the "…" is the part of the face's content box the clip leaves.
  const tightEllipsisOf = (face) => {
    const clipped = face.querySelector(":scope > .cut-clip");
    if (!clipped || !getComputedStyle(face, "::after").content.includes(ELLIPSIS)) return null;
    const s = getComputedStyle(face);
    const z = face.currentCSSZoom ?? 1;
    const f = face.getBoundingClientRect();
    const c = clipped.getBoundingClientRect();
    const left = f.left + (parseFloat(s.borderLeftWidth) + parseFloat(s.paddingLeft)) * z;
    const right = f.right - (parseFloat(s.borderRightWidth) + parseFloat(s.paddingRight)) * z;
    const [l, r] = c.left - left > right - c.right ? [left, c.left] : [c.right, right];
    return r - l > 0.5 ? { left: l, right: r, top: c.top, bottom: c.bottom } : null;
  };

  // A probe set in the unit's font, in a box of its own at the page's edge.
  let host = null;
  let probe = null;
  // Every property that sets how wide the text is drawn and where its lines break.
  const copied =
    /^(font|letter-spacing|word-spacing|text-transform|line-height|line-break|overflow-wrap|word-break)/;
  const probeLike = (el, text, dir, width = null) => {
    if (!host?.isConnected) {
      host = document.createElement("div");
      host.style.cssText =
        "position:fixed;left:0;top:0;width:4000px;height:1000px;contain:strict;visibility:hidden;pointer-events:none";
      probe = document.createElement("span");
      host.attachShadow({ mode: "open" }).appendChild(probe);
      document.body.appendChild(host);
    }
    const s = getComputedStyle(el);
    for (const key of s)
      if (copied.test(key)) probe.style.setProperty(key, s.getPropertyValue(key));
    probe.dir = dir;
    probe.style.display = width === null ? "inline" : "block";
    probe.style.whiteSpace = width === null ? "pre" : "normal";
    probe.style.width = width === null ? "" : `${width / (el.currentCSSZoom ?? 1)}px`;
    probe.textContent = text;
    return probe;
  };
  // The direction the browser gives a text on its own: its first strong letter's, outside the
  // names it sets apart where its own words hold a letter.
  const directionOf = (text) => {
    const own = text.replace(/\u2068[^\u2069]*\u2069/g, "");
    const p = probeLike(document.body, /\p{L}/u.test(own) ? own : text, "auto");
    return p.matches(":dir(rtl)") ? "rtl" : "ltr";
  };
  // A unit's text with the names it sets apart (its .cut-name spans) marked as isolates, as the
  // browser reads them for the line's direction.
  const apartText = (unit) => {
    let out = "";
    const walk = (node) => {
      if (node.nodeType === Node.TEXT_NODE) return void (out += node.data);
      const apart = node !== unit && node.classList?.contains("cut-name");
      if (apart) out += "\u2068";
      node.childNodes.forEach(walk);
      if (apart) out += "\u2069";
    };
    walk(unit);
    return out;
  };
  // The width of the content box that boxes around it leave in view, in the page's drawn pixels.
  const roomOf = (el, upTo) => {
    const s = getComputedStyle(el);
    const z = el.currentCSSZoom ?? 1;
    const r = el.getBoundingClientRect();
    const left = r.left + (parseFloat(s.paddingLeft) + parseFloat(s.borderLeftWidth)) * z;
    const right = r.right - (parseFloat(s.paddingRight) + parseFloat(s.borderRightWidth)) * z;
    const clip = clipOf(el.firstChild ?? el, upTo);
    return Math.min(right, clip.right) - Math.max(left, clip.left);
  };

  // The line as drawn (hidden parts left out, "…" after each cut), with `more` graphemes of the
  // unit's hidden part shown before its "…".
  const drawnText = (el, unit, more) => {
    let out = "";
    const walk = (node) => {
      if (node.nodeType === Node.TEXT_NODE) return void (out += node.data);
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      if (node.classList.contains("cut-hidden")) return;
      const name = node.classList.contains("cut-name");
      if (name) out += "\u2068";
      node.childNodes.forEach(walk);
      if (node.classList.contains("cut-end")) {
        const next = node.nextElementSibling;
        const hidden = next?.classList.contains("cut-hidden") ? next.textContent : "";
        const g = graphemesIn(hidden);
        // `more` graphemes that draw, with the spaces between them.
        let m = 0;
        for (let seen = 0; m < g.length && seen < (unit.contains(node) ? more : 0); m++)
          if (!blank.test(g[m])) seen++;
        const rest = g.length > m || unit.querySelectorAll(".cut-hidden").length > 1;
        out += g.slice(0, m).join("") + (rest ? ELLIPSIS : "");
      }
      if (name) out += "\u2069";
    };
    el.childNodes.forEach(walk);
    return out;
  };
  const fitsIn = (el, text, lines, room, dir) => {
    if (lines === 1) return probeLike(el, text, dir).getBoundingClientRect().width <= room - 1;
    const p = probeLike(el, text, dir, room - 1);
    const z = el.currentCSSZoom ?? 1;
    if (p.scrollWidth > (room - 1) / z + 0.5) return false;
    const range = document.createRange();
    range.selectNodeContents(p);
    return lineCount([...range.getClientRects()].filter((r) => r.width > 0)) <= lines;
  };

  // Left to right, where the probe sets the shown start and "…" in the name's own direction, the
  // page does too: every pair the probe sets a pixel apart is drawn the same way round.
  const outOfOrder = (unit, shown, ellipsis, dir) => {
    // The text up to the last grapheme shown, its spaces kept: they set runs apart as drawn.
    const last = shown.at(-1);
    // The shown start closes what isolates it opened: "…" follows it in the line's direction.
    const start = textsOf(unit).text.slice(0, last.index + last.segment.length);
    const open = (start.match(/[\u2066-\u2068]/g) ?? []).length;
    const closed =
      start + "\u2069".repeat(Math.max(0, open - (start.match(/\u2069/g) ?? []).length));
    const p = probeLike(unit, closed + ELLIPSIS, dir);
    const node = p.firstChild;
    const centre = (start, end) => {
      const r = document.createRange();
      r.setStart(node, start);
      r.setEnd(node, end);
      const b = r.getBoundingClientRect();
      return (b.left + b.right) / 2;
    };
    const centres = [
      ...shown.map((g) => centre(g.index, g.index + g.segment.length)),
      centre(node.length - ELLIPSIS.length, node.length),
    ];
    const drawn = [
      ...shown.map((g) => {
        const l = Math.min(...g.rects.map((r) => r.left));
        return (l + Math.max(...g.rects.map((r) => r.right))) / 2;
      }),
      (ellipsis.left + ellipsis.right) / 2,
    ];
    for (let i = 0; i < centres.length; i++)
      for (let j = i + 1; j < centres.length; j++)
        if (
          Math.abs(centres[i] - centres[j]) > 1 &&
          centres[i] < centres[j] !== drawn[i] < drawn[j]
        )
          return true;
    return false;
  };

  // The faults of one name: `el` its box, `unit` the name in it (the box, or a name cut in its
  // line), `lines` the lines it may take, `upTo` the box past which nothing clips it. Returns
  // { cut, faults }: `cut` when a part of it is hidden.
  const unitFaults = (el, unit, lines, upTo = null) => {
    const faults = [];
    const gs = graphemes(unit, upTo);
    const states = gs.map((g) => g.state);
    const shown = gs.filter((g) => g.state === "shown");
    const says = `shows "${shown.map((g) => g.segment).join("")}"`;
    if (gs.some((g) => g.split)) faults.push(`a grapheme split: ${says}`);
    // A box narrower than a grapheme and "…" clips its one grapheme by design, "…" kept inside.
    const tight = unit.closest(".cut-face.is-tight");
    if (states.includes("clipped") && !tight) faults.push(`a letter clipped: ${says}`);
    const first = states.indexOf("hidden");
    if (first < 0) return { cut: false, faults };
    if (first === 0) faults.push("a sliver, nothing of it shown");
    if (states.slice(first).some((s) => s !== "hidden")) faults.push(`not its start: ${says}`);
    const end = tight ?? unit.querySelector(".cut-end");
    const ellipsis = ellipsisOf(end);
    const clip = end ? clipOf(end.firstChild ?? end, upTo) : null;
    const inView = (r) =>
      r &&
      r.left >= clip.left - 1 &&
      r.right <= clip.right + 1 &&
      (r.top + r.bottom) / 2 > clip.top &&
      (r.top + r.bottom) / 2 < clip.bottom;
    if (end ? !inView(ellipsis) : !browserEllipsis(el)) {
      faults.push(`cut without …: ${says}`);
      return { cut: true, faults };
    }
    if (!end || tight || shown.length === 0) return { cut: true, faults };
    const dir = directionOf(apartText(unit));
    if (lines === 1 && outOfOrder(unit, shown, ellipsis, dir))
      faults.push(`drawn out of order: ${says} with "…" at ${sideOf(ellipsis, shown)}`);
    if (lines > 1) {
      // "…" ends the piece it cuts, in that piece's own direction: a name set apart in a line is
      // cut at its own end.
      const piece = end.closest(".cut-name");
      const own = piece && unit.contains(piece);
      const side = own ? directionOf(piece.textContent) : dir;
      const onLine = (own ? shown.filter((g) => piece.contains(g.node)) : shown)
        .flatMap((g) => g.rects)
        .filter((r) => sameLine(r, ellipsis));
      const wrong =
        side === "rtl"
          ? onLine.some((r) => r.left < ellipsis.left - 1)
          : onLine.some((r) => r.right > ellipsis.right + 1);
      if (wrong) faults.push(`drawn out of order: ${says} with "…" at ${sideOf(ellipsis, shown)}`);
    }
    if (fitsIn(el, drawnText(el, unit, 2), lines, roomOf(el, upTo), getComputedStyle(el).direction))
      faults.push(`cut too early: ${says}, with room for more`);
    return { cut: true, faults };
  };
  const sideOf = (ellipsis, shown) => {
    const left = Math.min(...shown.flatMap((g) => g.rects.map((r) => r.left)));
    return ellipsis.left < left ? "its left" : "its right";
  };
  // A box the browser cuts with its own "…": a block that ends its overflowing line in one.
  const browserEllipsis = (el) => {
    for (let a = el; a; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.overflowX === "visible") continue;
      const block = /^(block|inline-block|flow-root|list-item|table-cell|-webkit-box)$/.test(
        s.display,
      );
      return block && (s.textOverflow === "ellipsis" || s.webkitLineClamp !== "none");
    }
    return false;
  };

  // The units of a cut box: on one line each name it cuts in a line of names, else the box.
  const unitsOf = (el) => {
    const lines = el.matches(".wraps, .clamp-2") ? 2 : 1;
    const names = lines === 1 ? [...el.querySelectorAll(".cut-name")] : [];
    return { lines, units: names.length ? names : [el] };
  };
  // Whether the box's text, joined, is what hovering over it shows.
  const textIsName = (el) => {
    const titled = el.closest("[title]");
    return !titled || bare(titled.title).includes(bare(textsOf(el).text));
  };

  window.drawnNames = { graphemes, lineCount, unitsOf, unitFaults, textIsName, clipOf };
}

// Every name cut in its text in view inside `within` (or the open dialog, or the interface), each
// read by the reader above; one line per fault, naming the box by its tag, class and text.
export function cutNameFaults(within = null) {
  const scope = within
    ? document.querySelector(within)
    : ([...document.querySelectorAll("[role=dialog]")].filter((d) => d.checkVisibility()).at(-1) ??
      document.querySelector("#root"));
  const { unitsOf, unitFaults, textIsName } = window.drawnNames;
  const faults = new Set();
  for (const cut of scope?.querySelectorAll(".is-cut") ?? []) {
    if (!cut.checkVisibility({ visibilityProperty: true }) || cut.closest(".sr-only, svg"))
      continue;
    // A cut face is read with its box, which says how many lines the name may take.
    const el = cut.classList.contains("cut-face") ? cut.parentElement : cut;
    const cls = typeof el.className === "string" ? el.className.trim().split(/\s+/)[0] : "";
    const holder = el.parentElement?.className;
    const within_ = typeof holder === "string" && holder ? ` in .${holder.split(/\s+/)[0]}` : "";
    const at = `${el.tagName.toLowerCase()}${cls ? "." + cls : ""} "${(el.title || el.textContent).slice(0, 48)}"${within_}`;
    if (!textIsName(el)) faults.add(`its text is not its name: ${at}`);
    const { lines, units } = unitsOf(el);
    for (const unit of units)
      for (const f of unitFaults(el, unit, lines).faults) {
        const [kind, ...rest] = f.split(": ");
        faults.add(`${kind}: ${at}${rest.length ? ", " + rest.join(": ") : ""}`);
      }
  }
  return [...faults];
}

/** The cut names' faults inside `within`, read in the page. */
export async function readCutNames(page, within) {
  await page.evaluate(installNameReader);
  return page.evaluate(cutNameFaults, within);
}
