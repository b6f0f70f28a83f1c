// Names at their bounds in the world's scripts, whose glyphs run wider or taller than Latin:
// right to left (Syriac, Thaana, N'Ko, Adlam, Persian with its non-joiner, Urdu, Hebrew led by
// digits, Arabic ending in Latin and digits or holding Latin in parentheses), Tibetan, Ethiopic,
// Georgian, Armenian, Khmer, Myanmar, Sinhala, Devanagari, Greek, Vietnamese and Mongolian,
// single words that no line can break (Latin, Arabic, Canadian Syllabics and Adlam), names of
// one or two letters and emoji. Each is led or ended by its program's index, so the names stay
// apart.
import { nameBounds } from "./league.mjs";

const kinds = [
  ["syriac", "ܝܘܢܝܒܪܣܝܛܐܕܡܕܢܚܐܥܬܝܩܬܐܕܐܘܪܗܝ"],
  ["thaana", "ދިވެހިރާއްޖޭގެ ޔުނިވަރސިޓީ ބޮޑު"],
  ["nko", "ߞߊ߲ߓߍ߲ ߓߊ߯ ߘߊ߲ߞߊ߲ ߞߊ߬ߙߊ߲ߕߊ"],
  ["persian", "دانش‌گاه علوم‌پزشکی و فن‌آوری شمال"],
  ["urdu", "جامعہ پنجاب برائے سائنس اور ٹیکنالوجی"],
  ["hebrew", "אוניברסיטת הצפון למדעים מכללת אבגדה"],
  ["arabicLatin", "جامعة الملك عبدالعزيز للعلوم KAU"],
  ["arabicParens", "جامعة الملك (King Abdulaziz) للعلوم"],
  ["tibetan", "བོད་ཀྱི་གཙུག་ལག་སློབ་གྲྭ་ཆེན་མོ་"],
  ["ethiopic", "የአዲስ አበባ ዩኒቨርሲቲ ሳይንስ ቴክኖሎጂ"],
  ["georgian", "თბილისის სახელმწიფო უნივერსიტეტი"],
  ["armenian", "Երևանի պետական համալսարան գիտություն"],
  ["khmer", "សាកលវិទ្យាល័យភូមិន្ទភ្នំពេញ"],
  ["myanmar", "ရန်ကုန်တက္ကသိုလ်နည်းပညာတက္ကသိုလ်"],
  ["sinhala", "කොළඹ විශ්වවිද්‍යාලය විද්‍යා පීඨය"],
  ["devanagari", "काशी हिन्दू विश्वविद्यालय प्रौद्योगिकी संस्थान"],
  ["greek", "Εθνικό Μετσόβιο Πολυτεχνείο Αθηνών Σχολή"],
  ["vietnamese", "Trường Đại học Bách khoa Hà Nội Việt"],
  ["oneWord", "Polytechnikumsuniversitätsforschungsgemeinschaftsverbund"],
  ["syllabics", "ᓄᓇᕗᑦᐃᓕᓐᓂᐊᕐᕕᒃᐅᐱᒍᓱᒃᑐᑦᓯᓚᑦᑐᖅᓴᕐᕕᒃ"],
  ["adlam", "𞤀𞤣𞤤𞤢𞤥𞤅𞤭𞤲𞤣𞤢𞤥𞤔𞤢𞤲𞤺𞤵𞤺𞤮𞤤𞤥𞤢𞤱𞤲𞤣𞤭"],
  ["mongolian", "ᠮᠣᠩᠭᠣᠯ ᠤᠯᠤᠰ ᠤᠨ ᠶᠡᠬᠡ ᠰᠤᠷᠭᠠᠭᠤᠯᠢ"],
  ["arabicWord", "جامعةالملكعبدالعزيزللعلوموالتقنيةالزراعية"],
  ["short", "Ꙭ"],
  ["emoji", "⚾🏟🦅🔥"],
];
export const scriptKinds = kinds.map(([kind]) => kind);
// The kinds written as one word, with no space to break at.
const oneWords = ["oneWord", "arabicWord", "syllabics", "adlam"];

// The digits a name of that kind is led by: Arabic's and its kin's own, the others' Latin.
const eastern = (n) => String(n).replace(/\d/g, (d) => "٠١٢٣٤٥٦٧٨٩"[d]);
const indexFor = (kind, n) => (["urdu", "persian"].includes(kind) ? eastern(n) : String(n));

// `text` of the kind repeated to exactly `length` characters (the bound counts code points),
// not ending in a space, a joiner or a mark; names of one or two letters and emoji stay short.
const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const trimmed = (chars) => {
  while (/[\s\u200c\u200d\p{M}]/u.test(chars.at(-1))) chars.pop();
  return chars;
};
function toBound(kind, text, n, length) {
  if (kind === "short") return letters[n % 26] + (n % 2 ? "" : letters[(n + 7) % 26]);
  if (kind === "emoji") return `${text}${n}`;
  if (oneWords.includes(kind)) return [...`${n}${text}${text}`].slice(0, length).join("");
  const tail = kind === "arabicLatin" ? ` KAU ${n}` : "";
  const lead = kind === "arabicLatin" ? "" : `${indexFor(kind, n)} `;
  const body = trimmed([...`${lead}${text} ${text} ${text}`].slice(0, length - tail.length));
  return trimmed([...(body.join("") + tail)]).join("");
}

const nameOf = (i, length) => {
  const [kind, text] = kinds[i % kinds.length];
  return toBound(kind, text, i + 1, length);
};
export const kindOf = (i) => kinds[i % kinds.length][0];

export const schoolInWorldScripts = (program, i) => nameOf(i, nameBounds.school);
export const nicknameInWorldScripts = (program, i) => nameOf(i + 3, nameBounds.nickname);
export const cityInWorldScripts = (program, i) => nameOf(i + 7, nameBounds.city);
export const conferenceInWorldScripts = (conference, i) => nameOf(i + 11, nameBounds.conference);
