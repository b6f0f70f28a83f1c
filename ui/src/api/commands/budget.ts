// Money, facilities, staff and training.
import { call } from "../bridge";

export const budgetCommands = {
  budget: () => call("budget"),
  setAllocation: (development: number, recruiting: number) =>
    call("set_allocation", { development, recruiting }),
  allocationForecast: (development: number, recruiting: number) =>
    call("allocation_forecast", { development, recruiting }),
  startProject: (facility: string) => call("start_project", { facility }),
  renovate: (facility: string) => call("renovate", { facility }),
  coachMarket: () => call("coach_market"),
  fireCoach: (coachId: number) => call("fire_coach", { coachId }),
  hireCoach: (coachId: number) => call("hire_coach", { coachId }),
  training: () => call("training"),
  train: (playerId: number, rating: number) => call("train", { playerId, rating }),
};
