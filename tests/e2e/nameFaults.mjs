// Names shown outside the pieces that set a name apart: runs inside the page (page.evaluate, given
// { names, within }) and returns one line per fault. A name the universe or the player gave (a
// school, nickname, city, conference, coach or title) is set in its own direction, cut at its
// own end, only by an element of its own: CutText and the links (an element with a `dir`, or a
// <bdi>, holding that name and nothing else), or a string set apart with the isolating marks
// (U+2068 … U+2069). A text that holds a name any other way ("Leave X for Y" as one string, a
// school joined to its conference by " · ") is found by walking every text node on the screen
// for the names it contains.
export function namesOutsideTheirPieces({ names, within = null }) {
  const scope = within
    ? document.querySelector(within)
    : ([...document.querySelectorAll("[role=dialog]")].filter((d) => d.checkVisibility()).at(-1) ??
      document.querySelector("#root"));
  if (!scope) return [];
  const bare = (text) =>
    text
      .replace(/[\u2068\u2069]/g, "")
      .replace(/\s+/g, " ")
      .trim();
  const faults = new Set();
  const longestFirst = [...new Set(names)].sort((a, b) => b.length - a.length);
  const walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
  // A cut name is read from the element that holds it whole (its shown start and its unsaid
  // rest are text nodes apart), once: the start of a longer name may read as another name. In a
  // line of names that is its own piece; a name cut alone, its box.
  const cutsRead = new Set();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const box = node.parentElement?.closest(".is-cut");
    const cut =
      node.parentElement?.closest(".cut-name") ??
      (box && !box.querySelector(".cut-name") ? box : null);
    const el = cut ?? node.parentElement;
    if (!el || !el.checkVisibility({ visibilityProperty: true })) continue;
    if (el.closest("svg, .sr-only, title, option, script, style")) continue;
    if (cut && (cutsRead.has(cut) || !scope.contains(cut))) continue;
    if (cut) cutsRead.add(cut);
    let text = (cut ? cut.textContent : node.data).replace(/\s+/g, " ");
    // The longest first: a name inside a longer one (a city that begins a school's name) is read
    // as that one.
    for (const name of longestFirst) {
      if (!text.includes(name)) continue;
      const held = text;
      text = text.split(name).join("\u0000");
      // Set apart as a string: each time the name comes, it is held between the marks.
      const marked = held.split(`\u2068${name}\u2069`).join("");
      if (!marked.includes(name)) continue;
      const own = el.closest("bdi, [dir]");
      if (own && scope.contains(own) && bare(own.textContent) === name) continue;
      const cls = typeof el.className === "string" ? el.className.trim().split(/\s+/)[0] : "";
      const at = `${el.tagName.toLowerCase()}${cls ? "." + cls : ""}`;
      faults.add(
        `a name not set apart: "${name.slice(0, 24)}" in ${at} "${bare(held).slice(0, 60)}"`,
      );
    }
  }
  return [...faults];
}
