// Where the navigation sits: a sidebar on the left or a bar across the top.
import { useSyncExternalStore } from "react";
import { readStored, writeStored } from "./storage";

export const navigationPositionKey = "corvane.navigationPosition";
export const navigationPositionEvent = "corvane-navigation-position";
export type NavigationPosition = "left" | "top";

export function parseNavigationPosition(text: string | null): NavigationPosition {
  return text === "top" ? "top" : "left";
}

let current: NavigationPosition | null = null;

export function readNavigationPosition(): NavigationPosition {
  current = parseNavigationPosition(readStored(navigationPositionKey));
  return current;
}

/** The position held in memory for drawing (read from storage the first time). */
export function navigationPosition(): NavigationPosition {
  return current ?? readNavigationPosition();
}

export function setNavigationPosition(position: NavigationPosition): void {
  writeStored(navigationPositionKey, position);
  current = position;
  window.dispatchEvent(new Event(navigationPositionEvent));
}

/** Tells the listener about changes here and from other windows of the page. */
export function subscribeNavigationPosition(listener: () => void): () => void {
  const onStorage = (e: StorageEvent) => {
    if (e.key === null || e.key === navigationPositionKey) {
      readNavigationPosition();
      listener();
    }
  };
  window.addEventListener(navigationPositionEvent, listener);
  window.addEventListener("storage", onStorage);
  return () => {
    window.removeEventListener(navigationPositionEvent, listener);
    window.removeEventListener("storage", onStorage);
  };
}

/** The navigation position in force, redrawn whenever it changes. */
export function useNavigationPosition(): NavigationPosition {
  return useSyncExternalStore(subscribeNavigationPosition, navigationPosition);
}
