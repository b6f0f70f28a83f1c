// Signing Day's rules: the wave header, the line chain and the timing of the signing show.
import type { LineSchool, SigningLine, SigningReport } from "../../api/replies/recruiting";
import { ordinal } from "../../format/ordinal";

export interface WaveHeader {
  heading: string;
  meterValue: number;
  meterMax: number;
  over: string | null;
  confirm: string;
  blocked: boolean;
}

export function waveHeader(leads: number, open: number, signed: number, picks: number): WaveHeader {
  const u = picks;
  const f = leads - u;
  let heading: string;
  if (leads > 0) heading = `${leads} ${leads === 1 ? "recruit picks" : "recruits pick"} you first`;
  else heading = open > 0 ? "No one picks you first" : "Roster full";
  let confirm: string;
  if (leads > 0)
    confirm = u === 0 ? "Pass on All" : f > 0 ? `Sign ${u} \u00b7 Pass ${f}` : `Sign ${u}`;
  else confirm = open > 0 ? "Next Wave" : "Finish Signing";
  return {
    heading,
    meterValue: signed + Math.min(u, open),
    meterMax: signed + open,
    over: u > open ? `${open} spots open` : null,
    confirm,
    blocked: u > open,
  };
}

export function sameIds(a: readonly number[], b: readonly number[]): boolean {
  if (a.length !== b.length) return false;
  const set = new Set(a);
  return b.every((x) => set.has(x));
}

export interface ChainParts {
  out: number;
  shown: LineSchool[];
  more: number;
  lead: boolean;
}

/** The chips a line draws: at most `most` listed schools ahead, the rest counted. */
export function chainParts(line: SigningLine, most = Infinity): ChainParts {
  const shown = line.ahead.slice(0, most);
  return {
    out: line.out,
    shown,
    more: Math.max(0, line.place - 1 - shown.length),
    lead: line.place === 1,
  };
}

/** How many schools ahead the waiting table lists: 2, or 1 from place 5 on. */
export function waitingChainSize(line: SigningLine): number {
  return line.place > 4 ? 1 : 2;
}

export interface LinePlaceText {
  text: string;
  up: boolean;
  school: LineSchool | null;
  suffix: string;
  title: string;
}

export function linePlaceText(line: SigningLine): LinePlaceText {
  const n = line.place - 1;
  if (n === 0) {
    return {
      text: "You're up",
      up: true,
      school: line.next,
      suffix: line.next ? " next" : "",
      title: line.next ? `${line.next.school} gets him if you pass` : "",
    };
  }
  const unlisted = n - line.ahead.length;
  return {
    text: `${n} ahead`,
    up: false,
    school: line.ahead[0] ?? null,
    suffix: "",
    title:
      `Ahead of you: ${line.ahead.map((a) => a.school).join(", ")}` +
      (unlisted > 0 ? ` +${unlisted}` : ""),
  };
}

export const signingStep = (n: number, cap: number) => Math.min(cap, 2400 / Math.max(1, n));

export interface ShowTimes {
  signee: (i: number) => number;
  tally: number;
  move: (i: number) => number;
  lost: (i: number) => number;
  national: (i: number) => number;
}

export function showTimes(report: SigningReport): ShowTimes {
  const s = report.signed.length;
  const m = report.moves.length;
  const l = report.lost.length;
  const signeeStep = signingStep(s, 450);
  const t1 = 350 + s * signeeStep + (s > 0 ? 250 : 0);
  const t2 = report.class_after.points > 0 ? t1 + 900 : t1;
  const moveStep = signingStep(m, 450);
  const t3 = t2 + m * moveStep + (m > 0 ? 700 : 0);
  const lostStep = signingStep(l, 200);
  const t4 = t3 + l * lostStep + (l > 0 ? 300 : 0);
  const nationalStep = signingStep(report.national.length, 140);
  return {
    signee: (i) => 350 + i * signeeStep,
    tally: t1,
    move: (i) => t2 + i * moveStep,
    lost: (i) => t3 + i * lostStep,
    national: (i) => t4 + i * nationalStep,
  };
}

export function showHeading(report: SigningReport): string {
  if (report.signed.length > 0) return `${report.signed.length} Signed`;
  return report.done ? "Signing Complete" : "No Signings";
}

export function showEyebrow(report: SigningReport): string {
  const waves =
    report.first_wave === report.last_wave
      ? `Wave ${report.first_wave}`
      : `Waves ${report.first_wave}\u2013${report.last_wave}`;
  return `${waves} \u00b7 ${report.national_count.toLocaleString("en-US")} signed nationally`;
}

export function moveNote(after: SigningLine): { text: string; up: boolean } {
  return after.place === 1
    ? { text: "You're up", up: true }
    : { text: `${ordinal(after.place)} in line`, up: false };
}

export function waveEyebrow(onBoard: number, classRank: number | null): string {
  return (
    `${onBoard.toLocaleString("en-US")} unsigned nationally` +
    (classRank !== null ? ` \u00b7 Class rank ${ordinal(classRank)}` : "")
  );
}
