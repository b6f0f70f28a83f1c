import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useState } from "react";
import { FinishCell } from "./badges";
import { Slider } from "./Slider";
import { ConfirmButton } from "./Button";
import { NameParts, partsText } from "./NameParts";
import { ClampText, CutText } from "./CutText";
import { TitleLine } from "./TitleLine";
import { Select } from "./Select";
import { isolated } from "../format/textDirection";
import { ToastHost, useToast, type ToastInput } from "./Toasts";

beforeEach(() => vi.useFakeTimers());
// jsdom lays nothing out; a select's open list scrolls its choice into view.
Element.prototype.scrollIntoView = () => {};
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function HeldSlider({ start, seen }: { start: number; seen: number[] }) {
  const [value, setValue] = useState(start);
  return (
    <Slider
      label="Share"
      value={value}
      min={0}
      max={100}
      step={5}
      onChange={(v) => {
        seen.push(v);
        setValue(v);
      }}
    />
  );
}

const press = (el: HTMLElement) =>
  fireEvent.pointerDown(el, { isPrimary: true, button: 0, pointerId: 1 });

describe("Slider step buttons", () => {
  it("step at once, repeat after 400 ms every 70 ms, and stop at the bound", () => {
    const seen: number[] = [];
    render(<HeldSlider start={80} seen={seen} />);
    const more = screen.getByRole("button", { name: "More share" });
    press(more);
    expect(seen).toEqual([85]);
    act(() => void vi.advanceTimersByTime(399));
    expect(seen).toEqual([85]);
    act(() => void vi.advanceTimersByTime(1));
    expect(seen).toEqual([85, 90]);
    act(() => void vi.advanceTimersByTime(70));
    expect(seen).toEqual([85, 90, 95]);
    act(() => void vi.advanceTimersByTime(70 * 10));
    expect(seen).toEqual([85, 90, 95, 100]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("stop repeating when the pointer is released", () => {
    const seen: number[] = [];
    render(<HeldSlider start={20} seen={seen} />);
    const less = screen.getByRole("button", { name: "Less share" });
    press(less);
    act(() => void vi.advanceTimersByTime(400));
    fireEvent.pointerUp(less);
    act(() => void vi.advanceTimersByTime(1000));
    expect(seen).toEqual([15, 10]);
  });

  it("step once from the keyboard and title the steps with their sizes", () => {
    const seen: number[] = [];
    render(<HeldSlider start={50} seen={seen} />);
    const more = screen.getByRole("button", { name: "More share" });
    fireEvent.click(more, { detail: 0 });
    expect(seen).toEqual([55]);
    expect(more.title).toBe("+5 · Shift +20");
    expect(screen.getByRole("button", { name: "Less share" }).title).toBe(
      "\u22125 · Shift \u221220",
    );
  });
});

describe("ConfirmButton", () => {
  it("falls back after 6 seconds without running", () => {
    const run = vi.fn();
    render(
      <ConfirmButton confirm="Release him" onConfirm={run}>
        Release
      </ConfirmButton>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Release" }));
    expect(screen.getByRole("button", { name: "Release him" })).toBe(document.activeElement);
    act(() => void vi.advanceTimersByTime(5999));
    expect(screen.queryByRole("button", { name: "Release him" })).not.toBeNull();
    act(() => void vi.advanceTimersByTime(1));
    expect(screen.queryByRole("button", { name: "Release him" })).toBeNull();
    expect(run).not.toHaveBeenCalled();
  });

  it("disarms on Escape and on a press outside, and runs once confirmed", () => {
    const run = vi.fn();
    render(
      <ConfirmButton confirm="Go" onConfirm={run}>
        Release
      </ConfirmButton>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Release" }));
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("button", { name: "Go" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Release" }));
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("button", { name: "Go" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Release" }));
    fireEvent.click(screen.getByRole("button", { name: "Go" }));
    expect(run).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("button", { name: "Go" })).toBeNull();
  });
});

describe("toasts", () => {
  let show: (t: ToastInput) => void = () => {};
  function Grab() {
    show = useToast();
    return null;
  }
  const titles = () =>
    Array.from(document.querySelectorAll(".toast-title")).map((e) => e.textContent);

  it("close after 4.2 s unless held, and stay while hovered", () => {
    render(
      <ToastHost>
        <Grab />
      </ToastHost>,
    );
    act(() => {
      show({ title: "Saved" });
      show({ title: "Kept", hold: true });
      show({ title: "Hovered", tone: "bad" });
    });
    fireEvent.pointerEnter(document.querySelector(".toast-bad")!);
    act(() => void vi.advanceTimersByTime(4200));
    expect(titles()).toEqual(["Kept", "Hovered"]);
    fireEvent.pointerLeave(document.querySelector(".toast-bad")!);
    act(() => void vi.advanceTimersByTime(4199));
    expect(titles()).toEqual(["Kept", "Hovered"]);
    act(() => void vi.advanceTimersByTime(1));
    expect(titles()).toEqual(["Kept"]);
    fireEvent.click(screen.getByRole("button", { name: "Dismiss" }));
    expect(titles()).toEqual([]);
  });
});

describe("FinishCell", () => {
  it.each([
    ["none", "No Postseason", "faint"],
    ["conference", "Conf Tournament", ""],
    ["champion", "National Champion", "good"],
  ])("%s reads %s", (finish, text, tone) => {
    render(<FinishCell finish={finish} />);
    expect(screen.getByText(text).className).toBe(tone);
  });
});

describe("NameParts", () => {
  it("sets each name apart in its own direction, what follows it beside it", () => {
    const parts = [
      { name: "New Mexico", after: 8 },
      { name: "جامعة الملك عبدالعزيز", after: 5 },
    ];
    const { container } = render(<NameParts parts={parts} separator=", " />);
    expect([...container.querySelectorAll("bdi")].map((b) => b.textContent)).toEqual(
      parts.map((p) => p.name),
    );
    expect(container.textContent).toBe("New Mexico 8, جامعة الملك عبدالعزيز 5");
    expect(container.textContent).toBe(partsText(parts, ", "));
  });
});

describe("CutText sets each name whole in its own direction", () => {
  const mixed = "Tel Aviv 2 אוניברסיטת הצפון";
  // Uncut (jsdom lays nothing out), a name is one text in an isolate of its direction, whole.
  it("a name mixing directions is one text in the direction of its start", () => {
    const { container } = render(<CutText text={mixed} />);
    const box = container.firstElementChild!;
    expect(box.getAttribute("dir")).toBe("ltr");
    expect(box.getAttribute("title")).toBe(mixed);
    expect(box.textContent).toBe(mixed);
    // Whole, it is one shown text in the face, and the box lays out the same name unseen.
    const face = box.querySelector(".cut-face")!;
    expect([...face.children].map((c) => [c.className, c.textContent])).toEqual([
      ["cut-shown", mixed],
      ["cut-hidden", ""],
    ]);
    expect(box.getAttribute("data-whole")).toBe(mixed);
  });

  it("a line of names keeps its words and sets each name in its own direction", () => {
    const line = `Leave ${isolated("אוניברסיטת הצפון")} for ${isolated(mixed)}`;
    const { container } = render(<CutText text={line} />);
    const box = container.firstElementChild!;
    expect(box.textContent).toBe(`Leave אוניברסיטת הצפון for ${mixed}`);
    const face = box.querySelector(".cut-face")!;
    const words = [...face.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE);
    expect(words.map((w) => w.textContent)).toEqual(["Leave ", " for "]);
    const names = [...box.querySelectorAll(".cut-name")];
    expect(names.map((n) => [n.textContent, n.getAttribute("dir")])).toEqual([
      ["אוניברסיטת הצפון", "rtl"],
      [mixed, "ltr"],
    ]);
  });

  it("a button holding a line is named by its words and names, spaced", () => {
    render(
      <button type="button">
        <CutText text={`Take Over ${isolated(mixed)}`} />
      </button>,
    );
    expect(screen.getByRole("button", { name: `Take Over ${mixed}` })).toBeTruthy();
  });

  it("a name over lines is one text in the direction of its start", () => {
    const { container } = render(<CutText text={mixed} wrap />);
    const box = container.firstElementChild!;
    expect(box.classList.contains("wraps")).toBe(true);
    expect(box.getAttribute("dir")).toBe("ltr");
    expect(box.textContent).toBe(mixed);
  });

  it("a select shows its choice and its options each in its own direction", () => {
    const options = [
      { value: 1, label: "אוניברסיטת הצפון" },
      { value: 2, label: mixed },
    ];
    render(<Select label="Program" value={1} options={options} onChange={() => {}} />);
    const trigger = screen.getByRole("button", { name: "Program" });
    expect(trigger.querySelector(".select-label")?.getAttribute("dir")).toBe("auto");
    expect(trigger.querySelector(".select-label")?.textContent).toBe("אוניברסיטת הצפון");
    act(() => trigger.click());
    const shown = screen.getAllByRole("option").map((o) => o.querySelector(".cut-text"));
    expect(shown.map((s) => [s?.getAttribute("dir"), s?.textContent])).toEqual([
      ["auto", "אוניברסיטת הצפון"],
      ["ltr", mixed],
    ]);
  });
});

describe("ClampText sets a title in its own direction", () => {
  // A box set against a title's direction lays a word longer than its line out from its far edge
  // and shows its tail: each title's box takes the direction its first strong letter sets.
  const word = (letters: string) => letters.repeat(10).slice(0, 100);
  it.each([
    ["one Hebrew word", word("אליפותהמכללותהארצית"), "rtl"],
    ["one Arabic word", word("البطولةالوطنيةالكبرى"), "rtl"],
    ["one Syriac word", word("ܢܨܚܢܐܕܡܕܢܚܐ"), "rtl"],
    ["Hebrew led by digits", "2026 טורניר האומה של ליגת המכללות", "rtl"],
    ["Arabic ending in Latin", "بطولة الجامعات الوطنية الكبرى Omaha 2", "rtl"],
    ["Tibetan", word("རྒྱལ་ཁབ་ཀྱི་འགྲན་བསྡུར་"), "ltr"],
    ["Latin", word("Meisterschaftsendrunde"), "ltr"],
  ])("%s", (_, title, dir) => {
    for (const most of [24, 200]) {
      const { container } = render(<ClampText text={title} most={most} className="eyebrow" />);
      const box = container.firstElementChild!;
      expect(box.textContent).toBe(title);
      expect(box.getAttribute("dir")).toBe(dir);
      expect(box.classList.contains("clamp-2")).toBe(title.length > most);
      cleanup();
    }
  });
});

describe("TitleLine cuts each title in a line at its own end", () => {
  const word = (letters: string) => letters.repeat(10).slice(0, 100);
  it.each([
    ["2× ", word("ܢܨܚܢܐܕܡܕܢܚܐ"), "", "rtl", "rtl"],
    ["Conference ", word("אליפותהמכללותהארצית"), "", "ltr", "rtl"],
    ["16 Regionals → 8 Supers → ", word("البطولةالوطنيةالكبرى"), "", "ltr", "rtl"],
    ["", word("Meisterschaftsendrunde"), " selections", "ltr", "ltr"],
  ])("%s<title>%s", (before, title, after, lineDir, titleDir) => {
    const line = `${before}${isolated(title)}${after}`;
    const { container } = render(<TitleLine className="eyebrow" text={line} most={24} />);
    const box = container.firstElementChild!;
    expect(box.classList.contains("eyebrow")).toBe(true);
    expect(box.classList.contains("cut-line")).toBe(true);
    expect(box.getAttribute("dir")).toBe(lineDir);
    expect(box.textContent?.replace(/\s+/g, " ")).toBe(`${before}${title}${after}`);
    // The title is a name of its own, set in its own direction, cut at its own end; the words
    // around it keep their room.
    const name = box.querySelector(".cut-name");
    expect(name?.textContent).toBe(title);
    expect(name?.getAttribute("dir")).toBe(titleDir);
    const face = box.querySelector(".cut-face")!;
    const words = [...face.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE);
    expect(words.map((w) => w.textContent)).toEqual([before, after].filter(Boolean));
  });

  it("a text with no title set apart is ClampText's", () => {
    const { container } = render(<TitleLine className="eyebrow" text="Honors" most={24} />);
    expect(container.innerHTML).toBe('<span class="eyebrow" dir="ltr">Honors</span>');
  });
});
