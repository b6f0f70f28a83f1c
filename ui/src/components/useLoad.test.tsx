import { act, cleanup, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { LoadRetry, useLoad } from "./useLoad";

afterEach(cleanup);

// A loader whose replies the test settles by hand, in any order.
function pending() {
  const calls: { key: number; resolve: (v: string) => void; reject: (e: string) => void }[] = [];
  const loader = (key: number) => () =>
    new Promise<string>((resolve, reject) => calls.push({ key, resolve, reject }));
  return { calls, loader };
}

describe("useLoad", () => {
  it("keeps only the reply of the newest key", async () => {
    const { calls, loader } = pending();
    const { result, rerender } = renderHook(({ k }) => useLoad(loader(k), k), {
      initialProps: { k: 1 },
    });
    rerender({ k: 2 });
    await act(async () => calls[1].resolve("two"));
    await act(async () => calls[0].resolve("one")); // late: dropped
    expect(result.current.data).toBe("two");
    expect(calls.map((c) => c.key)).toEqual([1, 2]);
  });

  it("clears the reply for a new key and loads again on retry after a failure", async () => {
    const { calls, loader } = pending();
    const { result, rerender } = renderHook(({ k }) => useLoad(loader(k), k), {
      initialProps: { k: 1 },
    });
    await act(async () => calls[0].resolve("one"));
    rerender({ k: 2 });
    expect(result.current.data).toBeNull();
    await act(async () => calls[1].reject("no such coach"));
    expect(result.current).toMatchObject({ data: null, error: "no such coach" });
    act(() => result.current.retry());
    expect(result.current.error).toBeNull();
    await act(async () => calls[2].resolve("two"));
    expect(result.current.data).toBe("two");
    expect(calls.map((c) => c.key)).toEqual([1, 2, 2]);
  });

  it("requests nothing without a loader", () => {
    const { result } = renderHook(() => useLoad<string>(null, 1));
    expect(result.current).toMatchObject({ data: null, error: null });
  });
});

describe("LoadRetry", () => {
  it("shows a skeleton while loading, the error with Retry after a failure", () => {
    let retried = 0;
    const { rerender } = render(<LoadRetry error={null} retry={() => retried++} />);
    expect(screen.getByLabelText("Loading")).toBeTruthy();
    rerender(<LoadRetry error="database error: disk" retry={() => retried++} />);
    expect(screen.getByText("database error: disk")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(retried).toBe(1);
  });
});
