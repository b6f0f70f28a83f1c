// The conference page's commands: its three replies load together; the scoreboard asks a week.
import { api } from "../../api";
import { recordsApi } from "../records/records.data";

export const conferenceData = {
  all: () => Promise.all([api.standings(), api.listPrograms(), recordsApi.recordsMeta()]),
  week: (week: number) => api.nationalGames(week),
};
