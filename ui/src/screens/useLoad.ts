// A screen's load: runs again whenever its key (the inputs it depends on, joined) changes and
// drops a reply that arrives after a newer request or after the screen closed. `current` says
// whether what is held answers the present key; until it does, the last reply stays.
import { useEffect, useRef, useState } from "react";

export interface Loaded<T> {
  data: T | null;
  error: string | null;
  current: boolean;
}

export function useLoad<T>(load: () => Promise<T>, key: string): Loaded<T> {
  const [state, setState] = useState<{ key: string; data: T | null; error: string | null }>({
    key: "",
    data: null,
    error: null,
  });
  const latest = useRef(load);
  latest.current = load;
  useEffect(() => {
    let live = true;
    latest.current().then(
      (data) => live && setState({ key, data, error: null }),
      (e: unknown) => live && setState((s) => ({ key, data: s.data, error: String(e) })),
    );
    return () => {
      live = false;
    };
  }, [key]);
  return { data: state.data, error: state.error, current: state.key === key };
}
