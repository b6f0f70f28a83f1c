// The team screens' commands and the reply shapes they read: positions, training and the
// roster turnover.
import { api } from "../../api";

export interface BoardRow {
  id: number;
  name: string;
  class: string;
  potential: string;
  listed: string;
  original: string;
  /** Overall at each position of his group, in the group's order. */
  ovr_at: number[];
  trained: boolean;
}

export interface TrainingPick {
  player_id: number;
  rating: string;
  gain: number;
}

export interface TrainingReply {
  used: number;
  max: number;
  picks: TrainingPick[];
}

export interface LegacyCandidate {
  player_id: number;
  score: number;
}

export const teamData = {
  positionBoard: () => api.positionBoard() as Promise<BoardRow[]>,
  relistPlayer: (playerId: number, position: string) =>
    api.relistPlayer(playerId, position) as Promise<BoardRow[]>,
  training: () => api.training() as Promise<TrainingReply>,
  train: (playerId: number, rating: number) => api.train(playerId, rating) as Promise<number>,
  releasePlayer: (playerId: number) => api.releasePlayer(playerId),
  rushmoreCandidates: () => api.rushmoreCandidates() as Promise<LegacyCandidate[]>,
};
