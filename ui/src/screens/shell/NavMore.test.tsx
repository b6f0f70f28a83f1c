import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { NavMore } from "./NavMore";
import type { NavItem } from "./shellMath";

afterEach(cleanup);

const item = (key: NavItem["key"], label: string, change: Partial<NavItem> = {}): NavItem => ({
  key,
  label,
  icon: "standings",
  group: "League",
  task: false,
  done: false,
  ...change,
});

const items = [
  item("standings", "Standings"),
  item("rankings", "Rankings", { badge: 2 }),
  item("history", "History"),
];

const more = () => screen.getByRole("button", { name: /^More/ });
const focused = () => document.activeElement?.getAttribute("aria-label");

describe("the More menu", () => {
  it("opens from the keyboard, moves with the arrows and closes back to its button", () => {
    render(<NavMore items={items} onPick={() => {}} />);
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.keyDown(more(), { key: "ArrowDown" });
    expect(more().getAttribute("aria-expanded")).toBe("true");
    expect(focused()).toBe("Standings");
    const menu = screen.getByRole("menu");
    for (const [key, label] of [
      ["ArrowDown", "Rankings, 2 needing attention"],
      ["ArrowDown", "History"],
      ["ArrowDown", "History"],
      ["Home", "Standings"],
      ["End", "History"],
      ["ArrowUp", "Rankings, 2 needing attention"],
    ]) {
      fireEvent.keyDown(menu, { key });
      expect(focused(), `after ${key}`).toBe(label);
    }
    const outside = vi.fn();
    document.addEventListener("keydown", outside);
    fireEvent.keyDown(menu, { key: "Escape" });
    document.removeEventListener("keydown", outside);
    expect(screen.queryByRole("menu")).toBeNull();
    expect(outside).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(more());
  });

  it("picks an item and closes; a click outside closes it too", () => {
    const onPick = vi.fn();
    render(<NavMore items={items} onPick={onPick} />);
    fireEvent.click(more());
    fireEvent.click(screen.getByRole("menuitem", { name: "History" }));
    expect(onPick).toHaveBeenCalledWith("history");
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.click(more());
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("says when an item inside needs attention", () => {
    const { rerender } = render(<NavMore items={items} onPick={() => {}} />);
    expect(more().getAttribute("aria-label")).toBe("More, some needing attention");
    rerender(<NavMore items={[items[0], items[2]]} onPick={() => {}} />);
    expect(more().getAttribute("aria-label")).toBe("More");
  });
});
