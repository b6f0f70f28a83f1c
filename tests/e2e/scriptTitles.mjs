import { boundTitles } from "./league.mjs";

// The 13 titles at their bound of 100 characters in the scripts a line breaks apart from Latin:
// Hebrew and Arabic (right to left, holding the game's own Latin words), CJK and Thai (no spaces;
// a line breaks between characters or by dictionary) and one Latin word that no line can break,
// with Latin ones from the usual titles at their bound. Each is led by a lead of its own.
const titleLength = 100;
function spaced(lead, words) {
  let title = `${lead} ${words} ${words} ${words}`.slice(0, titleLength);
  while (title.endsWith(" ")) title = title.slice(0, -1) + words.at(-1);
  return title;
}
const solid = (lead, run) => (lead + run.repeat(10)).slice(0, titleLength);
const scriptTitles = {
  playoff: ["טורניר האומה", spaced, "של ליגת המכללות NCAA בבייסבול על שם אבגדה"],
  series: ["بطولة الجامعات", spaced, "الوطنية الكبرى Omaha للبيسبول في الملعب التذكاري"],
  series_short: ["รอบชิงชนะเลิศ", solid, "การแข่งขันเบสบอลมหาวิทยาลัยแห่งชาติ"],
  series_trip: ["全国大学", solid, "野球選手権大会決勝戦記念球場東方"],
  finals: ["Hochschul", solid, "meisterschaftsendrundenausscheidungsturnier"],
  pitcher_of_year: ["מגיש השנה", spaced, "הטוב ביותר בליגת Omaha של המכללות הארצית"],
  freshman_of_year: ["لاعب السنة", spaced, "الأولى الأفضل في دوري CWS الجامعي الوطني"],
  coach_of_year: ["Trainerdes", solid, "jahresauszeichnungsverleihungszeremonie"],
  all_american: ["全米選抜", solid, "大学野球最優秀選手名誉賞受賞者一覧"],
  all_conference: ["ทีมยอดเยี่ยม", solid, "ประจำสายการแข่งขันเบสบอลระดับมหาวิทยาลัย"],
  silver_slugger: ["Schlagkraft", solid, "preisträgerehrenurkundenüberreichung"],
};
export const titlesInScripts = {
  titles: {
    ...boundTitles.titles,
    ...Object.fromEntries(
      Object.entries(scriptTitles).map(([key, [lead, make, words]]) => [key, make(lead, words)]),
    ),
  },
  leads: {
    ...boundTitles.leads,
    ...Object.fromEntries(Object.entries(scriptTitles).map(([key, [lead]]) => [key, lead])),
  },
};

// The same titles with four of them a single word of Hebrew, Arabic, Syriac or Tibetan, at the
// bound and with no space to break them at.
// The bound counts code points: a letter outside the first plane (Adlam) is one.
export const oneWordTitle = (letters) =>
  [...letters.repeat(Math.ceil(titleLength / [...letters].length))].slice(0, titleLength).join("");
export const titlesWithOneWords = {
  ...titlesInScripts.titles,
  finals: oneWordTitle("אליפותהמכללותהארצית"),
  series_short: oneWordTitle("البطولةالوطنيةالكبرى"),
  all_american: oneWordTitle("ܢܨܚܢܐܕܡܕܢܚܐ"),
  coach_of_year: oneWordTitle("རྒྱལ་ཁབ་ཀྱི་འགྲན་བསྡུར་"),
};

// Five of them instead a single word of Arabic, Thaana or Adlam, right to left at the bound: the
// field and the series a line names ("Make the <title>", "<title> 1"), a trip counted ("1 <title>
// trip"), the series' short name and an honour.
export const titlesWithRightToLeftWords = {
  ...titlesInScripts.titles,
  playoff: oneWordTitle("البطولةالوطنيةالكبرى"),
  series: oneWordTitle("ދިވެހިރާއްޖޭގެޗެމްޕިއަންޝިޕް"),
  series_trip: oneWordTitle("𞤀𞤣𞤤𞤢𞤥𞤅𞤭𞤲𞤣𞤢𞤥𞤔𞤢𞤲𞤺𞤵𞤺𞤮𞤤"),
  series_short: oneWordTitle("دانشگاهعلومپزشکیوفنآوری"),
  all_american: oneWordTitle("ދިވެހިރާއްޖޭގެޔުނިވަރސިޓީ"),
};
