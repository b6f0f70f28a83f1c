// The application: settings, folders, the log, crash reports and achievements.
import { call } from "../bridge";
import type { AppInfo, FolderKind, Settings } from "../types";

export const applicationCommands = {
  getSettings: () => call<Settings>("get_settings"),
  setSettings: (settings: Settings) => call<Settings>("set_settings", { settings }),
  appInfo: () => call<AppInfo>("app_info"),
  openFolder: (kind: FolderKind) => call<null>("open_folder", { kind }),
  quitApp: () => call<null>("quit_app"),
  logError: (message: string) => call<null>("log_error", { message }),
  reportCrash: (message: string, detail: string) =>
    call<string>("report_crash", { message, detail }),
  lastCrash: () => call("last_crash"),
  dismissCrash: () => call<null>("dismiss_crash"),
  achievements: () => call("achievements"),
  takeUnlocks: () => call("take_unlocks"),
};
