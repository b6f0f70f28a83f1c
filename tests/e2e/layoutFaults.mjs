// A reading of the page for text that does not fit: runs inside the page (page.evaluate) and
// returns one line per fault. Looks inside the open dialog when there is one, else the whole
// interface (or inside the element a selector names). The kinds of fault:
// - "overflows": a box whose text is wider or taller than the box, where the box does not scroll
//   (table cells, tiles, chips, buttons: anything that holds text directly);
// - "wraps": a number, a record or a short label broken over lines, also a record, range or score
//   inside a longer text ("11-13 (2-4)", "31–35"); "breaks a word": more lines than words in a
//   cell, a list item, a button or a tile;
// - "spills out of its box": text drawn past the edges of the button, chip or tile that frames it
//   (a label taller than its fixed-height button runs into the next one);
// - "covered": text under another element (a sticky header, a chip, a toast), found by asking
//   the page which element is on top at points along the text;
// - "runs past its tile's padding": a tile's word wider than the tile's content box;
// - "touches a button": a line of text that runs up to a drawn button beside it, with no gap;
// - "out of reach": an entry of the navigation or the menu outside the view of a region that
//   gives no sign that it scrolls (class "scroll-cue" draws a fade where more lies);
// - "drawn under": the Main Menu's ballpark drawing reaching under the menu panel, where its
//   chalk lines would run through the panel's text;
// - "cut without …": text cut off by a box that hides its overflow, where no "…" says so (a box
//   with text-overflow: ellipsis, or a line clamp, cuts with one);
// - "cut at its start": a box cut with "…" that hides a part of its text before one it shows, in
//   the order the text is read (a right-to-left name set in a left-to-right box loses its start);
// - "drawn over": two texts drawn across each other, neither hiding the other;
// - "apart from its swatch": a school's name broken onto a line below its colour swatch;
// - "in the browser's font": a button drawn in the browser's default font, not the game's;
// - "its italic lean clipped": italic text ending at the edge of a box that clips it;
// - "runs over": text drawn past the sides of the list item that holds it, onto what is beside;
// - "cut before a longer name": in a line of names, a name cut though it is shorter than what
//   another name beside it shows ("T… · plays Lake Sta…" for "T8 · plays Lake State").
// A box that scrolls sideways counts too ("scrolls sideways"), unless it is marked as one that
// the layout means to scroll (class "scroll-x"), or, in a narrow window, a table narrowed past
// its last optional column, whose required columns may scroll (returned as notes).
export function layoutFaults(within = null) {
  const faults = new Set();
  const scope = within
    ? document.querySelector(within)
    : ([...document.querySelectorAll("[role=dialog]")].filter((d) => d.checkVisibility()).at(-1) ??
      document.querySelector("#root"));

  const name = (el) => {
    const cls = typeof el.className === "string" ? el.className.trim().split(/\s+/)[0] : "";
    const text = (el.innerText ?? el.textContent ?? "").trim().replace(/\s+/g, " ").slice(0, 48);
    // A cut name's shown start is named with the box that holds it, its parent's class first.
    const cut = el.classList?.contains("cut-shown") ? el.closest(".is-cut") : null;
    const within = cut?.parentElement?.className;
    const at = cut && typeof within === "string" && within ? ` in .${within.split(/\s+/)[0]}` : "";
    return `${el.tagName.toLowerCase()}${cls ? "." + cls : ""} "${text}"${at}`;
  };
  const scrolls = (style, axis) =>
    /auto|scroll/.test(axis === "x" ? style.overflowX : style.overflowY);
  // Marked to scroll sideways, drawn, or hidden for screen readers.
  const intentional = (el) => el.closest(".scroll-x, svg, .sr-only, .phase-list") !== null;

  const styles = new Map();
  const style = (el) => {
    if (!styles.has(el)) styles.set(el, getComputedStyle(el));
    return styles.get(el);
  };
  // The part of the viewport in which an element's content can be seen: every ancestor that
  // clips (scrolls or hides its overflow) narrows it.
  const clips = new Map();
  const clipOf = (el) => {
    if (!el) return { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    if (clips.has(el)) return clips.get(el);
    let box = clipOf(el.parentElement);
    const s = style(el);
    if (s.overflowX !== "visible" || s.overflowY !== "visible") {
      const r = el.getBoundingClientRect();
      box = {
        left: Math.max(box.left, r.left),
        top: Math.max(box.top, r.top),
        right: Math.min(box.right, r.right),
        bottom: Math.min(box.bottom, r.bottom),
      };
    }
    clips.set(el, box);
    return box;
  };

  // The boxes of the lines that a node's text sits on.
  const rectsOf = (node) => {
    const range = document.createRange();
    range.selectNodeContents(node);
    return [...range.getClientRects()].filter((r) => r.width > 1 && r.height > 1);
  };

  // A record ("11-13 (2-4)", "5-3-1"), a range ("31–35") or a score: digits joined by dashes,
  // with a parenthesised record after it. Found in an element's whole text, which React may
  // hold in several text nodes, and measured over just its characters.
  const together = /\d+(?:[-–]\d+)+(?: \(\d+(?:[-–]\d+)+\))?/g;
  const rangeOver = (el, start, end) => {
    const range = document.createRange();
    const texts = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
    let at = 0;
    for (let t = texts.nextNode(); t; t = texts.nextNode()) {
      const next = at + t.textContent.length;
      if (start >= at && start < next) range.setStart(t, start - at);
      if (end > at && end <= next) {
        range.setEnd(t, end - at);
        return range;
      }
      at = next;
    }
    return null;
  };
  const brokenTogether = (el) => {
    for (const m of el.textContent.matchAll(together)) {
      const range = rangeOver(el, m.index, m.index + m[0].length);
      const tops = [...(range?.getClientRects() ?? [])]
        .filter((r) => r.width > 1 && r.height > 1)
        .map((r) => Math.round(r.top));
      if (new Set(tops).size > 1) return true;
    }
    return false;
  };
  const read = new Set();
  // A box the eye sees: a fill or a border, or a navigation item, whose highlight comes on hover.
  const drawsBox = (el) => {
    const s = style(el);
    return (
      el.classList.contains("nav-item") ||
      parseFloat(s.borderTopWidth) > 0 ||
      !/^(transparent|rgba\(0, 0, 0, 0\))$/.test(s.backgroundColor)
    );
  };

  // A box that cuts its text with a "…": one line ending in an ellipsis, or a line clamp.
  // A single line cut with "…" is not cut in height: its glyphs may stand a hair above its line.
  // Only a block container draws the "…": a flex or grid box clips its text's box without one.
  const saysCut = (el, axis) => {
    const s = style(el);
    if (s.overflowX === "visible" && s.overflowY === "visible") return false;
    // A box clamped to lines (-webkit-box) ends its lines in "…" as a block does.
    const block =
      /^(block|inline-block|flow-root|list-item|table-cell|table-caption|-webkit-box)$/.test(
        s.display,
      );
    const ellipsis = s.textOverflow === "ellipsis" && block;
    // A cut face too narrow for a grapheme and "…" clips the grapheme and draws "…" beside it.
    const tight =
      el.matches(".cut-face.is-tight > .cut-clip") &&
      getComputedStyle(el.parentElement, "::after").content.includes("…");
    if (axis === "x") return ellipsis || tight;
    return s.webkitLineClamp !== "none" || (ellipsis && /nowrap|pre/.test(s.whiteSpace));
  };
  // Text past the edge of an ancestor that hides its overflow (up to the first that scrolls,
  // whose content comes into view by scrolling) is cut. It says so only where the box that holds
  // the text's lines ends them in "…": a box further out clips the text's box whole, with no
  // ellipsis (nor does an ellipsis cut a box set inline, such as a link's button).
  const cutWithoutSign = (el, rects) => {
    let holder = el;
    while (style(holder).display === "inline" && holder.parentElement)
      holder = holder.parentElement;
    let seen = rects.map(({ left, right, top, bottom }) => ({ left, right, top, bottom }));
    for (let a = el; a && a !== document.documentElement; a = a.parentElement) {
      const s = style(a);
      if (scrolls(s, "x") || scrolls(s, "y")) return false;
      if (s.overflowX === "visible" && s.overflowY === "visible") continue;
      const r = a.getBoundingClientRect();
      const left = r.left + a.clientLeft;
      const right = left + a.clientWidth;
      const top = r.top + a.clientTop;
      const bottom = top + a.clientHeight;
      const own = a === holder;
      if (s.overflowX !== "visible" && !(own && saysCut(a, "x")))
        if (seen.some((t) => t.right > right + 1 || t.left < left - 1)) return true;
      // Vertically, text partly in view is cut (a quarter of a line hidden, not a glyph's edge);
      // text wholly out of view is folded away.
      const hidden = (t) => Math.max(top - t.top, t.bottom - bottom);
      const tall = (t) => t.bottom - t.top;
      if (s.overflowY !== "visible" && !(own && saysCut(a, "y")))
        if (seen.some((t) => hidden(t) > tall(t) / 4 && hidden(t) < tall(t) - 2)) return true;
      // What this box hides is read here; further out, only what it shows can be cut.
      seen = seen
        .map((t) => ({
          left: Math.max(t.left, left),
          right: Math.min(t.right, right),
          top: Math.max(t.top, top),
          bottom: Math.min(t.bottom, bottom),
        }))
        .filter((t) => t.right - t.left > 1 && t.bottom - t.top > 1);
      if (s.position === "fixed") return false;
    }
    return false;
  };
  // An italic line's last letter leans past the end of its text's box: a box that clips it
  // (a name held to one line) needs a little room after it, or the letter loses its edge.
  const leansPast = (el, rects) => {
    const s = style(el);
    if (s.fontStyle !== "italic") return false;
    const lean = parseFloat(s.fontSize) * 0.08;
    for (let a = el; a && a !== document.documentElement; a = a.parentElement) {
      const as = style(a);
      if (scrolls(as, "x")) return false;
      if (as.overflowX === "visible") continue;
      // A cut name ends in its "…", which stands upright.
      if (a.scrollWidth > a.clientWidth + 1) return false;
      const right = a.getBoundingClientRect().left + a.clientLeft + a.clientWidth;
      return rects.some((r) => r.right > right - lean);
    }
    return false;
  };
  // The boxes that cut text with "…", each read once: what one shows is the start of its text.
  // Every character it shows comes, in reading order, before every one it hides.
  const cutters = new Set();
  const cutterOf = (el) => {
    for (let a = el; a && a !== document.documentElement; a = a.parentElement) {
      const s = style(a);
      if (s.overflowX === "visible" && s.overflowY === "visible") continue;
      return saysCut(a, "x") || saysCut(a, "y") ? a : null;
    }
    return null;
  };
  const showsItsStart = (box) => {
    const r = box.getBoundingClientRect();
    const left = r.left + box.clientLeft;
    const top = r.top + box.clientTop;
    const [right, bottom] = [left + box.clientWidth, top + box.clientHeight];
    const range = document.createRange();
    // Line by line: in a name that wraps, a line cut at its end is followed by the next line.
    let hidden = false;
    let line = -Infinity;
    const texts = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
    for (let t = texts.nextNode(); t; t = texts.nextNode())
      for (let i = 0; i < t.length; i++) {
        // A mark is drawn on its letter, and read with it.
        if (/[\s\p{M}]/u.test(t.data[i])) continue;
        range.setStart(t, i);
        range.setEnd(t, i + 1);
        const c = range.getBoundingClientRect();
        if (c.width < 0.5) continue;
        if (c.top >= line + c.height / 2) [line, hidden] = [c.top, false];
        const [x, y] = [(c.left + c.right) / 2, (c.top + c.bottom) / 2];
        if (x <= left || x >= right || y <= top || y >= bottom) hidden = true;
        else if (hidden) return false;
      }
    return true;
  };

  // The words of a text: those between its spaces, and in a script written without spaces (CJK,
  // Thai), the words its line breaker finds, between which its lines may break.
  const unspaced = /[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Thai}\p{sc=Lao}\p{sc=Khmer}]/u;
  const segmenter = new Intl.Segmenter(undefined, { granularity: "word" });
  // A word wider than the whole line it stands on (a school of one word at its bound in a narrow
  // column) can only be broken: that break is by design.
  const tooLongAWord = (el, text) => {
    let block = el;
    while (block.parentElement && /^inline/.test(style(block).display)) block = block.parentElement;
    const b = style(block);
    const room = block.clientWidth - parseFloat(b.paddingLeft) - parseFloat(b.paddingRight);
    const probe = document.createElement("span");
    probe.style.cssText = "position:fixed;left:0;top:0;white-space:pre;visibility:hidden";
    const s = style(el);
    for (const key of ["font", "letterSpacing", "wordSpacing", "textTransform", "fontStretch"])
      probe.style[key] = s[key];
    document.body.appendChild(probe);
    const z = probe.currentCSSZoom ?? 1;
    const long = text.split(/\s+/).some((word) => {
      probe.textContent = word;
      return probe.getBoundingClientRect().width / z > room + 1;
    });
    probe.remove();
    return long;
  };
  // A line may break after a hyphen inside a word ("Vandenberghe-Castellanos"): each part counts.
  const wordsIn = (text) =>
    text
      .split(/\s+|(?<=\p{L}-)(?=\p{L})/u)
      .reduce(
        (n, w) =>
          n + (unspaced.test(w) ? [...segmenter.segment(w)].filter((s) => s.isWordLike).length : 1),
        0,
      );

  // The lines of text in view, for text drawn over text.
  const drawn = [];

  const walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
  const boxes = new Set();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.trim();
    const el = node.parentElement;
    if (!text || !el || intentional(el) || !el.checkVisibility({ visibilityProperty: true }))
      continue;
    const rects = rectsOf(node);
    if (rects.length === 0) continue;

    // Wrapping: the number of distinct lines the text sits on. A range drawn from several
    // pieces ("31", "–", "35") is read whole, from its element.
    const lineCount = (list) => new Set(list.map((r) => Math.round(r.top))).size;
    const lines = lineCount(rects);
    const isNumber = (t) => /^[+\-−–]?[\d.,:%/]+([-–/][\d.,%]+)?%?$/.test(t);
    const numeric = isNumber(text);
    const whole = el.textContent.trim();
    const wholeLines = whole !== text && isNumber(whole) ? lineCount(rectsOf(el)) : 1;
    const multiLine = lines > 1 || lineCount(rectsOf(el)) > 1;
    const brokenRecord = multiLine && !read.has(el) && (read.add(el), brokenTogether(el));
    // A cut name's shown start is a piece of the name, not a label of its own: judged whole.
    const said = el.classList.contains("cut-shown")
      ? (el.closest(".is-cut")?.textContent.trim() ?? text)
      : text;
    if (
      (lines > 1 && (isNumber(said) || (said.length <= 5 && !/\s/.test(said)))) ||
      wholeLines > 1 ||
      brokenRecord
    )
      faults.add(`wraps: ${name(el)}`);
    else if (
      lines > wordsIn(text) &&
      el.closest("td, li, button, .stat") &&
      !tooLongAWord(el, text)
    )
      faults.add(`breaks a word: ${name(el)}`);

    // A tile's text stays inside its padding: a word that runs into it looks cut at the edge.
    const tile = el.closest(".stat");
    if (tile && !intentional(tile)) {
      const t = tile.getBoundingClientRect();
      const ts = style(tile);
      const left = t.left + parseFloat(ts.borderLeftWidth) + parseFloat(ts.paddingLeft);
      const right = t.right - parseFloat(ts.borderRightWidth) - parseFloat(ts.paddingRight);
      // A word cut with "…" inside the tile ends where its box does.
      const cut = cutterOf(el)?.getBoundingClientRect();
      const shown = (r) =>
        cut ? { left: Math.max(r.left, cut.left), right: Math.min(r.right, cut.right) } : r;
      if (rects.map(shown).some((r) => r.left < left - 1 || r.right > right + 1))
        faults.add(`runs past its tile's padding: ${name(el)}`);
    }

    // A framed box (a button, a chip, a tile) holds its text: a label taller than the box of a
    // fixed height runs into what follows and the box's fill stops short of it.
    const frame = el.closest("button, .chip, .stat, .badge");
    if (frame && scope.contains(frame) && drawsBox(frame)) {
      const f = frame.getBoundingClientRect();
      // Lines its own box hides (a clamp to two lines) are not drawn, so cannot spill.
      const own = clipOf(el);
      const drawnLines = rects.filter((r) => r.bottom > own.top + 1 && r.top < own.bottom - 1);
      if (drawnLines.some((r) => r.top < f.top - 1 || r.bottom > f.bottom + 1))
        faults.add(`spills out of its box: ${name(el)}`);
    }

    // Crowded: a line of text in view that runs up to a drawn button beside it, with no room
    // between.
    const inView = (x, y) => {
      const own = document.elementFromPoint(x, y);
      return own !== null && (el.contains(own) || own.contains(el));
    };
    const view = clipOf(el);
    for (const r of rects) {
      const y = r.top + r.height / 2;
      if (!inView(r.left + r.width / 2, y)) continue;
      for (const x of [r.left - 2, r.right + 2]) {
        if (x < view.left || x >= view.right) continue;
        const hit = document.elementFromPoint(x, y)?.closest("button");
        if (hit && !hit.contains(el) && !el.contains(hit) && drawsBox(hit))
          faults.add(`touches a button: ${name(el)} beside ${name(hit)}`);
      }
    }

    // Covered: what is on top at the middle and both ends of each line of the text. Text that
    // lets the pointer through (a field's chips in flight) cannot be asked about.
    const clip = clipOf(el);
    const askable = style(el).pointerEvents !== "none";
    for (const r of askable ? rects : []) {
      const y = r.top + r.height / 2;
      for (const x of [r.left + Math.min(3, r.width / 2), r.left + r.width / 2, r.right - 3]) {
        if (x < clip.left + 2 || x >= clip.right - 2 || y < clip.top + 2 || y >= clip.bottom - 2)
          continue;
        const hit = document.elementFromPoint(x, y);
        if (!hit || el.contains(hit) || hit.contains(el)) continue;
        // A pane's sticky foot and a table's sticky header stand over what scrolls beneath them.
        const foot = hit.closest(".detail-foot");
        if (foot && !foot.contains(el)) continue;
        const head = hit.closest("th");
        if (head && style(head).position === "sticky" && head.closest("table").contains(el))
          continue;
        faults.add(`covered: ${name(el)} under ${name(hit)}`);
        break;
      }
    }

    // The boxes that hold text, for the overflow check below: the nearest block-level one.
    let box = el;
    while (box !== scope && style(box).display.startsWith("inline") && box.parentElement)
      box = box.parentElement;
    boxes.add(box);

    if (cutWithoutSign(el, rects)) faults.add(`cut without …: ${name(el)}`);
    const cutter = cutterOf(el);
    if (cutter && !cutters.has(cutter)) {
      cutters.add(cutter);
      const over =
        cutter.scrollWidth > cutter.clientWidth + 1 ||
        cutter.scrollHeight > cutter.clientHeight + 1;
      if (over && !showsItsStart(cutter)) faults.add(`cut at its start: ${name(cutter)}`);
    }
    if (leansPast(el, rects)) faults.add(`its italic lean clipped: ${name(el)}`);
    const item = el.closest("li");
    if (item && scope.contains(item) && !intentional(item)) {
      // What is drawn of the text: the part its clipping boxes let through.
      const r = item.getBoundingClientRect();
      const drawnPast = (t) => {
        const [left, right] = [Math.max(t.left, clip.left), Math.min(t.right, clip.right)];
        return right - left > 1 && (left < r.left - 1 || right > r.right + 1);
      };
      if (rects.some(drawnPast)) faults.add(`runs over: ${name(el)} past ${name(item)}`);
    }
    for (const r of rects) {
      const seen = {
        left: Math.max(r.left, clip.left),
        right: Math.min(r.right, clip.right),
        top: Math.max(r.top, clip.top),
        bottom: Math.min(r.bottom, clip.bottom),
      };
      if (seen.right - seen.left > 1 && seen.bottom - seen.top > 1) drawn.push({ el, ...seen });
    }
  }

  // Drawn over: lines of two elements that cross by more than a sliver. A sticky header or a
  // pane's foot stands over what scrolls beneath it, and hides it (the "covered" check).
  const standsOver = (a, b) => {
    const head = a.closest("th");
    if (head && style(head).position === "sticky" && head.closest("table").contains(b)) return true;
    const foot = a.closest(".detail-foot");
    return foot !== null && !foot.contains(b);
  };
  drawn.sort((a, b) => a.top - b.top);
  for (let i = 0; i < drawn.length; i++) {
    const a = drawn[i];
    for (let j = i + 1; j < drawn.length && drawn[j].top < a.bottom; j++) {
      const b = drawn[j];
      if (a.el === b.el || a.el.contains(b.el) || b.el.contains(a.el)) continue;
      const wide = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const tall = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      const least = Math.min(a.bottom - a.top, b.bottom - b.top);
      if (wide <= 2 || tall <= least * 0.3) continue;
      if (standsOver(a.el, b.el) || standsOver(b.el, a.el)) continue;
      faults.add(`drawn over: ${name(a.el)} and ${name(b.el)}`);
    }
  }

  for (const box of boxes) {
    const s = style(box);
    if (box.clientWidth === 0) continue;
    // A box that cuts its text with a "…" does not overflow; text cut without one is reported
    // above.
    const wide = box.scrollWidth > box.clientWidth + 1 && !scrolls(s, "x") && !saysCut(box, "x");
    const tall =
      box.scrollHeight > box.clientHeight + 1 &&
      !scrolls(s, "y") &&
      s.overflowY !== "visible" &&
      !saysCut(box, "y");
    if (wide || tall) faults.add(`overflows: ${name(box)}`);
  }

  // Regions that scroll sideways: a table's wrapper or the page itself. A table 620 px wide or
  // less has hidden every optional column; what is left is what its screen requires, and in a
  // window narrower than 1280 px it may scroll: such tables are listed apart, as notes, when they
  // have all the width of their page, pane or dialog. A table that its screen squeezes beside
  // something else is a fault, and so is any table that scrolls in a window of 1280 px or more.
  const notes = [];
  const narrowWindow = innerWidth < 1280;
  const fullWidth = (el) => {
    const column = el.parentElement.closest(".page, .detail, .modal");
    if (!column) return true;
    const cs = style(column);
    const room = column.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight);
    return el.getBoundingClientRect().width >= room - 2;
  };
  const sideways = new Set(
    scope.querySelectorAll(".dt-wrap, .page, .detail, .modal, main, section"),
  );
  // Any box that scrolls a table sideways, whatever its class.
  for (const table of scope.querySelectorAll("table"))
    for (let a = table.parentElement; a && scope.contains(a); a = a.parentElement)
      if (scrolls(style(a), "x")) {
        sideways.add(a);
        break;
      }
  for (const el of sideways) {
    if (!el.checkVisibility() || intentional(el)) continue;
    const s = style(el);
    if (!scrolls(s, "x") || el.scrollWidth <= el.clientWidth + 1) continue;
    const line = `scrolls sideways: ${name(el).slice(0, 60)}`;
    if (narrowWindow && el.classList.contains("dt-wrap") && el.clientWidth <= 620 && fullWidth(el))
      notes.push(line);
    else faults.add(line);
  }

  const page = document.scrollingElement;
  if (!within && page.scrollWidth > innerWidth + 1)
    faults.add(`scrolls sideways: the page, by ${page.scrollWidth - innerWidth}px`);

  // Reach: an entry of the navigation out of view, in a region without a sign that it scrolls
  // (down a sidebar, or along a bar across the top).
  const scrollsAlong = (el) =>
    (scrolls(style(el), "y") && el.scrollHeight > el.clientHeight) ||
    (scrolls(style(el), "x") && el.scrollWidth > el.clientWidth);
  for (const entry of scope.querySelectorAll(".nav-item, .menu-panel button")) {
    if (!entry.checkVisibility()) continue;
    const r = entry.getBoundingClientRect();
    const view = clipOf(entry.parentElement);
    const across = r.left >= view.left - 1 && r.right <= view.right + 1;
    if (r.top >= view.top - 1 && r.bottom <= view.bottom + 1 && across) continue;
    let region = entry.parentElement;
    while (region && !scrollsAlong(region)) region = region.parentElement;
    if (!region?.classList.contains("scroll-cue")) faults.add(`out of reach: ${name(entry)}`);
  }
  // A button that does not take the game's font is drawn in the browser's own (a form control's
  // font is not inherited unless its style says so). Words and numbers count; a lone symbol
  // ("▴", "✓") is drawn from whatever font holds it.
  const gameFont = style(document.body).fontFamily;
  for (const button of scope.querySelectorAll("button")) {
    if (!button.checkVisibility() || intentional(button)) continue;
    if (!/[\p{L}\p{N}]/u.test(button.textContent)) continue;
    if (style(button).fontFamily !== gameFont)
      faults.add(`in the browser's font (${style(button).fontFamily}): ${name(button)}`);
  }
  // A school's swatch on the line of its name: the first line drawn after it overlaps it.
  for (const swatch of scope.querySelectorAll(".school-swatch")) {
    if (!swatch.checkVisibility() || intentional(swatch)) continue;
    const after = document.createRange();
    after.setStartAfter(swatch);
    after.setEnd(swatch.parentElement, swatch.parentElement.childNodes.length);
    const first = [...after.getClientRects()].find((r) => r.width > 0 && r.height > 0);
    const s = swatch.getBoundingClientRect();
    if (first && (first.top >= s.bottom - 1 || first.bottom <= s.top + 1))
      faults.add(`apart from its swatch: ${name(swatch.parentElement)}`);
  }
  // A line of names cut (CutText): each name's letters, whole and shown.
  for (const line of scope.querySelectorAll(".cut-line.is-cut")) {
    if (!line.checkVisibility() || intentional(line)) continue;
    const letters = (el) => [...el.textContent.trim()].length;
    const names = [...line.querySelectorAll(".cut-name")].map((n) => {
      const hidden = n.querySelector(".cut-hidden");
      return { whole: letters(n), shown: letters(n) - (hidden ? letters(hidden) : 0), n };
    });
    for (const a of names.filter((p) => p.shown < p.whole))
      if (names.some((b) => b !== a && b.shown > a.whole))
        faults.add(`cut before a longer name: ${name(a.n)} in ${name(line)}`);
  }
  // The menu's backdrop keeps to the room beside the panel.
  const panel = scope.querySelector(".menu-panel");
  for (const drawing of panel ? scope.querySelectorAll(".ballpark") : []) {
    const d = drawing.getBoundingClientRect();
    const p = panel.getBoundingClientRect();
    const overlap = Math.min(d.right, p.right) - Math.max(d.left, p.left);
    if (overlap > 1 && Math.min(d.bottom, p.bottom) - Math.max(d.top, p.top) > 1)
      faults.add(`drawn under: svg.ballpark across ${Math.round(overlap)} px of div.menu-panel`);
  }
  return { faults: [...faults], notes };
}

