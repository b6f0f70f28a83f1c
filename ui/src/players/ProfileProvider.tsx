// Serves every player link below it: the open action, the hover cards' loader and the profile
// dialog of the player opened last.
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { LinkContext, useLinkOpeners } from "../links/linkContext";
import { PlayerProfileDialog } from "./PlayerProfileDialog";
import { playersData } from "./players.data";
import { cachedLoader } from "./profileLoader";

export function ProfileProvider({
  version,
  initial = null,
  previews = true,
  navigationKey,
  children,
}: {
  version: number;
  initial?: number | null;
  previews?: boolean;
  navigationKey: string;
  children: ReactNode;
}) {
  const parent = useLinkOpeners();
  const [open, setOpen] = useState<number | null>(initial);
  // Cards of an earlier version would show a stale player.
  const loader = useMemo(() => cachedLoader(playersData.profile), [version]); // eslint-disable-line react-hooks/exhaustive-deps

  const firstKey = useRef(navigationKey);
  useEffect(() => {
    if (navigationKey === firstKey.current) return;
    firstKey.current = navigationKey;
    setOpen(null);
  }, [navigationKey]);

  const offered = previews && open === null;
  const value = useMemo(
    () => ({ ...parent, openProfile: setOpen, loadProfile: offered ? loader : null }),
    [parent, offered, loader],
  );
  return (
    <LinkContext.Provider value={value}>
      {children}
      {open !== null && (
        <PlayerProfileDialog playerId={open} version={version} onClose={() => setOpen(null)} />
      )}
    </LinkContext.Provider>
  );
}
