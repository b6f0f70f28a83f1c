// Previews, positions, swaps and the offseason.
import { call } from "../bridge";
import type { SlateSeries, SwapOptions } from "../replies/results";

export const previewsCommands = {
  seasonPreview: () => call("season_preview"),
  preseasonPoll: (year?: number | null) => call("preseason_poll", { year: year ?? null }),
  positionBoard: () => call("position_board"),
  relistPlayer: (playerId: number, position: string) =>
    call("relist_player", { playerId, position }),
  swapSlate: () => call<SlateSeries[]>("swap_slate"),
  swapOptions: (gameId: number) => call<SwapOptions>("swap_options", { gameId }),
  swapOpponent: (gameId: number, programId: number) =>
    call<SlateSeries[]>("swap_opponent", { gameId, programId }),
  seasonReview: () => call("season_review"),
  conferenceSummary: () => call("conference_summary"),
  promotions: (programId: number) => call("promotions", { programId }),
  conferenceRevenueReview: (programId: number) => call("conference_revenue_review", { programId }),
  programHistory: (programId: number) => call("program_history", { programId }),
  hometownMap: (programId: number) => call("hometown_map", { programId }),
  releasePlayer: (playerId: number) => call("release_player", { playerId }),
  developmentReport: (programId: number) => call("development_report", { programId }),
  playerProfile: (playerId: number) => call("player_profile", { playerId }),
};
