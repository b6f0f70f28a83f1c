// Whether a name is set apart in its own direction within `root`: some element holding exactly
// it is an isolate (a <bdi>, or an element with its own dir), so what is around it can't reorder it.
export function setApart(root: Element, name: string): boolean {
  return [...root.querySelectorAll("*")].some(
    (el) => el.textContent === name && (el.tagName === "BDI" || el.hasAttribute("dir")),
  );
}
