import { useEffect, useState } from 'react';
import { api } from './api';

export const productName = 'Corvane College Rizadode';

type Info = { version: string } | { error: string } | null;

// The root of the interface. Until the menus exist it shows who we are and which build runs.
export function App() {
  const [info, setInfo] = useState<Info>(null);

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

  return (
    <main>
      <h1>{productName}</h1>
      {info && 'version' in info && <p className="version">Version {info.version}</p>}
      {info && 'error' in info && (
        <p className="error" role="alert">
          {info.error}
        </p>
      )}
    </main>
  );
}
