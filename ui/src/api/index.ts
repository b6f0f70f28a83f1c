export { api, defaultRules, fieldSizes } from "./client";
export type { Api } from "./client";
export type * from "./types";
