// A generated table of names: words of each script, set in each shape a universe may give a school
// or a title (at the length bound, led by digits or a Latin word, mixing in Latin, brackets or a
// record, one or two letters).

// Two words of each script; Persian's holds its non-joiner, Sinhala's its joiner.
export const scripts: Record<string, [string, string]> = {
  Latin: ["Northfield", "Polytechnic"],
  Cyrillic: ["Университет", "Северный"],
  Greek: ["Πανεπιστήμιο", "Αθηνών"],
  Armenian: ["Համալսարան", "Երևանի"],
  Georgian: ["უნივერსიტეტი", "თბილისის"],
  Hebrew: ["אוניברסיטת", "הצפון"],
  "Hebrew pointed": ["אוּנִיבֶרְסִיטָה", "הַצָּפוֹן"],
  Arabic: ["جامعة", "عبدالعزيز"],
  Persian: ["کتاب\u200Cخانه", "دانشگاه"],
  Urdu: ["جامعہ", "کراچی"],
  Syriac: ["ܡܕܪܫܬܐ", "ܐܘܪܗܝ"],
  Thaana: ["ޔުނިވަރސިޓީ", "މާލެ"],
  "N'Ko": ["ߞߊ߬ߙߊ߲ߠߌ", "ߓߡߊ߬ߞߐ"],
  Devanagari: ["विश्वविद्यालय", "दिल्ली"],
  Bengali: ["বিশ্ববিদ্যালয়", "ঢাকা"],
  Thai: ["มหาวิทยาลัย", "เชียงใหม่"],
  Khmer: ["សាកលវិទ្យាល័យ", "ភ្នំពេញ"],
  Myanmar: ["တက္ကသိုလ်", "ရန်ကုန်"],
  Sinhala: ["විශ්වවිද්\u200Dයාලය", "කොළඹ"],
  Tibetan: ["གཙུག་ལག་སློབ་གྲྭ", "ལྷ་ས"],
  Ethiopic: ["ዩኒቨርሲቲ", "አዲስ"],
  CJK: ["東京工業大学", "北京"],
  Hangul: ["서울대학교", "연세"],
  Emoji: ["👨‍👩‍👧‍👦", "🏳️‍🌈⚾🇯🇵"],
  Mongolian: ["ᠮᠣᠩᠭᠣᠯ", "ᠤᠯᠤᠰ"],
  // Marks stacked on one letter, and consonants stacked in one Tibetan grapheme.
  "stacked marks": [
    "Z\u0337\u031B\u0324a\u0334\u0359l\u0338\u0330g\u0335\u031Eo\u0336\u0327\u032C",
    "བསྒྲུབས",
  ],
  // Syllables written in conjoining jamo: 한글, 서울.
  "Hangul jamo": ["\u1112\u1161\u11AB\u1100\u1173\u11AF", "\u1109\u1165\u110B\u116E\u11AF"],
  // Skin tones, and a join no font draws as one glyph (a cat and a ball).
  "Emoji tones and joins": ["👍🏽👩🏿‍🚀", "🐈\u200D⚾🧑🏻‍🦰"],
  // Three flag letters: a flag, then one left alone.
  "flag letters": ["🇯🇵🇺", "🇫🇷🇩"],
};

// The longest name a universe takes, in characters.
export const BOUND = 48;

const graphemes = (text: string) =>
  Array.from(
    new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(text),
    (s) => s.segment,
  );

// Whole graphemes up to the bound.
const bounded = (text: string) => {
  let out = "";
  for (const g of graphemes(text)) {
    if ((out + g).length > BOUND) break;
    out += g;
  }
  return out.trim();
};

export const shapes: Record<string, (a: string, b: string) => string> = {
  "one word at the bound": (a) => bounded(a.repeat(BOUND)),
  "words at the bound": (a, b) => bounded(Array(BOUND).fill(`${a} ${b}`).join(" ")),
  "led by digits": (a, b) => `40 ${a} ${b}`,
  "ending in Latin and digits": (a, b) => `${a} ${b} Tech 3`,
  "holding Latin in brackets": (a, b) => `${a} (King Fahd) ${b}`,
  "led by a Latin word": (a, b) => `Tech ${a} ${b}`,
  "led by Arabic-Indic digits": (a, b) => `٤٠ ${a} ${b}`,
  "holding nested and unmatched brackets": (a, b) => `${a} ((${b}) [3] (Tech`,
  "ending in a record": (a, b) => `${a} ${b} 2-1`,
  "one letter": (a) => graphemes(a)[0],
  "two letters": (a) => graphemes(a).slice(0, 2).join(""),
};

export interface NameCase {
  script: string;
  shape: string;
  name: string;
}

export const nameCases: NameCase[] = Object.entries(scripts).flatMap(([script, [a, b]]) =>
  Object.entries(shapes).map(([shape, make]) => ({ script, shape, name: make(a, b) })),
);

// The widths the pieces are drawn at, in pixels.
export const widths = [110, 170, 280];
