// The Main Menu's commands and the reply shapes it reads.
import { api } from "../../api";
import { forgetOlderBuildsFinish } from "../recruiting/olderBuildsFinish";
import type { Achievement, SaveState } from "../shell/GameShell.data";

export interface SaveSummary {
  id: string;
  name: string;
  year: number;
  phase: string;
  school?: string | null;
  nickname?: string | null;
  conference?: string | null;
  universe?: string | null;
  last_played: number;
}

export interface Pennant {
  kind: "national" | "cws" | "tournament" | "conference";
  year: number;
  school: string;
  conference: string | null;
  series_name: string | null;
  primary_color: string | null;
  secondary_color: string | null;
}

export interface LastCrash {
  time: number;
  report: string;
}

export const menuData = {
  listSaves: () => api.listSaves() as Promise<SaveSummary[]>,
  careerPennants: () => api.careerPennants() as Promise<Pennant[]>,
  openSave: (id: string) => api.openSave(id) as Promise<SaveState>,
  deleteSave: async (id: string) => {
    await api.deleteSave(id);
    forgetOlderBuildsFinish(id);
  },
  quitApp: () => api.quitApp(),
  lastCrash: () => api.lastCrash() as Promise<LastCrash | null>,
  dismissCrash: () => api.dismissCrash(),
  achievements: () => api.achievements() as Promise<Achievement[]>,
};
