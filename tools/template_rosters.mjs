// Writes data/template_rosters.bin (run by hand: `node template_rosters.mjs`): 1,860
// complete 34-man rosters that new worlds start from. The output is a pure function of
// SEED, so running the tool again gives the same bytes.
//
// Format, little-endian: "ZQR1", u32 roster count, then per roster a u8 key (12..94, the
// prestige scale) and 34 player records stored from class year 3 down to 0. A player
// record is u8 class year, u8 position (0..10), u8 potential grade (0 = A+ .. 11 = D-) and
// the ratings in tenths as u16: 8 for hitters (positions 0..8), 5 for pitchers.
//
// A roster's strength rises with its key: every player's talent is centred on
// talentForKey(key), older players a little stronger.
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const Alea = require("alea");

const SEED = "corvane template rosters v1";
const ROSTERS = 1860;
const MIN_KEY = 12;
const MAX_KEY = 94;
const random = new Alea(SEED);

const SP = 9;
const RP = 10;
const isPitcher = (pos) => pos >= SP;
// The commonest mix, per position index.
const BASE_MIX = [3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 9];
// Plausible one-player changes to the base mix, as [from, to] position indexes.
const MIX_CHANGES = [
  [10, 9],
  [9, 10],
  [8, 1],
  [10, 0],
  [5, 6],
  [8, 7],
  [10, 3],
  [0, 10],
  [4, 2],
  [7, 5],
];
// Class years from 3 down to 0 and how many players each has.
const CLASS_SIZES = [
  [3, 8],
  [2, 8],
  [1, 9],
  [0, 9],
];

// Offsets in whole points from the player's talent: contact, power, eye, speed, glove, arm.
const HITTER_PROFILE = [
  [-4, -4, -3, -9, 6, 4],
  [1, 4, 4, -7, -10, -6],
  [3, -4, -3, 2, 3, -4],
  [3, -3, -4, 5, 5, 3],
  [1, 1, 0, -1, 1, 2],
  [0, 1, 1, 3, -3, -2],
  [-1, -1, -2, 7, 4, 2],
  [0, 3, 2, 3, -2, 5],
  [-3, 4, 4, -7, 0, -6],
];
// Index of the glove rating each hitting position plays with (c_glove 4, if_glove 5, of_glove 6).
const GLOVE_OF = [4, 5, 5, 5, 5, 6, 6, 6, -1];

const normal = () => {
  let sum = 0;
  for (let i = 0; i < 12; i++) sum += random();
  return sum - 6;
};
const clamp = (x, lo, hi) => Math.min(hi, Math.max(lo, x));
const tenths = (points) => Math.round(clamp(points, 20, 80) * 10);
const talentForKey = (key) => 28 + 0.4 * key;

function positionMix() {
  const mix = [...BASE_MIX];
  const changes = Math.floor(random() * 3);
  for (let i = 0; i < changes; i++) {
    const [from, to] = MIX_CHANGES[Math.floor(random() * MIX_CHANGES.length)];
    if (mix[from] > 1) {
      mix[from]--;
      mix[to]++;
    }
  }
  return mix.flatMap((count, pos) => Array(count).fill(pos));
}

function shuffle(items) {
  for (let i = items.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [items[i], items[j]] = [items[j], items[i]];
  }
  return items;
}

function ratings(pos, talent) {
  if (isPitcher(pos)) return Array.from({ length: 5 }, () => tenths(talent + 6 * normal()));
  const [contact, power, eye, speed, glove, arm] = HITTER_PROFILE[pos];
  const out = [contact, power, eye, speed].map((offset) => tenths(talent + offset + 6 * normal()));
  for (const g of [4, 5, 6]) {
    if (g === GLOVE_OF[pos]) out.push(tenths(talent + glove + 6 * normal()));
    else if (g === 4) out.push(tenths(22 + 3 * normal()));
    else out.push(tenths(talent - 12 + 5 * normal()));
  }
  out.push(tenths(talent + arm + 6 * normal()));
  return out;
}

function potential(talent) {
  return clamp(Math.round(11 - (talent - 25) / 4.5 + 1.5 * normal()), 0, 11);
}

function roster(key) {
  const base = talentForKey(key) + 1.5 * normal();
  const positions = shuffle(positionMix());
  const players = [];
  let next = 0;
  for (const [year, size] of CLASS_SIZES) {
    const group = positions.slice(next, next + size).sort((a, b) => a - b);
    next += size;
    for (const pos of group) {
      const talent = base + 2.5 * year + 5 * normal();
      players.push({ year, pos, potential: potential(talent), ratings: ratings(pos, talent) });
    }
  }
  return { key, players };
}

function encode(rosters) {
  const bytes = [];
  const u8 = (v) => bytes.push(v & 0xff);
  const u16 = (v) => bytes.push(v & 0xff, (v >> 8) & 0xff);
  const u32 = (v) => {
    u16(v & 0xffff);
    u16(v >>> 16);
  };
  for (const c of "ZQR1") u8(c.charCodeAt(0));
  u32(rosters.length);
  for (const r of rosters) {
    u8(r.key);
    for (const p of r.players) {
      u8(p.year);
      u8(p.pos);
      u8(p.potential);
      p.ratings.forEach(u16);
    }
  }
  return Buffer.from(bytes);
}

// Keys spread evenly over 12..94, then the storage order is shuffled.
const keys = Array.from(
  { length: ROSTERS },
  (_, i) => MIN_KEY + Math.floor((i * (MAX_KEY - MIN_KEY + 1)) / ROSTERS),
);
const rosters = shuffle(keys.map(roster));
const table = encode(rosters);
writeFileSync(new URL("../data/template_rosters.bin", import.meta.url), table);

const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
for (const key of [MIN_KEY, 53, MAX_KEY]) {
  const all = rosters
    .filter((r) => r.key === key)
    .flatMap((r) => r.players.flatMap((p) => p.ratings));
  console.log(`key ${key}: mean rating ${(mean(all) / 10).toFixed(1)}`);
}
console.log(`template_rosters.bin: ${rosters.length} rosters, ${table.length} bytes`);
