// Holds the open game preview for every screen below it; a change of the shell's navigation
// key closes it.
import { useEffect, useState, type ReactNode } from "react";
import { GamePreviewDialog } from "./GamePreviewDialog";
import { GamePreviewContext } from "./previewContext";

export function GamePreviewProvider({
  version,
  navigationKey,
  children,
}: {
  version: number;
  navigationKey: string;
  children: ReactNode;
}) {
  const [open, setOpen] = useState<number | null>(null);
  useEffect(() => setOpen(null), [navigationKey]);
  return (
    <GamePreviewContext.Provider value={setOpen}>
      {children}
      {open !== null && (
        <GamePreviewDialog gameId={open} version={version} onClose={() => setOpen(null)} />
      )}
    </GamePreviewContext.Provider>
  );
}
