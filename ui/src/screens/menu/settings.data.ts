// Settings: the back end's settings file and the folders it opens.
import { api, type AppInfo, type FolderKind, type Settings } from "../../api";
import { setReducedMotion } from "../../prefs/motion";

export const settingsData = {
  getSettings: () => api.getSettings(),
  setSettings: (settings: Settings) => api.setSettings(settings),
  appInfo: () => api.appInfo() as Promise<AppInfo>,
  openFolder: (kind: FolderKind) => api.openFolder(kind),
};

/** Applies the saved reduced motion at start and lets F11 flip fullscreen anywhere. */
export function installSettingsHook(): () => void {
  settingsData.getSettings().then(
    (s) => setReducedMotion(s.reduce_motion),
    () => {},
  );
  const onKey = (e: KeyboardEvent) => {
    if (e.key !== "F11") return;
    e.preventDefault();
    settingsData
      .getSettings()
      .then((s) => settingsData.setSettings({ ...s, fullscreen: !s.fullscreen }))
      .catch(() => {});
  };
  window.addEventListener("keydown", onKey, true);
  return () => window.removeEventListener("keydown", onKey, true);
}
