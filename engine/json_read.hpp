#pragma once
// Reading JSON that the game stores or receives, with the exact complaints that saves,
// universe files and arguments report ("missing field `id`", "duplicate field `x`",
// "unknown variant `x`, expected one of `a`, `b`", "invalid type: null, expected a string",
// each followed by " at line L column C" when the value came from text).
//
// Two steps: parse_json_value turns a text into a JsonValue tree that remembers where each
// value, key and container ends in the text and keeps repeated keys; the read_json_*
// functions then read typed values and records from it. A tree made from an
// nlohmann::ordered_json (json_value_from) reads the same way but its complaints carry no
// position, as for arguments that never were text.
//
// Positions: line counts from 1; column is the number of bytes of that line read when the
// reader stopped (so the column of the last byte consumed, or 0 at a line's start).
// Every failure throws JsonReadError; nothing here returns a partial result.
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct TextPosition {
  size_t line = 0;  // 0: the value did not come from text
  size_t column = 0;
  bool known() const { return line != 0; }
};

class JsonReadError : public std::runtime_error {
 public:
  JsonReadError(std::string message, TextPosition where);
  // The complaint alone, without the position.
  const std::string& message() const noexcept { return message_; }
  TextPosition position() const noexcept { return position_; }
  // what() is the complaint followed by " at line L column C" when the position is known.

 private:
  std::string message_;
  TextPosition position_;
};

class JsonValue {
 public:
  enum class Kind { Null, Bool, Unsigned, Negative, Float, String, Array, Object };
  struct Member;

  JsonValue() = default;

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::Null; }
  bool is_object() const { return kind_ == Kind::Object; }
  bool is_array() const { return kind_ == Kind::Array; }
  bool is_string() const { return kind_ == Kind::String; }

  bool boolean() const { return boolean_; }
  uint64_t unsigned_integer() const { return unsigned_; }  // Kind::Unsigned: every integer >= 0
  int64_t negative_integer() const { return negative_; }   // Kind::Negative: integers < 0
  double real() const { return real_; }                    // Kind::Float
  const std::string& string() const { return string_; }
  const std::vector<JsonValue>& items() const { return items_; }
  // Object members in text order; a repeated key appears each time it was given.
  const std::vector<Member>& members() const { return members_; }

  // Where the value begins (bytes read before its first byte) and ends (after its last).
  TextPosition start() const { return start_; }
  TextPosition end() const { return end_; }

 private:
  friend class JsonTextParser;
  friend JsonValue json_value_from(const nlohmann::ordered_json& json);

  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  uint64_t unsigned_ = 0;
  int64_t negative_ = 0;
  double real_ = 0.0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::vector<Member> members_;
  TextPosition start_;
  TextPosition end_;
};

struct JsonValue::Member {
  std::string key;
  TextPosition key_end;  // just after the key's closing quote
  JsonValue value;
};

// Parses one JSON value surrounded by optional white space. Syntax faults throw with the
// position where reading stopped ("EOF while parsing a value at line 1 column 0").
JsonValue parse_json_value(std::string_view text);

// The same tree from a value that never was text: complaints about it have no position.
JsonValue json_value_from(const nlohmann::ordered_json& json);

// A generic value: a repeated key keeps its first place and its last value.
nlohmann::ordered_json to_ordered_json(const JsonValue& value);
nlohmann::ordered_json parse_json(std::string_view text);

// ---- Typed readers ------------------------------------------------------------------

// "string \"x\"", "integer `5`", "floating point `2.5`", "boolean `true`", "null",
// "sequence", "map": how a complaint names the value it met.
std::string json_unexpected(const JsonValue& value);

// "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string json_one_of(std::span<const std::string_view> names);

// "invalid type: {unexpected}, expected {expected}", placed after a scalar or at the start
// of a container.
[[noreturn]] void json_invalid_type(const JsonValue& value, std::string_view expected);

// Throws message at the end of value (or nowhere for values without text).
[[noreturn]] void json_fail_after(const JsonValue& value, std::string message);

const std::string& read_json_string(const JsonValue& value);  // expected "a string"
bool read_json_bool(const JsonValue& value);                  // expected "a boolean"
double read_json_f64(const JsonValue& value);                 // integers accepted; expected "f64"

// Integers of the given type: a fraction or a non-number is an invalid type, an integer
// outside the type's range an invalid value ("invalid value: integer `300`, expected u8").
template <class Int>
Int read_json_integer(const JsonValue& value);

