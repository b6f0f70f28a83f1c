import { useEffect, useState } from "react";
import { api } from "./api";
import { installUiScaleKeys } from "./prefs/uiScale";

export const productName = "Corvane College Rizadode";

type Info = { version: string } | { error: string } | null;

// The root of the interface. Until the menus exist it shows who we are, which build runs,
// and the way out.
export function App() {
  const [info, setInfo] = useState<Info>(null);
  const [quitError, setQuitError] = useState<string | null>(null);

  // The stored UI scale applies from the first frame; Ctrl/Cmd +, - and 0 change it.
  useEffect(() => installUiScaleKeys(), []);

  useEffect(() => {
    let live = true;
    api.appInfo().then(
      (reply) => live && setInfo({ version: reply.version }),
      (error: unknown) => live && setInfo({ error: String(error) }),
    );
    return () => {
      live = false;
    };
  }, []);

  const quit = () => {
    setQuitError(null);
    api.quitApp().catch((error: unknown) => setQuitError(String(error)));
  };

  return (
    <main>
      <h1>{productName}</h1>
      {info && "version" in info && <p className="version">Version {info.version}</p>}
      {info && "error" in info && (
        <p className="error" role="alert">
          {info.error}
        </p>
      )}
      <button type="button" onClick={quit}>
        Quit
      </button>
      {quitError && <p className="error">{quitError}</p>}
    </main>
  );
}
