// Loading one reply for a screen or dialog: cleared and requested again whenever its key
// changes or retry is pressed, and a reply that arrives after a newer request (or after the
// screen closed) is dropped.
import { useCallback, useEffect, useRef, useState } from "react";
import { Button } from "./Button";
import { ErrorText, Skeleton } from "./states";

export interface Loaded<T> {
  data: T | null;
  error: string | null;
  retry: () => void;
}

/** `key` must capture every input of the loader. Without a loader nothing is requested. */
export function useLoad<T>(loader: (() => Promise<T>) | null, key: string | number): Loaded<T> {
  const [state, setState] = useState<{ data: T | null; error: string | null }>({
    data: null,
    error: null,
  });
  const [attempt, setAttempt] = useState(0);
  const latest = useRef(loader);
  latest.current = loader;
  const hasLoader = loader !== null;

  useEffect(() => {
    const load = latest.current;
    if (!load) return;
    let live = true;
    setState({ data: null, error: null });
    load().then(
      (data) => live && setState({ data, error: null }),
      (e: unknown) => live && setState({ data: null, error: String(e) }),
    );
    return () => {
      live = false;
    };
  }, [key, attempt, hasLoader]);

  const retry = useCallback(() => setAttempt((a) => a + 1), []);
  return { ...state, retry };
}

/** The failure with a "Retry" button, or a skeleton while the reply is on its way. */
export function LoadRetry({ error, retry }: { error: string | null; retry: () => void }) {
  if (!error) return <Skeleton />;
  return (
    <div className="load-retry">
      <ErrorText error={error} />
      <Button size="sm" onClick={retry}>
        Retry
      </Button>
    </div>
  );
}
