import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { App } from "./App";
import { ErrorBoundary } from "./screens/crash/CrashPanel";
import { testState } from "./screens/shell/testState";
import { installBridge } from "./testBridge";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
  localStorage.clear();
});

const now = Math.floor(Date.now() / 1000);
const save = (id: string, name: string, lastPlayed: number) => ({
  id,
  name,
  year: 2027,
  phase: "regular_season",
  school: null,
  nickname: null,
  conference: null,
  universe: "The Fifty",
  last_played: lastPlayed,
});

const noProgram = testState({
  save_id: "a",
  name: "Alpha",
  year: 2027,
  phase: "preseason",
  user_program_id: null,
  next_day: null,
  week: null,
});

const menuAnswers = {
  career_pennants: [],
  last_crash: null,
  get_settings: { fullscreen: false, reduce_motion: false },
};

describe("Main Menu", () => {
  it("offers only a primary New Game when there is no save", async () => {
    installBridge({ ...menuAnswers, list_saves: [] });
    render(<App />);
    const newGame = await screen.findByRole("button", { name: "New Game" });
    expect(newGame.className).toContain("btn-primary");
    expect(screen.queryByRole("button", { name: /Continue/ })).toBeNull();
    expect(screen.queryByText(/^Load /)).toBeNull();
  });

  it("continues the newest save and deletes a selected one after asking", async () => {
    const sent = installBridge({
      ...menuAnswers,
      list_saves: [save("b", "Beta", now - 86400 * 30), save("a", "Alpha", now)],
      delete_save: null,
    });
    render(<App />);
    const continueBox = (await screen.findByRole("button", { name: "Continue" })).parentElement!;
    expect(continueBox.textContent).toMatch(/^Alpha2027 · Regular Season · Today /);
    expect(screen.getByText("Load 2")).toBeTruthy();
    expect(screen.getByRole("button", { name: "New Game" }).className).not.toContain("btn-primary");

    fireEvent.click(screen.getByRole("button", { name: /^Beta/ }));
    expect(screen.getByText("Save preview")).toBeTruthy();
    expect(screen.getByText("Not chosen yet")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Delete save" }));
    const dialog = screen.getByRole("dialog", { name: "Delete save" });
    expect(within(dialog).getByRole("heading").textContent).toBe("Delete “Beta”?");
    fireEvent.click(within(dialog).getByRole("button", { name: "Delete save" }));
    await vi.waitFor(() => expect(screen.queryByRole("dialog")).toBeNull(), { timeout: 10000 });
    expect(screen.queryByRole("button", { name: /^Beta/ })).toBeNull();
    expect(screen.queryByText("Save preview")).toBeNull();
    expect(screen.getByText("Load 1")).toBeTruthy();
    // The wall is read again in a reply of its own, which may come after the list's.
    await vi.waitFor(() => expect(sent.filter((c) => c === "career_pennants")).toHaveLength(2), {
      timeout: 10000,
    });
  });

  it("keeps the dialog open with the message when deleting fails", async () => {
    installBridge({
      ...menuAnswers,
      list_saves: [save("a", "Alpha", now)],
      delete_save: () => {
        throw "close this save before deleting it";
      },
    });
    render(<App />);
    fireEvent.click(await screen.findByRole("button", { name: /^Alpha/ }));
    fireEvent.click(screen.getByRole("button", { name: "Delete save" }));
    const dialog = screen.getByRole("dialog", { name: "Delete save" });
    fireEvent.click(within(dialog).getByRole("button", { name: "Delete save" }));
    expect(await within(dialog).findByText("close this save before deleting it")).toBeTruthy();
    expect(screen.getAllByText("close this save before deleting it")).toHaveLength(2);
  });

  it("opens a save without a program in Choose a Program, whose exit closes it", async () => {
    const sent = installBridge({
      ...menuAnswers,
      list_saves: [save("a", "Alpha", now)],
      open_save: noProgram,
      list_programs: [],
      close_save: null,
    });
    render(<App />);
    fireEvent.click(await screen.findByRole("button", { name: "Continue" }));
    expect(await screen.findByRole("heading", { name: "Choose a Program" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Main Menu" }));
    expect(await screen.findByRole("button", { name: "Continue" })).toBeTruthy();
    expect(sent).toContain("close_save");
  });

  it("shows the preseason hint once, and again after hints go off and on", async () => {
    const preseason = testState({ phase: "preseason", week: null, next_day: null });
    installBridge({
      ...menuAnswers,
      list_saves: [save("a", "Alpha", now)],
      open_save: preseason,
      roster: {
        program: {
          school: "Lake",
          nickname: "Owls",
          conference: "C1",
          colors: { primary: "#112233", secondary: "#ffffff" },
          prestige: 40,
        },
      },
      list_programs: [],
      training: { max: 2, used: 0 },
      close_save: null,
      set_settings: (a: Record<string, unknown>) => a.settings,
    });
    render(<App />);
    const visit = async () => {
      fireEvent.click(await screen.findByRole("button", { name: "Continue" }));
      await screen.findByRole("heading", { name: "Season Preview" });
      await screen.findByText("Lake");
      const shown =
        screen.queryByText(
          "Set the lineup and spend your training picks. The staff sets the lineup if you don't.",
        ) !== null;
      fireEvent.click(screen.getByRole("button", { name: "Main Menu" }));
      return shown;
    };
    expect(await visit()).toBe(true);
    expect(await visit()).toBe(false);
    await screen.findByRole("button", { name: "New Game" });
    fireEvent.click(screen.getByRole("button", { name: "Settings" }));
    const hints = () =>
      within(screen.getByRole("dialog", { name: "Settings" })).getAllByRole("switch")[2];
    fireEvent.click(hints());
    expect(hints().getAttribute("aria-checked")).toBe("false");
    fireEvent.click(hints());
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(await visit()).toBe(true);
  });

  it("shows a failed read of the pennants as failed, not as a bare wall, and reads again on Retry", async () => {
    let reads = 0;
    installBridge({
      ...menuAnswers,
      list_saves: [save("a", "Alpha", now)],
      career_pennants: () => {
        if (++reads === 1) throw "the career file is locked";
        return [
          {
            kind: "national",
            year: 2027,
            school: "Lake",
            conference: null,
            series_name: null,
            primary_color: null,
            secondary_color: null,
          },
        ];
      },
    });
    const { container } = render(<App />);
    const failed = await screen.findByText(
      "The pennant wall could not be read: the career file is locked",
    );
    await screen.findByRole("button", { name: "Continue" });
    expect(container.querySelector(".pennant-wall")).toBeNull();

    fireEvent.click(within(failed.parentElement!).getByRole("button", { name: "Retry" }));
    await vi.waitFor(() => expect(container.querySelector(".pennant-wall")).not.toBeNull());
    expect(container.querySelectorAll(".pennant-wall path[stroke-dasharray]")).toHaveLength(1);
    expect(screen.queryByText(/could not be read/)).toBeNull();
    expect(reads).toBe(2);
  });

  it("shows why quitting failed", async () => {
    installBridge({ ...menuAnswers, list_saves: [] });
    render(<App />);
    fireEvent.click(await screen.findByRole("button", { name: "Quit" }));
    expect(await screen.findByText("quit_app failed")).toBeTruthy();
  });
});

describe("crash handling", () => {
  function Broken(): never {
    throw new Error("drawing failed");
  }

  it("replaces the page with the crash panel and the written report", async () => {
    let resolve: (text: string) => void = () => {};
    installBridge({ report_crash: () => new Promise<string>((r) => (resolve = r)) });
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <ErrorBoundary>
        <Broken />
      </ErrorBoundary>,
    );
    expect(screen.getByRole("heading").textContent).toBe("Something broke.");
    expect(screen.getByText("Writing the report…")).toBeTruthy();
    expect(
      (screen.getByRole("button", { name: "Copy Report" }) as HTMLButtonElement).disabled,
    ).toBe(true);
    await act(async () => resolve("REPORT TEXT"));
    expect(screen.getByText("REPORT TEXT")).toBeTruthy();
    expect(
      (screen.getByRole("button", { name: "Copy Report" }) as HTMLButtonElement).disabled,
    ).toBe(false);
  });

  it("shows the message and detail when the report cannot be written", async () => {
    installBridge({});
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <ErrorBoundary>
        <Broken />
      </ErrorBoundary>,
    );
    const report = await screen.findByText(
      (_, el) => el?.tagName === "PRE" && !!el.textContent?.startsWith("drawing failed\n\n"),
    );
    expect(report.textContent).toContain("\n\nComponents:");
  });
});
