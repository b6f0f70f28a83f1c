/*
 * Takes typed values out of a JsonValue tree that is already built, or throws a JsonReadError that
 * says what was met and what was wanted. Scalar readers check the value's kind and return its
 * content, while the record, map and fixed array readers walk the members or items and hand each
 * to a caller's callback, which usually calls another reader in turn. Faults all end in fail_at,
 * with a position taken from the tree's own start, end and key_end marks. No state is kept between
 * calls. Callbacks run during the walk, so some may already have run when a later fault throws.
 */
#include "engine/json_read.hpp"

#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/caller_text.hpp"
#include "engine/join_text.hpp"
#include "engine/text.hpp"

namespace engine {

namespace {

// A caller's text as a complaint quotes it: its start only, in double quotes, with quotes,
// backslashes and invisible characters escaped.
std::string debug_quoted(std::string_view whole) {
  const std::string text = caller_text_start(whole);
  std::string out = "\"";
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto size = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < size;) {
    const int32_t start = i;
    UChar32 c;
    // U8_NEXT moves i past a whole UTF-8 sequence and sets c to a negative number when the bytes
    // are ill-formed.
    U8_NEXT(bytes, i, size, c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        // The sign test must come first: a negative c cast to char32_t would turn into a huge code
        // point. Ill-formed bytes go to the else branch and are copied as they are.
        if (c >= 0 && is_invisible_code_point(static_cast<char32_t>(c))) {
          char hex[16];
          const auto [end, ec] = std::to_chars(hex, hex + sizeof hex, c, 16);
          out.append("\\u{").append(hex, end).append("}");
        } else {
          // Copies the source bytes from start to i, so a character of several bytes stays whole.
          out.append(text, static_cast<size_t>(start), static_cast<size_t>(i - start));
        }
    }
  }
  return out + "\"";
}

// Shortest text that reads back as the same double, always with a fraction or an exponent.
std::string real_text(double x) {
  // Handled before the formatting below, which would otherwise add ".0" to "inf" or "nan", as
  // neither holds a point or an "e".
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  std::string text(buffer, end);
  // to_chars writes 1e21 as "1e+21", which becomes "1e21" here. A whole number such as 5.0 comes
  // out as "5" and gets its ".0" on the next line.
  if (const auto e = text.find("e+"); e != std::string::npos) text.erase(e + 1, 1);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

[[noreturn]] void fail_at(TextPosition where, std::string message) {
  throw JsonReadError(std::move(message), where);
}

// A key given twice, refused alike in records and maps.
[[noreturn]] void fail_repeated(const JsonValue::Member& member) {
  fail_at(member.key_end, "duplicate field `" + quoted_caller_text(member.key) + "`");
}

bool is_container(const JsonValue& value) { return value.is_array() || value.is_object(); }

}  // namespace

std::string json_unexpected(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Bool:
      return value.boolean() ? "boolean `true`" : "boolean `false`";
    case JsonValue::Kind::Unsigned:
      return "integer `" + std::to_string(value.unsigned_integer()) + "`";
    case JsonValue::Kind::Negative:
      return "integer `" + std::to_string(value.negative_integer()) + "`";
    case JsonValue::Kind::Float:
      return "floating point `" + real_text(value.real()) + "`";
    case JsonValue::Kind::String:
      return "string " + debug_quoted(value.string());
    case JsonValue::Kind::Array:
      return "sequence";
    case JsonValue::Kind::Object:
      return "map";
  }
  // Reached only if the kind is none of the enumerators, since every case above returns.
  return "value";
}

// An empty list would give "one of " with nothing after it, so the callers here test for that
// first.
std::string json_one_of(std::span<const std::string_view> names) {
  auto tick = [](std::string_view name) { return join_text("`", name, "`"); };
  if (names.size() == 1) return tick(names[0]);
  if (names.size() == 2) return tick(names[0]) + " or " + tick(names[1]);
  std::string out = "one of ";
  for (size_t i = 0; i < names.size(); ++i) out += (i > 0 ? ", " : "") + tick(names[i]);
  return out;
}

void json_fail_after(const JsonValue& value, std::string message) {
  fail_at(value.end(), std::move(message));
}

// For the text "[5]", refusing the item 5 reports column 2, after the digit; refusing the array
// itself reports column 0, before its bracket.
void json_invalid_type(const JsonValue& value, std::string_view expected) {
  // A reader stops after a scalar it refuses, but before the bracket of a container.
  fail_at(is_container(value) ? value.start() : value.end(),
          "invalid type: " + json_unexpected(value) + ", expected " + std::string(expected));
}

void json_detail::integer_out_of_range(const JsonValue& value, std::string_view type) {
  json_fail_after(value,
                  "invalid value: " + json_unexpected(value) + ", expected " + std::string(type));
}

// The reference points into the tree, so it lasts no longer than value does.
const std::string& read_json_string(const JsonValue& value) {
  if (!value.is_string()) json_invalid_type(value, "a string");
  return value.string();
}

bool read_json_bool(const JsonValue& value) {
  if (value.kind() != JsonValue::Kind::Bool) json_invalid_type(value, "a boolean");
  return value.boolean();
}

// Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
double read_json_f64(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Float:
      return value.real();
    case JsonValue::Kind::Unsigned:
      return static_cast<double>(value.unsigned_integer());
    case JsonValue::Kind::Negative:
      return static_cast<double>(value.negative_integer());
    default:
      json_invalid_type(value, "f64");
  }
}

size_t read_json_variant(const JsonValue& value, std::span<const std::string_view> variants) {
  auto lookup = [&](const std::string& name, TextPosition where) -> size_t {
    for (size_t i = 0; i < variants.size(); ++i)
      if (variants[i] == name) return i;
    fail_at(where, "unknown variant `" + quoted_caller_text(name) + "`, " +
                       (variants.empty() ? std::string("there are no variants")
                                         : "expected " + json_one_of(variants)));
  };
  if (value.is_string()) return lookup(value.string(), value.end());
  if (value.is_object()) {
    // Members are counted with repeats, so the same key given twice is refused here as a map of
    // two.
    if (value.members().size() != 1)
      fail_at(value.start(), "invalid value: map, expected map with a single key");
    const auto& member = value.members().front();
    // The name is looked up before the value is checked, so an unknown name is reported first even
    // if its value is wrong too.
    const size_t index = lookup(member.key, member.key_end);
    if (!member.value.is_null()) json_invalid_type(member.value, "unit variant");
    return index;
  }
  // Text readers give up on the first byte of anything else; values name what they wanted.
  if (value.start().known())
    fail_at({value.start().line, value.start().column + 1}, "expected value");
  json_invalid_type(value, "string or map");
}

// Optional fields that are not given get no callback, so the caller must set their defaults
// beforehand.
void read_json_record(const JsonValue& value, const JsonRecord& record,
                      const std::function<void(size_t field, const JsonValue& value)>& read_field) {
  const auto& fields = record.fields;
  if (value.is_object()) {
    std::vector<bool> seen(fields.size(), false);
    for (const auto& member : value.members()) {
      size_t index = 0;
      while (index < fields.size() && fields[index].name != member.key) ++index;
      if (index == fields.size()) {
        // Skipped keys are never marked in seen, so an unknown key may repeat without complaint.
        if (!record.refuse_unknown_fields) continue;
        std::vector<std::string_view> names;
        for (const auto& field : fields) names.push_back(field.name);
        fail_at(member.key_end, "unknown field `" + quoted_caller_text(member.key) + "`, " +
                                    (names.empty() ? std::string("there are no fields")
                                                   : "expected " + json_one_of(names)));
      }
      if (seen[index]) fail_repeated(member);
      // Marked before the callback, and tested before it too, so each field is read at most once.
      seen[index] = true;
      read_field(index, member.value);
    }
    // Runs after every member was read, so a fault in a given field is reported ahead of a missing
    // one.
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].required && !seen[i])
        json_fail_after(value, "missing field `" + std::string(fields[i].name) + "`");
    return;
  }
  if (value.is_array()) {
    const auto& items = value.items();
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i < items.size()) {
        read_field(i, items[i]);
      } else if (fields[i].required) {
        // i is the index of the first required field without an item. It equals the array's length
        // unless optional fields were passed over on the way.
        json_fail_after(value, "invalid length " + std::to_string(i) + ", expected struct " +
                                   std::string(record.name) + " with " +
                                   std::to_string(fields.size()) + " elements");
      }
    }
    if (items.size() > fields.size()) {
      // A start column counts the bytes before the value, so one more is the column once its first
      // byte is read. With two fields and "[1,2,3]", the 3 starts at column 5 and the complaint
      // says 6.
      const TextPosition extra = items[fields.size()].start();
      if (extra.known()) fail_at({extra.line, extra.column + 1}, "trailing characters");
      fail_at({}, "invalid length " + std::to_string(items.size()) +
                      ", expected fewer elements in array");
    }
    return;
  }
  json_invalid_type(value, "struct " + std::string(record.name));
}

void read_json_map(
    const JsonValue& value,
    const std::function<void(const std::string& key, const JsonValue& value)>& read_value) {
  if (!value.is_object()) json_invalid_type(value, "a map");
  // The views borrow the keys held by value, which stays in place for the whole loop.
  std::unordered_set<std::string_view> seen;
  for (const auto& member : value.members()) {
    if (!seen.insert(member.key).second) fail_repeated(member);
    read_value(member.key, member.value);
  }
}

void read_json_fixed_array(
    const JsonValue& value, size_t count, std::string_view expected,
    const std::function<void(size_t index, const JsonValue& item)>& read_item) {
  if (!value.is_array()) json_invalid_type(value, expected);
  const auto& items = value.items();
  for (size_t i = 0; i < count; ++i) {
    // Tested before items[i] is touched. Here i equals the number of items, so seven items for a
    // count of 8 report "invalid length 7" after all seven were read.
    if (i == items.size())
      json_fail_after(
          value, "invalid length " + std::to_string(i) + ", expected " + std::string(expected));
    read_item(i, items[i]);
  }
  // Surplus is looked for only after the first count items were read, so a fault in one of those
  // comes first.
  if (items.size() > count) {
    const TextPosition extra = items[count].start();
    if (extra.known()) fail_at({extra.line, extra.column + 1}, "trailing characters");
    fail_at({}, "invalid length " + std::to_string(items.size()) +
                    ", expected fewer elements in array");
  }
}

}  // namespace engine
