// The Achievements dialog: every achievement, unlocked or not.
import { useEffect, useState } from "react";
import { Meter } from "../../charts/tiles";
import { Icon } from "../../components/Icon";
import { Modal } from "../../components/Modal";
import { ErrorText, Skeleton } from "../../components/states";
import type { Achievement } from "../shell/GameShell.data";
import { menuData } from "./MainMenu.data";

export function AchievementsDialog({ onClose }: { onClose: () => void }) {
  const [list, setList] = useState<Achievement[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    menuData.achievements().then(setList, (e: unknown) => setError(String(e)));
  }, []);
  const unlocked = list?.filter((a) => a.unlocked !== null).length ?? 0;
  const total = list?.length ?? 0;
  return (
    <Modal label="Achievements" onClose={onClose} className="achievements">
      <h2 className="title">
        Achievements{" "}
        <span className="num muted">
          {unlocked} of {total}
        </span>
      </h2>
      <Meter label="Unlocked" value={unlocked} max={total} unit={(v) => String(v)} />
      <ErrorText error={error} />
      {list === null && !error ? (
        <Skeleton rows={6} />
      ) : (
        <ul className="achievement-list">
          {(list ?? []).map((a) => (
            <li key={a.id} className={a.unlocked !== null ? "unlocked" : undefined}>
              <Icon name={a.unlocked !== null ? "medal" : "check"} />
              <div>
                <strong>{a.name}</strong>
                <div className="muted">{a.description}</div>
              </div>
              <span className="faint num">
                {a.unlocked !== null
                  ? new Date(a.unlocked * 1000).toLocaleDateString(undefined, {
                      dateStyle: "medium",
                    })
                  : ""}
              </span>
            </li>
          ))}
        </ul>
      )}
    </Modal>
  );
}