// A unit variant: its name as a string, or an object whose one key is the name and whose
// value is null. Returns the index of the name in variants.
size_t read_json_variant(const JsonValue& value, std::span<const std::string_view> variants);

struct JsonField {
  std::string_view name;
  bool required = true;
};

struct JsonRecord {
  std::string_view name;               // the type's name: wrong shapes expect "struct {name}"
  std::span<const JsonField> fields;   // in record order (also the order of the array form)
  bool refuse_unknown_fields = false;  // otherwise unknown keys are skipped with their values
};

// Reads a record given as an object (members in any order) or as an array of its field
// values in record order. Calls read_field(field index, value) for each field given, in
// text order. Fails on a repeated field ("duplicate field `x`", before its value is read),
// an unknown field when refused ("unknown field `x`, expected one of ..."), a required
// field that never came (the first in record order, "missing field `x`"; in the array form
// "invalid length N, expected struct X with M elements"), surplus array elements and any
// other value ("invalid type: ..., expected struct X").
void read_json_record(const JsonValue& value, const JsonRecord& record,
                      const std::function<void(size_t field, const JsonValue& value)>& read_field);

// An object whose keys are data (ids, names): read_value(key, value) for each member in text
// order. A key given twice fails as a record's field does ("duplicate field `x`", before its value
// is read); anything but an object is an invalid type expecting "a map".
void read_json_map(
    const JsonValue& value,
    const std::function<void(const std::string& key, const JsonValue& value)>& read_value);

// An array of any length, each item read by read_item in order; anything else is an invalid
// type expecting "a sequence".
template <class ReadItem>
auto read_json_list(const JsonValue& value, ReadItem read_item)
    -> std::vector<decltype(read_item(value))> {
  if (!value.is_array()) json_invalid_type(value, "a sequence");
  std::vector<decltype(read_item(value))> items;
  items.reserve(value.items().size());
  for (const JsonValue& item : value.items()) items.push_back(read_item(item));
  return items;
}

// An array of exactly `count` items ("an array of length 8", "a tuple of size 2" as
// `expected`), each read by read_item(index, item) in order. Fewer items fail after the array
// ("invalid length 7, expected an array of length 8"), a surplus item where it starts
// ("trailing characters"), any other value as an invalid type.
void read_json_fixed_array(
    const JsonValue& value, size_t count, std::string_view expected,
    const std::function<void(size_t index, const JsonValue& item)>& read_item);

// ---- Implementation of read_json_integer ----------------------------------------------

namespace json_detail {
template <class Int>
constexpr std::string_view integer_name() {
  if constexpr (std::is_same_v<Int, uint8_t>)
    return "u8";
  else if constexpr (std::is_same_v<Int, uint16_t>)
    return "u16";
  else if constexpr (std::is_same_v<Int, uint32_t>)
    return "u32";
  else if constexpr (std::is_same_v<Int, uint64_t>)
    return "u64";
  else if constexpr (std::is_same_v<Int, int8_t>)
    return "i8";
  else if constexpr (std::is_same_v<Int, int16_t>)
    return "i16";
  else if constexpr (std::is_same_v<Int, int32_t>)
    return "i32";
  else if constexpr (std::is_same_v<Int, int64_t>)
    return "i64";
  else
    static_assert(sizeof(Int) == 0, "unsupported integer type");
}
[[noreturn]] void integer_out_of_range(const JsonValue& value, std::string_view type);
}  // namespace json_detail

template <class Int>
Int read_json_integer(const JsonValue& value) {
  constexpr std::string_view type = json_detail::integer_name<Int>();
  if (value.kind() == JsonValue::Kind::Unsigned) {
    if (value.unsigned_integer() > static_cast<uint64_t>(std::numeric_limits<Int>::max()))
      json_detail::integer_out_of_range(value, type);
    return static_cast<Int>(value.unsigned_integer());
  }
  if (value.kind() == JsonValue::Kind::Negative) {
    if constexpr (std::is_unsigned_v<Int>) {
      json_detail::integer_out_of_range(value, type);
    } else {
      if (value.negative_integer() < static_cast<int64_t>(std::numeric_limits<Int>::min()))
        json_detail::integer_out_of_range(value, type);
      return static_cast<Int>(value.negative_integer());
    }
  }
  json_invalid_type(value, type);
}

}  // namespace engine
