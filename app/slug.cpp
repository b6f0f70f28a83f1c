#include "app/slug.hpp"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/text.hpp"
#include "engine/typed_name.hpp"

namespace app {

// Works on bytes: every byte of a multi-byte UTF-8 character is outside ASCII and so counts as
// "any other character"; runs collapse to one hyphen either way, as for one scalar value.
std::optional<std::string> slugify(std::string_view text) {
  std::string slug;
  for (unsigned char c : text) {
    if (c >= 'A' && c <= 'Z') {
      slug.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      slug.push_back(static_cast<char>(c));
    } else if (!slug.empty() && slug.back() != '-') {
      slug.push_back('-');
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  if (slug.empty()) return std::nullopt;
  return slug;
}

namespace {

// The text in ASCII Latin letters as ICU spells it; characters it has no spelling for are kept.
std::string latin_spelling(std::string_view text) {
  // Built once: making the chain of every script's rules is slow. Each call works on a clone,
  // since a transliterator is not to be shared between threads.
  static const std::unique_ptr<icu::Transliterator> chain = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  if (!chain) return std::string(text);
  std::unique_ptr<icu::Transliterator> own(chain->clone());
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  own->transliterate(unicode);
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

}  // namespace

std::optional<std::string> name_identifier(std::string_view name, std::string_view stem) {
  if (!engine::has_letter_or_number(name)) return std::nullopt;
  if (auto slug = slugify(name)) return slug;
  if (auto slug = slugify(latin_spelling(name))) {
    // A spelling runs longer than its name: cut to the most a typed name's own slug holds.
    slug->resize(std::min(slug->size(), engine::kMaxTypedNameLength));
    while (slug->back() == '-') slug->pop_back();
    return slug;
  }
  return std::string(stem);
}

bool is_slug(std::string_view text) {
  if (text.size() > kMaxSlugLength) return false;
  auto slug = slugify(text);
  return slug && *slug == text;
}

}  // namespace app
