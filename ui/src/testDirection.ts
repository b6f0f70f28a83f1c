// Whether a name is set apart in its own direction within `root`: some element holding exactly
// it is an isolate (a <bdi>, or an element with its own dir), so what is around it can't reorder it.
export function setApart(root: Element, name: string): boolean {
  return [...root.querySelectorAll("*")].some(
    (el) => el.textContent === name && (el.tagName === "BDI" || el.hasAttribute("dir")),
  );
}

const matches = (text: string | RegExp, el: Element) =>
  typeof text === "string" ? el.textContent === text : text.test(el.textContent ?? "");

/** A getByText matcher for a line whose names sit in elements of their own: the innermost
 * element whose whole text matches. */
export const wholeText = (text: string | RegExp) => (_: string, el: Element | null) =>
  !!el && matches(text, el) && ![...el.children].some((child) => matches(text, child));