// Names cut with "…" that hovering does not show whole: a box that ends its text in "…" and
// holds more than it shows, where neither it nor a box around it has a title with the whole text.
// Runs inside the page; looks inside the element a selector names, else the open dialog or the
// whole interface. A player's name cut in his link without a title shows whole in the card that
// hovering opens (tests that hover it check the card). Returns one line per fault.
export function cutNotWhole(within = null) {
  const scope = within
    ? document.querySelector(within)
    : ([...document.querySelectorAll("[role=dialog]")].filter((d) => d.checkVisibility()).at(-1) ??
      document.querySelector("#root"));
  const faults = [];
  for (const el of scope?.querySelectorAll("*") ?? []) {
    const s = getComputedStyle(el);
    if (s.textOverflow !== "ellipsis" || s.overflowX === "visible") continue;
    if (el.scrollWidth <= el.clientWidth + 1 || !el.checkVisibility()) continue;
    const text = el.textContent.trim().replace(/\s+/g, " ");
    const titled = el.closest("[title]");
    if (!titled && el.closest(".player-link")) continue;
    if (text && !titled?.title.replace(/\s+/g, " ").includes(text))
      faults.push(`cut, not whole on hover: ${el.tagName.toLowerCase()} "${text.slice(0, 48)}"`);
  }
  return faults;
}

