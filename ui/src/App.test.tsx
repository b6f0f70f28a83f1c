import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { App } from "./App";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

// A bridge answering each command from a table; a missing entry fails with the back end's text.
function bridge(answers: Record<string, unknown>, sent: string[] = []) {
  window.__corvane__ = {
    invoke: (command) => {
      sent.push(command);
      return command in answers
        ? Promise.resolve(answers[command])
        : Promise.reject(`${command} failed`);
    },
  };
  return sent;
}

describe("App", () => {
  it("shows the version the back end reports", async () => {
    bridge({ app_info: { version: "0.5.1", steam: false } });
    render(<App />);
    expect(await screen.findByText("Version 0.5.1")).toBeTruthy();
    expect(screen.getByRole("heading").textContent).toBe("Corvane College Rizadode");
  });

  it("shows the back end message word for word when the call fails", async () => {
    window.__corvane__ = { invoke: () => Promise.reject("no save is open") };
    render(<App />);
    expect((await screen.findByRole("alert")).textContent).toBe("no save is open");
  });

  it("quits through the back end and shows why when it cannot", async () => {
    const sent = bridge({ app_info: { version: "0.5.1", steam: false } });
    render(<App />);
    fireEvent.click(screen.getByRole("button", { name: "Quit" }));
    expect(await screen.findByText("quit_app failed")).toBeTruthy();
    expect(sent).toContain("quit_app");
  });
});
