// Label tables shared by many screens. Stage and finish labels are read
// through the naming view so they follow the open universe when drawn.
import { relabelAll, relabelApart } from "./naming";

export type PhaseId =
  | "preseason"
  | "regular_season"
  | "postseason"
  | "postseason_wrap"
  | "program_investment"
  | "roster_attrition"
  | "recruiting"
  | "class_rankings"
  | "development";

export const phaseList: ReadonlyArray<{ id: PhaseId; label: string }> = [
  { id: "preseason", label: "Preseason" },
  { id: "regular_season", label: "Regular Season" },
  { id: "postseason", label: "Postseason" },
  { id: "postseason_wrap", label: "Season Review" },
  { id: "program_investment", label: "Budget" },
  { id: "roster_attrition", label: "Roster Turnover" },
  { id: "recruiting", label: "Recruiting" },
  { id: "class_rankings", label: "Class Rankings" },
  { id: "development", label: "Development" },
];

const phaseById = new Map<string, string>(phaseList.map((p) => [p.id, p.label]));

/** The phase's label, or the id itself when it is not a known phase. */
export function phaseLabel(id: string): string {
  return phaseById.get(id) ?? id;
}

export const stageLabels: Readonly<Record<string, string>> = relabelAll({
  regular: "Regular Season",
  conference: "Conference Tournament",
  regional: "Regional",
  super: "Super Regional",
  cws: "College World Series",
  final: "CWS Finals",
});

const finishNames: Readonly<Record<string, string>> = {
  none: "",
  conference: "Conf Tournament",
  regional: "Regional",
  super: "Super Regional",
  cws: "CWS",
  finals: "CWS Finals",
  champion: "National Champion",
};
export const finishLabels: Readonly<Record<string, string>> = relabelAll(finishNames);

/** A finish as a season's row or title names it: a season without postseason play says so. */
export function finishText(finish: string): string {
  return finishLabels[finish] || "No Postseason";
}

/** finishText with the universe's title set apart, for a line that holds more than the finish. */
export function finishLine(finish: string): string {
  return relabelApart(finishNames[finish] ?? finish) || "No Postseason";
}

/** The odds of a title, the field and the final site: a column's head and title, a row's label. */
export const oddsLabels = relabelAll({
  conf_title: {
    head: "Title",
    title: "Wins or shares the regular-season title",
    row: "Conference title",
  },
  field: { head: "Field", title: "Makes the NCAA field", row: "NCAA field" },
  cws: { head: "Omaha", title: "Reaches the College World Series", row: "Omaha" },
});

// Finishes from the earliest exit to the title; a finish's index is its place here.
export const finishOrder = ["none", "conference", "regional", "super", "cws", "finals", "champion"];

export const finishIndex = (finish: string) => Math.max(0, finishOrder.indexOf(finish));

export type HitterRating =
  "contact" | "power" | "eye" | "speed" | "c_glove" | "if_glove" | "of_glove" | "arm";
export type PitcherRating = "stamina" | "fastball" | "offspeed" | "control" | "iq";
export type RatingKey = HitterRating | PitcherRating;

export const hitterRatings: ReadonlyArray<{ key: HitterRating; label: string }> = [
  { key: "contact", label: "Con" },
  { key: "power", label: "Pow" },
  { key: "eye", label: "Eye" },
  { key: "speed", label: "Spd" },
  { key: "c_glove", label: "C Gl" },
  { key: "if_glove", label: "IF Gl" },
  { key: "of_glove", label: "OF Gl" },
  { key: "arm", label: "Arm" },
];

export const pitcherRatings: ReadonlyArray<{ key: PitcherRating; label: string }> = [
  { key: "stamina", label: "Sta" },
  { key: "fastball", label: "Fb" },
  { key: "offspeed", label: "Off" },
  { key: "control", label: "Ctl" },
  { key: "iq", label: "IQ" },
];

export const ratingLabels: Readonly<Record<RatingKey, string>> = {
  contact: "Contact",
  power: "Power",
  eye: "Eye",
  speed: "Speed",
  c_glove: "Catcher glove",
  if_glove: "Infield glove",
  of_glove: "Outfield glove",
  arm: "Arm",
  stamina: "Stamina",
  fastball: "Fastball",
  offspeed: "Offspeed",
  control: "Control",
  iq: "IQ",
};

export const hitterPositions = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"] as const;
export const pitcherPositions = ["SP", "RP"] as const;

export function isPitcher(position: string): boolean {
  return position === "SP" || position === "RP";
}