// The navigation across the top reaches every item: each one wholly in sight in the bar, or in
// its "More" menu, and the current one in the bar. `names`: every item's name, as the sidebar
// lists them; `current`: the sidebar's current item, if any. Runs inside the page (opening the
// menu and closing it again) and returns one line per fault.
export async function navigationReach({ names, current }) {
  const bar = document.querySelector(".shell-nav-top");
  if (!bar) return ["no navigation across the top"];
  const drawn = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  // Wholly inside the window and every box that clips it, and on top at its middle.
  const inSight = (el) => {
    const r = el.getBoundingClientRect();
    if (r.width < 1 || r.height < 1) return false;
    let view = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    for (let a = el.parentElement; a; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.overflowX === "visible" && s.overflowY === "visible") continue;
      const b = a.getBoundingClientRect();
      view = {
        left: Math.max(view.left, b.left),
        top: Math.max(view.top, b.top),
        right: Math.min(view.right, b.right),
        bottom: Math.min(view.bottom, b.bottom),
      };
    }
    const inside =
      r.left >= view.left - 1 &&
      r.right <= view.right + 1 &&
      r.top >= view.top - 1 &&
      r.bottom <= view.bottom + 1;
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return inside && hit !== null && el.contains(hit);
  };
  const faults = [];
  const reached = new Set();
  for (const item of bar.querySelectorAll(".nav-item:not([aria-haspopup])"))
    if (inSight(item)) reached.add(item.getAttribute("aria-label"));
  if (current) {
    const shown = bar.querySelector(".nav-item[aria-current=page]");
    if (shown?.getAttribute("aria-label") !== current || !inSight(shown))
      faults.push(`the current item out of sight: "${current}"`);
  }
  const more = bar.querySelector(".nav-item[aria-haspopup=menu]");
  if (more && !inSight(more)) faults.push("the More button out of sight");
  else if (more) {
    more.click();
    await drawn();
    // The menu scrolls when it is long: its items are reached once the menu is in sight.
    const menu = document.querySelector("[role=menu]");
    if (!menu || !inSight(menu)) faults.push("the More menu does not open in sight");
    else
      for (const entry of menu.querySelectorAll("[role=menuitem]"))
        reached.add(entry.getAttribute("aria-label"));
    more.click();
    await drawn();
  }
  for (const name of names) if (!reached.has(name)) faults.push(`out of reach: "${name}"`);
  return faults;
}
