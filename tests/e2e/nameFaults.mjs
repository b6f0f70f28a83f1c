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
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.parentElement;
    if (!el || !el.checkVisibility({ visibilityProperty: true })) continue;
    if (el.closest("svg, .sr-only, title, option, script, style")) continue;
    let text = node.data.replace(/\s+/g, " ");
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
