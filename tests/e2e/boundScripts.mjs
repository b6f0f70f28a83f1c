// Names at their bounds in the scripts a layout holds apart from Latin: Arabic, read right to
// left, and a single word with nowhere to break. Each is led by its program's index, so the
// names stay apart; a school in Arabic leads with its index in Arabic digits, which take no
// direction of their own.
import { atBound, nameBounds } from "./league.mjs";

const arabicSchool = "جامعة الملك عبدالعزيز للعلوم والتقنية الزراعية والهندسة";
const arabicNickname = "صقور الصحراء الذهبية الكبرى";
const oneWord = "Polytechnikumsuniversitätsforschungsgemeinschaftsverbund";

const arabicDigits = (n) => String(n).replace(/\d/g, (d) => "٠١٢٣٤٥٦٧٨٩"[d]);

// `words` led by the index, exactly `length` characters long, ending in a letter.
function arabicAtBound(words, index, length) {
  let name = `${arabicDigits(index + 1)} ${words} ${words}`.slice(0, length);
  while (name.endsWith(" ")) name = name.slice(0, -1) + "ة";
  return name;
}

export const isArabic = (text) => /\p{Script=Arabic}/u.test(text);

// A third of the schools in Arabic, a third in one word and a third in Latin.
export function schoolInScripts(program, i) {
  if (i % 3 === 0) return arabicAtBound(arabicSchool, i, nameBounds.school);
  if (i % 3 === 1) return `${i + 1}${oneWord}`.slice(0, nameBounds.school);
  return atBound(program.school, nameBounds.school);
}

// Every other nickname in Arabic, the others in Latin.
export const nicknameInScripts = (program, i) =>
  i % 2 === 0
    ? arabicAtBound(arabicNickname, i, nameBounds.nickname)
    : atBound(program.nickname, nameBounds.nickname);
