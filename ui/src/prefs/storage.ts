// Local storage that may be missing or refuse access: reads fall back to none
// and failed writes are dropped, so a preference never stops the page.

export function readStored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeStored(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Dropped on purpose: the preference just won't survive a restart.
  }
}

export function removeStored(key: string): void {
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Dropped on purpose, as above.
  }
}
