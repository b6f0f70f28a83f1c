/*
 * Exercises JSON reading in two layers: parse_json_value turns text into a JsonValue tree, and the
 * readers for records, variants, fixed arrays and lists turn a tree into typed values. Faults of
 * both layers arrive as JsonReadError, which read_error flattens to text so that tables can
 * compare the exact wording. A tree read from text carries positions that end up in the complaint,
 * while one made by json_value_from has none and is sometimes worded differently. The record tests
 * therefore keep a table for each source.
 */
#include "engine/json_read.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "engine/json_parse_bounded.hpp"

namespace engine {
namespace {

// Returns what(), with the position if there is one, or "no error" when the call finishes, so one
// table can mix inputs that read with inputs that fail. Exceptions of another type are not caught
// here and fail the test by escaping.
std::string read_error(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonReadError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonParse, SyntaxFaultsSayWhereReadingStopped) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"   \n  ", "EOF while parsing a value at line 2 column 2"},
      {"nul", "EOF while parsing a value at line 1 column 3"},
      {"nulx", "expected ident at line 1 column 4"},
      {"not json", "expected ident at line 1 column 2"},
      {"{\n  \"a\": tru\n}", "expected ident at line 3 column 0"},
      {"?", "expected value at line 1 column 1"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"[1", "EOF while parsing a list at line 1 column 2"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
      {"[1]x", "trailing characters at line 1 column 4"},
      {"\"abc", "EOF while parsing a string at line 1 column 4"},
      {"\"a\nb\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
      {"\"\\x\"", "invalid escape at line 1 column 3"},
      {"\"\\ud800\"", "lone leading surrogate in hex escape at line 1 column 7"},
      {"\"\\ud800x\"", "lone leading surrogate in hex escape at line 1 column 7"},
      {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
      {"\"\\udc00\"", "lone trailing surrogate in hex escape at line 1 column 7"},
      {"\"\\ud800\\udc00\\udfff\"", "lone trailing surrogate in hex escape at line 1 column 19"},
      {"\"\xff\"", "invalid unicode code point at line 1 column 2"},
      {"01", "invalid number at line 1 column 2"},
      {"-", "invalid number at line 1 column 1"},
      {"1.x", "invalid number at line 1 column 3"},
      {"1e400", "number out of range at line 1 column 5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read_error([&] { parse_json_value(c.text); }), c.error) << c.text;

  // Each open bracket is one level deeper, and the 128th is refused, long before the text runs
  // out.
  const std::string deep(200, '[');
  EXPECT_EQ(read_error([&] { parse_json_value(deep); }),
            "recursion limit exceeded at line 1 column 128");
  // 127 levels is the deepest nesting that reads. The dump adds no spaces, so 127 opening and 127
  // closing brackets make 254 characters.
  const std::string nested = std::string(127, '[') + std::string(127, ']');
  EXPECT_EQ(parse_json(nested).dump().size(), 254u);
}

TEST(JsonParse, CountsEveryValueAgainstTheLimit) {
  struct Case {
    const char* text;
    size_t max_values;
    const char* error;  // nullptr: reads
  };
  // Containers count as values and keys do not: [1,2] makes three, the array and its two items.
  // The complaint points at the first byte of the value that goes over, so with a limit of 3 the
  // last item of [1,2,3] is refused at column 6.
  const Case cases[] = {
      {"[1,2]", 3, nullptr},
      {"[1,2,3]", 3, "more than 3 values at line 1 column 6"},
      {R"({"a":{"b":[]}})", 3, nullptr},
      {R"({"a":{"b":[null]}})", 3, "more than 3 values at line 1 column 12"},
      {"\n [ \"x\" ,\n  {}]", 2, "more than 2 values at line 3 column 3"},
      {"7", 1, nullptr},
      {"7", 0, "more than 0 values at line 1 column 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read_error([&] { parse_json_value(c.text, c.max_values); }),
              c.error ? c.error : "no error")
        << c.text;
}

TEST(JsonParse, ReadsValuesAsTheirKinds) {
  // The numbers sit on the edges of their kinds: the largest uint64_t, the smallest int64_t, and
  // one past the largest uint64_t, which falls back to a real.
  const JsonValue value = parse_json_value(
      R"( {"u": 18446744073709551615, "n": -9223372036854775808, "big": 18446744073709551616,
          "z": -0, "f": 2.5e-1, "tiny": 1e-400, "s": "a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00", "t": true,
          "x": null, "a": [], "o": {}} )");
  ASSERT_TRUE(value.is_object());
  const auto& m = value.members();
  ASSERT_EQ(m.size(), 11u);
  EXPECT_EQ(m[0].value.kind(), JsonValue::Kind::Unsigned);
  EXPECT_EQ(m[0].value.unsigned_integer(), UINT64_MAX);
  EXPECT_EQ(m[1].value.kind(), JsonValue::Kind::Negative);
  EXPECT_EQ(m[1].value.negative_integer(), INT64_MIN);
  EXPECT_EQ(m[2].value.kind(), JsonValue::Kind::Float);
  // This is 2 to the power 64, which a double holds exactly, so comparing with == is sound.
  EXPECT_EQ(m[2].value.real(), 18446744073709551616.0);
  // An integer has no negative zero, so reading it as a real keeps the sign.
  EXPECT_EQ(m[3].value.kind(), JsonValue::Kind::Float) << "-0 is a real";
  EXPECT_EQ(m[4].value.real(), 0.25);
  // A number too small for a double becomes zero, unlike 1e400, which is refused as out of range.
  EXPECT_EQ(m[5].value.real(), 0.0);
  EXPECT_EQ(m[6].value.string(), "a\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_TRUE(m[7].value.boolean());
  EXPECT_TRUE(m[8].value.is_null());
  EXPECT_TRUE(m[9].value.is_array() && m[9].value.items().empty());
  EXPECT_TRUE(m[10].value.is_object() && m[10].value.members().empty());
}

TEST(JsonParse, RepeatedKeysKeepFirstPlaceAndLastValueAsGenericJson) {
  const auto json = parse_json(R"({"b": 1, "a": 2, "b": 3})");
  EXPECT_EQ(json.dump(), R"({"b":3,"a":2})");
  // The tree keeps all three members; repeats are merged only on the way to generic JSON. That
  // lets the record reader still complain about a duplicate field.
  EXPECT_EQ(parse_json_value(R"({"b": 1, "a": 2, "b": 3})").members().size(), 3u);

  const nlohmann::ordered_json original = {{"x", {1, -2, 2.5, "s", nullptr, true}},
                                           {"y", nlohmann::ordered_json::object()}};
  // The round trip covers positive and negative integers, a real, a string, null, a boolean and an
  // empty object, and equality would fail if one changed its value.
  EXPECT_EQ(to_ordered_json(json_value_from(original)), original);
}

TEST(JsonParse, ALargeObjectConvertsInTextOrder) {
  // 100,000 members: a scan of the members per key would take minutes here.
  std::string text = "{";
  for (int i = 0; i < 100'000; ++i)
    text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  // Repeats a key whose first place lies far back, so the converter has to find it among 100,000
  // members.
  text += ",\"k5\":-1}";
  const auto json = parse_json(text);
  const auto& members = json.get_ref<const nlohmann::ordered_json::object_t&>();
  // The repeat adds no member: 100,001 entries in the text leave 100,000 here.
  ASSERT_EQ(members.size(), 100'000u);
  EXPECT_EQ(members.front().first, "k0");
  EXPECT_EQ(members.back().first, "k99999");
  // ordered_map's operator[] takes a key; its members stand in a vector.
  EXPECT_EQ(std::next(members.begin(), 5)->first, "k5");
  EXPECT_EQ(std::next(members.begin(), 5)->second, -1) << "the repeat's value, in the first place";
  // Members after the repeated key still stand at their own index, so nothing was moved or
  // removed.
  EXPECT_EQ(std::next(members.begin(), 99'998)->second, 99'998);
}

// A record shaped like the stored records: two required fields, one optional.
struct Probe {
  uint32_t id = 0;
  std::string name;
  // Holds an index into kSides, so "away" is stored as 1; it stays empty when the field is absent.
  std::optional<size_t> side;
};

// The order here is a rule: it sets the index read_json_variant returns and the order in which a
// complaint lists the names.
constexpr std::array<std::string_view, 3> kSides = {"home", "away", "neutral"};
// A field's place here is both its place in the array form and the number passed to the callback,
// so a change of order must be matched in the switch of read_probe. The false marks side as
// optional; id and name are required.
constexpr std::array<JsonField, 3> kProbeFields = {{{"id"}, {"name"}, {"side", false}}};

// read_json_record matches names or array places to fields and reports missing, repeated and
// unknown ones; the callback only converts the value of the field it is told. refuse_unknown
// decides whether an unlisted key is a complaint or is skipped.
Probe read_probe(const JsonValue& value, bool refuse_unknown) {
  Probe probe;
  read_json_record(value, {"Probe", kProbeFields, refuse_unknown},
                   [&](size_t field, const JsonValue& v) {
                     switch (field) {
                       case 0:
                         probe.id = read_json_integer<uint32_t>(v);
                         break;
                       case 1:
                         probe.name = read_json_string(v);
                         break;
                       case 2:
                         probe.side = read_json_variant(v, kSides);
                         break;
                     }
                   });
  return probe;
}

TEST(JsonRecord, ReadsObjectsInAnyOrderAndArraysInFieldOrder) {
  // The members come in reverse order, with an unknown one between them whose nested value has to
  // be skipped whole.
  Probe probe = read_probe(
      parse_json_value(R"({"side": "away", "zzz": [1, {"a": 2}], "name": "Al", "id": 7})"), false);
  EXPECT_EQ(probe.id, 7u);
  EXPECT_EQ(probe.name, "Al");
  EXPECT_EQ(probe.side, 1u);

  // Two elements are enough because the field left out at the end is optional.
  probe = read_probe(parse_json_value(R"([8, "Bo"])"), false);
  EXPECT_EQ(probe.id, 8u);
  EXPECT_EQ(probe.name, "Bo");
  EXPECT_FALSE(probe.side.has_value());

  probe =
      read_probe(parse_json_value(R"({"id": 1, "name": "", "side": {"neutral": null}})"), false);
  EXPECT_EQ(probe.side, 2u);
}

TEST(JsonRecord, ComplaintsFromTextCarryTheirPosition) {
  struct Case {
    const char* text;
    bool refuse_unknown;
    const char* error;
  };
  // A complaint about a scalar points at its last byte: null in {"id": null} ends at column 11.
  // One about an array or object points just before its opening bracket, column 18 for ["a"]. A
  // missing field is reported at the closing brace, and a repeated or unknown one at the end of
  // its key. 4294967296 is one more than a u32 holds, so its value is at fault, while 3.0 is
  // refused for its type even though it is whole.
  const Case cases[] = {
      {R"({})", false, "missing field `id` at line 1 column 2"},
      {R"({"id": 1})", false, "missing field `name` at line 1 column 9"},
      {R"({"id":1,"id":2})", false, "duplicate field `id` at line 1 column 12"},
      {R"({"id":1,"x":2})", true,
       "unknown field `x`, expected one of `id`, `name`, `side` at line 1 column 11"},
      {R"({"id": null})", false, "invalid type: null, expected u32 at line 1 column 11"},
      {R"({"id": 2.5})", false,
       "invalid type: floating point `2.5`, expected u32 at line 1 column 10"},
      {R"({"id": 3.0})", false,
       "invalid type: floating point `3.0`, expected u32 at line 1 column 10"},
      {R"({"id": -8})", false, "invalid value: integer `-8`, expected u32 at line 1 column 9"},
      {R"({"id": 4294967296})", false,
       "invalid value: integer `4294967296`, expected u32 at line 1 column 17"},
      {R"({"id": 1, "name": ["a"]})", false,
       "invalid type: sequence, expected a string at line 1 column 18"},
      {R"({"id": 1, "name": "n\"\n", "side": "Home"})", false,
       "unknown variant `Home`, expected one of `home`, `away`, `neutral` at line 1 column 41"},
      {R"({"id": 1, "name": "n", "side": {"home": 1}})", false,
       "invalid type: integer `1`, expected unit variant at line 1 column 41"},
      {R"({"id": 1, "name": "n", "side": {}})", false,
       "invalid value: map, expected map with a single key at line 1 column 31"},
      {R"({"id": 1, "name": "n", "side": 5})", false, "expected value at line 1 column 32"},
      {R"("probe")", false,
       "invalid type: string \"probe\", expected struct Probe at line 1 column 7"},
      {R"([1])", false,
       "invalid length 1, expected struct Probe with 3 elements at line 1 column 3"},
      {R"([1, "a", "home", 4])", false, "trailing characters at line 1 column 18"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read_error([&] { read_probe(parse_json_value(c.text), c.refuse_unknown); }), c.error)
        << c.text;
}

TEST(JsonRecord, ComplaintsAboutValuesHaveNoPosition) {
  struct Case {
    nlohmann::ordered_json json;
    const char* error;
  };
  // Two faults are worded differently from the same fault in text: a number in place of a variant
  // is "expected value" there, and a fourth element is "trailing characters" there. Here the whole
  // array is at hand, so its full length of 4 can be named.
  const Case cases[] = {
      {nlohmann::ordered_json::object(), "missing field `id`"},
      {{{"id", true}}, "invalid type: boolean `true`, expected u32"},
      {{{"id", 1}, {"name", "n"}, {"side", 3}},
       "invalid type: integer `3`, expected string or map"},
      {{1, "a", "home", 4}, "invalid length 4, expected fewer elements in array"},
  };
  for (const auto& c : cases) {
    try {
      read_probe(json_value_from(c.json), false);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.json.dump();
    } catch (const JsonReadError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
      // With no known position, what() is the bare message, which is why the comparison above has
      // no "at line" part.
      EXPECT_FALSE(error.position().known());
    }
  }
}

TEST(JsonRecord, NamesUnexpectedValuesAsReadersQuoteThem) {
  EXPECT_EQ(json_unexpected(parse_json_value(R"("tab\there \"q\" \u001b")")),
            R"(string "tab\there \"q\" \u{1b}")");
  EXPECT_EQ(json_unexpected(parse_json_value("1e20")), "floating point `1e20`");
  EXPECT_EQ(json_unexpected(parse_json_value("false")), "boolean `false`");
  EXPECT_EQ(json_unexpected(parse_json_value("{}")), "map");

  const std::array<std::string_view, 2> two = {"a", "b"};
  // One name stands alone and two are joined by "or"; with three, as in the record complaints, the
  // list begins with "one of".
  EXPECT_EQ(json_one_of(std::span(two).first(1)), "`a`");
  EXPECT_EQ(json_one_of(two), "`a` or `b`");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The vector gets its three places before reading because the callback stores by index; an item
// beyond the third is refused and not passed on to it.
std::vector<double> read_three(const JsonValue& value) {
  std::vector<double> out(3);
  read_json_fixed_array(value, 3, "an array of length 3",
                        [&](size_t i, const JsonValue& item) { out[i] = read_json_f64(item); });
  return out;
}

TEST(JsonFixedArray, ReadsExactlyItsLength) {
  EXPECT_EQ(read_three(parse_json_value("[1, 2.5, -3]")), (std::vector<double>{1.0, 2.5, -3.0}));
  struct Case {
    const char* text;
    const char* error;
  };
  // Too few items are reported at the closing bracket with the length found, too many at the first
  // surplus item: in the five-item array the 4 stands at column 11.
  const Case cases[] = {
      {"[1, 2]", "invalid length 2, expected an array of length 3 at line 1 column 6"},
      {"[]", "invalid length 0, expected an array of length 3 at line 1 column 2"},
      {"[1, 2, 3, 4, 5]", "trailing characters at line 1 column 11"},
      {"[1, 2, \"x\"]", "invalid type: string \"x\", expected f64 at line 1 column 10"},
      {"{\"a\": 1}", "invalid type: map, expected an array of length 3 at line 1 column 0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read_error([&] { read_three(parse_json_value(c.text)); }), c.error) << c.text;
  EXPECT_EQ(read_error([&] {
              read_three(json_value_from({1, 2, 3, 4}));
            }),
            "invalid length 4, expected fewer elements in array");
}

TEST(JsonList, ReadsEveryItemInOrder) {
  // The item reader is passed as a function, so read_json_list itself knows nothing about the
  // element type.
  auto read = [](std::string_view text) {
    return read_json_list(parse_json_value(text), read_json_integer<int32_t>);
  };
  EXPECT_EQ(read("[3, -1, 2]"), (std::vector<int32_t>{3, -1, 2}));
  EXPECT_TRUE(read("[]").empty());
  EXPECT_EQ(read_error([&] { read("{}"); }),
            "invalid type: map, expected a sequence at line 1 column 0");
}

}  // namespace
}  // namespace engine
