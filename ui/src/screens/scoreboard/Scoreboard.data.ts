// The Scoreboard's commands.
import { api } from "../../api";

export const scoreboardData = {
  week: (week: number) => Promise.all([api.nationalGames(week), api.standings()]),
};
