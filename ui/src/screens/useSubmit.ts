// A command behind a button: busy until it answers, its failure kept as the error text. On
// success the button stays busy, because the caller replaces or closes what holds it.
import { useState } from "react";

export function useSubmit() {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const submit = <T>(command: () => Promise<T>, done: (reply: T) => void) => {
    setBusy(true);
    setError(null);
    command().then(done, (e: unknown) => {
      setError(String(e));
      setBusy(false);
    });
  };
  return { busy, error, setError, submit };
}
