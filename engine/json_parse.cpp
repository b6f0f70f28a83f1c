// The text half of json_read.hpp: a strict JSON parser that records positions and keeps
// repeated keys, and the conversions to and from nlohmann::ordered_json. nlohmann's own
// parser gives neither per-value positions nor repeated keys, which the record readers need
// to word their complaints.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/json_parse_bounded.hpp"
#include "engine/json_read.hpp"

namespace engine {

namespace {

// The parser recurses once for each nested container, so this limit also bounds its stack use. The
// outermost container has depth 1, which lets 127 nested brackets through.
constexpr size_t kMaxDepth = 128;

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, as parse_escaped_code_point returns.
// For 0xE9 the two-byte branch writes 0xC0 | 3 = 0xC3 and then 0x80 | 0x29 = 0xA9.
void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0.
size_t utf8_length(std::string_view text, size_t i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  size_t len;
  uint32_t min;
  uint32_t cp;
  if (b0 < 0x80) return 1;
  if ((b0 & 0xE0) == 0xC0)
    len = 2, min = 0x80, cp = b0 & 0x1F;
  else if ((b0 & 0xF0) == 0xE0)
    len = 3, min = 0x800, cp = b0 & 0x0F;
  else if ((b0 & 0xF8) == 0xF0)
    len = 4, min = 0x10000, cp = b0 & 0x07;
  else
    return 0;
  // A sequence cut off by the end of the text is malformed; this check also keeps the loop below
  // inside the view.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, values past the Unicode range and surrogates. The bytes C0 80 decode
  // to 0, which is below the two-byte minimum 0x80, so they are refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The power of ten of a non-zero decimal literal's leading digit, to tell a literal too large
// for a double from one too small (from_chars reports both alike).
int64_t decimal_order(std::string_view literal) {
  int64_t digits_before_point = 0;
  int64_t first_nonzero = -1;  // index among all mantissa digits
  int64_t index = 0;
  bool after_point = false;
  size_t i = 0;
  for (; i < literal.size() && literal[i] != 'e' && literal[i] != 'E'; ++i) {
    const char c = literal[i];
    if (c == '.') {
      after_point = true;
    } else if (is_digit(c)) {
      if (c != '0' && first_nonzero < 0) first_nonzero = index;
      if (!after_point) ++digits_before_point;
      ++index;
    }
  }
  int64_t exponent = 0;
  bool exponent_negative = false;
  if (i < literal.size()) {
    ++i;
    if (i < literal.size() && (literal[i] == '+' || literal[i] == '-'))
      exponent_negative = literal[i++] == '-';
    // The cap keeps an exponent of any length from overflowing, and it is still far outside the
    // range of a double.
    for (; i < literal.size(); ++i)
      exponent = std::min<int64_t>(exponent * 10 + (literal[i] - '0'), 1'000'000'000);
  }
  if (exponent_negative) exponent = -exponent;
  // For "0.001e5" there is one digit before the point and the first non-zero digit has index 3, so
  // the result is 5 + 1 - 1 - 3 = 2, which fits the value 100.
  return exponent + digits_before_point - 1 - first_nonzero;
}

}  // namespace

// A single-pass recursive-descent parser over a borrowed text, which must outlive it. `i_` is the
// next byte to read, and each parse method leaves it just behind what it consumed. The first fault
// throws, and the state is never reset, so an object parses one document only.
class JsonTextParser {
 public:
  JsonTextParser(std::string_view text, size_t max_values, size_t kept_depth)
      : text_(text), max_values_(max_values), kept_depth_(kept_depth) {}

  JsonValue parse_document() {
    JsonValue value = parse_value(0);
    skip_space();
    if (i_ < text_.size()) fail_peek("trailing characters");
    return value;
  }

 private:
  // Position after the first i bytes of the text. line_ and line_start_ account for the
  // newlines before counted_; only the bytes since then are scanned.
  TextPosition at(size_t i) const {
    size_t line = line_;
    size_t start = line_start_;
    for (size_t k = counted_; k < i && k < text_.size(); ++k) {
      if (text_[k] == '\n') {
        ++line;
        start = k + 1;
      }
    }
    return {line, i - start};
  }
  TextPosition here() const { return at(i_); }

  [[noreturn]] void fail_here(const char* message) const { throw JsonReadError(message, here()); }
  // The fault is the byte about to be read.
  [[noreturn]] void fail_peek(const char* message) const {
    // Counting the unread byte makes the column its one-based place: in "[1 2]" the fault is at
    // index 3 and is reported as column 4. At the end of the text there is no such byte, so the
    // position stays at the end.
    throw JsonReadError(message, at(std::min(text_.size(), i_ + 1)));
  }

  bool at_end() const { return i_ >= text_.size(); }
  char peek() const { return text_[i_]; }

  void skip_space() {
    while (i_ < text_.size() && is_space(text_[i_])) {
      if (text_[i_] == '\n') {
        ++line_;
        line_start_ = i_ + 1;
      }
      ++i_;
    }
    // Everything before `i_` now has its newlines in line_ and line_start_. Without this step at()
    // would count them a second time.
    counted_ = i_;
  }

  JsonValue parse_value(size_t depth) {
    skip_space();
    if (at_end()) fail_peek("EOF while parsing a value");
    // Containers count as values too, but keys do not. With a limit of 3, "[1,2,3]" fails at its
    // last element, because the array itself was the first value.
    if (++values_ > max_values_) {
      std::vector<std::optional<std::string>> path;
      // The keys are copied because open_ points into the stack frames of parse_object, which are
      // gone once the exception unwinds them.
      for (const std::string* key : open_) path.push_back(key ? std::optional(*key) : std::nullopt);
      throw JsonValueLimitError("more than " + std::to_string(max_values_) + " values",
                                at(std::min(text_.size(), i_ + 1)), std::move(path));
    }
    JsonValue value;
    // Taken after the blanks are skipped, so the start lies directly before the value's first
    // byte.
    value.start_ = here();
    switch (peek()) {
      case 'n':
        // Sets no kind: a new JsonValue already stands for null. In the same way `false` below
        // sets the kind and leaves the flag at its initial value.
        parse_ident("null");
        break;
      case 't':
        parse_ident("true");
        value.kind_ = JsonValue::Kind::Bool;
        value.boolean_ = true;
        break;
      case 'f':
        parse_ident("false");
        value.kind_ = JsonValue::Kind::Bool;
        break;
      case '"':
        value.kind_ = JsonValue::Kind::String;
        value.string_ = parse_string();
        break;
      case '[':
        parse_array(value, depth + 1);
        break;
      case '{':
        parse_object(value, depth + 1);
        break;
      default:
        if (peek() == '-' || is_digit(peek())) {
          parse_number(value);
          break;
        }
        fail_peek("expected value");
    }
    value.end_ = here();
    return value;
  }

  void parse_ident(std::string_view word) {
    // The switch in parse_value has already matched the first letter. Later letters are consumed
    // before they are compared, so the reported position includes the wrong byte.
    ++i_;
    for (size_t k = 1; k < word.size(); ++k) {
      if (at_end()) fail_here("EOF while parsing a value");
      if (text_[i_++] != word[k]) fail_here("expected ident");
    }
  }

  // Steps over an opening bracket; the 128th open container is refused before its bracket.
  void enter(size_t depth) {
    if (depth >= kMaxDepth) fail_peek("recursion limit exceeded");
    ++i_;
  }

  void parse_array(JsonValue& value, size_t depth) {
    value.kind_ = JsonValue::Kind::Array;
    enter(depth);
    skip_space();
    if (!at_end() && peek() == ']') {
      ++i_;
      return;
    }
    // A null entry keeps the array's place in the path. The empty array returned above without
    // pushing, so pushes and pops stay paired.
    open_.push_back(nullptr);
    for (;;) {
      JsonValue item = parse_value(depth);
      // Items below the kept depth are still parsed, checked and counted, then dropped. With a
      // kept depth of 1, "[[1],2]" gives an outer array of two items whose first is an empty
      // array.
      if (depth <= kept_depth_) value.items_.push_back(std::move(item));
      skip_space();
      if (at_end()) fail_peek("EOF while parsing a list");
      if (peek() == ']') {
        ++i_;
        open_.pop_back();
        return;
      }
      if (peek() != ',') fail_peek("expected `,` or `]`");
      ++i_;
      skip_space();
      // Checked here because parse_value would report the bracket as "expected value".
      if (!at_end() && peek() == ']') fail_peek("trailing comma");
    }
  }

  void parse_object(JsonValue& value, size_t depth) {
    value.kind_ = JsonValue::Kind::Object;
    enter(depth);
    skip_space();
    if (!at_end() && peek() == '}') {
      ++i_;
      return;
    }
    for (;;) {
      skip_space();
      if (at_end()) fail_peek("EOF while parsing an object");
      // A closing brace can only turn up here after a comma, since the empty object has already
      // returned.
      if (peek() != '"') fail_peek(peek() == '}' ? "trailing comma" : "key must be a string");
      JsonValue::Member member;
      member.key = parse_string();
      member.key_end = here();
      skip_space();
      if (at_end()) fail_peek("EOF while parsing an object");
      if (peek() != ':') fail_peek("expected `:`");
      ++i_;
      // The pointer refers to the local `member`, so it must be popped before the member is moved
      // into the list.
      open_.push_back(&member.key);
      member.value = parse_value(depth);
      open_.pop_back();
      // A repeated key is appended like any other; readers see every occurrence in text order.
      if (depth <= kept_depth_) value.members_.push_back(std::move(member));
      skip_space();
      if (at_end()) fail_peek("EOF while parsing an object");
      if (peek() == '}') {
        ++i_;
        return;
      }
      if (peek() != ',') fail_peek("expected `,` or `}`");
      ++i_;
    }
  }

  uint32_t parse_hex4() {
    uint32_t n = 0;
    for (int k = 0; k < 4; ++k) {
      if (at_end()) fail_here("EOF while parsing a string");
      // The digit is consumed before it is judged, so the fault's position includes it.
      const int h = hex_value(text_[i_++]);
      if (h < 0) fail_here("invalid escape");
      n = (n << 4) | static_cast<uint32_t>(h);
    }
    return n;
  }

  std::string parse_string() {
    ++i_;  // the opening quote
    std::string out;
    for (;;) {
      if (at_end()) fail_here("EOF while parsing a string");
      const char c = text_[i_];
      if (c == '"') {
        ++i_;
        return out;
      }
      if (c == '\\') {
        ++i_;
        if (at_end()) fail_here("EOF while parsing a string");
        const char e = text_[i_++];
        switch (e) {
          case '"':
            out += '"';
            break;
          case '\\':
            out += '\\';
            break;
          case '/':
            out += '/';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'u':
            append_utf8(out, parse_escaped_code_point());
            break;
          default:
            fail_here("invalid escape");
        }
        continue;
      }
      // The cast matters where char is signed: a UTF-8 lead byte such as 0xC3 would be negative
      // there and pass for a control character.
      if (static_cast<unsigned char>(c) < 0x20) {
        ++i_;
        fail_here("control character (\\u0000-\\u001F) found while parsing a string");
      }
      // Raw text is checked and copied one whole sequence at a time, so the result holds
      // well-formed UTF-8 only.
      const size_t len = utf8_length(text_, i_);
      if (len == 0) {
        ++i_;
        fail_here("invalid unicode code point");
      }
      out.append(text_.substr(i_, len));
      i_ += len;
    }
  }

  uint32_t parse_escaped_code_point() {
    const uint32_t n = parse_hex4();
    if (n < 0xD800 || n > 0xDFFF) return n;
    if (n >= 0xDC00) fail_here("lone trailing surrogate in hex escape");
    if (at_end()) fail_here("EOF while parsing a string");
    if (text_[i_] != '\\' || i_ + 1 >= text_.size() || text_[i_ + 1] != 'u') {
      fail_here("lone leading surrogate in hex escape");
    }
    i_ += 2;
    const uint32_t low = parse_hex4();
    if (low < 0xDC00 || low > 0xDFFF) fail_here("lone leading surrogate in hex escape");
    return 0x10000 + ((n - 0xD800) << 10) + (low - 0xDC00);
  }

  void parse_number(JsonValue& value) {
    const size_t begin = i_;
    const bool negative = peek() == '-';
    if (negative) ++i_;
    if (at_end()) fail_here("invalid number");
    // A leading zero must stand alone in the integer part, so "0.5" passes and "01" fails at the
    // "1".
    if (text_[i_] == '0') {
      ++i_;
      if (!at_end() && is_digit(peek())) fail_peek("invalid number");
    } else if (is_digit(text_[i_])) {
      while (!at_end() && is_digit(peek())) ++i_;
    } else {
      ++i_;
      fail_here("invalid number");
    }
    bool integral = true;
    if (!at_end() && peek() == '.') {
      integral = false;
      ++i_;
      if (at_end()) fail_peek("EOF while parsing a value");
      if (!is_digit(peek())) fail_peek("invalid number");
      while (!at_end() && is_digit(peek())) ++i_;
    }
    if (!at_end() && (peek() == 'e' || peek() == 'E')) {
      integral = false;
      ++i_;
      if (!at_end() && (peek() == '+' || peek() == '-')) ++i_;
      if (at_end()) fail_peek("EOF while parsing a value");
      if (!is_digit(peek())) {
        ++i_;
        fail_here("invalid number");
      }
      while (!at_end() && is_digit(peek())) ++i_;
    }
    const std::string_view literal = text_.substr(begin, i_ - begin);
    if (integral) {
      const std::string_view digits = negative ? literal.substr(1) : literal;
      uint64_t magnitude = 0;
      const auto [ptr, ec] =
          std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
      // An integer too large for 64 bits is no error; 18446744073709551616 fails this test and
      // goes on to be read as a real.
      if (ec == std::errc() && ptr == digits.data() + digits.size()) {
        if (!negative) {
          value.kind_ = JsonValue::Kind::Unsigned;
          value.unsigned_ = magnitude;
          return;
        }
        // -0 and integers below the signed range read as reals.
        if (magnitude != 0 &&
            magnitude <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) {
          value.kind_ = JsonValue::Kind::Negative;
          // Negating in unsigned arithmetic also covers the lowest value: for -9223372036854775808
          // the magnitude is 2^63, 0 - 2^63 wraps to 2^63, and the cast gives the minimum of
          // int64_t.
          value.negative_ = static_cast<int64_t>(0 - magnitude);
          return;
        }
      }
    }
    double real = 0.0;
    const auto [ptr, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), real);
    if (ec == std::errc::result_out_of_range) {
      // "1e400" has order 400 and is refused, while "1e-400" has order -400 and becomes zero with
      // its sign kept.
      if (decimal_order(literal) > 0) fail_here("number out of range");
      real = negative ? -0.0 : 0.0;  // too small for a double: reads as zero
    } else if (ec != std::errc() || ptr != literal.data() + literal.size() || std::isinf(real)) {
      fail_here("number out of range");
    }
    value.kind_ = JsonValue::Kind::Float;
    value.real_ = real;
  }

  std::string_view text_;
  size_t max_values_;
  size_t kept_depth_;  // containers deeper than this are read but keep nothing
  // The key of each member being read, outermost first; null for an array.
  std::vector<const std::string*> open_;
  size_t values_ = 0;
  size_t i_ = 0;
  size_t line_ = 1;
  size_t line_start_ = 0;
  // Newlines before this offset are already included in line_ and line_start_.
  size_t counted_ = 0;
};

// what() carries the position when it is known, while message_ keeps the bare wording. The base
// class is initialised first, so it has used `message` before the move empties it.
JsonReadError::JsonReadError(std::string message, TextPosition where)
    : std::runtime_error(where.known() ? message + " at line " + std::to_string(where.line) +
                                             " column " + std::to_string(where.column)
                                       : message),
      message_(std::move(message)),
      position_(where) {}

// `path` leads from the outermost container to the value that broke the limit, with no entry text
// for an array.
JsonValueLimitError::JsonValueLimitError(std::string message, TextPosition where,
                                         std::vector<std::optional<std::string>> path)
    : JsonReadError(std::move(message), where), path_(std::move(path)) {}

constexpr size_t kEveryDepth = std::numeric_limits<size_t>::max();

JsonValue parse_json_value(std::string_view text) {
  return JsonTextParser(text, std::numeric_limits<size_t>::max(), kEveryDepth).parse_document();
}

// Throws JsonValueLimitError as soon as one value more than `max_values` begins, so the rest of
// the text is not read.
JsonValue parse_json_value(std::string_view text, size_t max_values) {
  return JsonTextParser(text, max_values, kEveryDepth).parse_document();
}

// Keeps the outermost container's own items or members; containers inside it come back empty,
// though their text is still fully checked.
JsonValue parse_json_outer_level(std::string_view text) {
  return JsonTextParser(text, std::numeric_limits<size_t>::max(), 1).parse_document();
}

JsonValue json_value_from(const nlohmann::ordered_json& json) {
  using Type = nlohmann::ordered_json::value_t;
  JsonValue value;
  switch (json.type()) {
    case Type::boolean:
      value.kind_ = JsonValue::Kind::Bool;
      value.boolean_ = json.get<bool>();
      break;
    case Type::number_unsigned:
      value.kind_ = JsonValue::Kind::Unsigned;
      value.unsigned_ = json.get<uint64_t>();
      break;
    case Type::number_integer: {
      const auto n = json.get<int64_t>();
      // Matches the parser, which gives Negative only to numbers below zero, so readers see the
      // same kind whether a value came from text or from nlohmann.
      if (n >= 0) {
        value.kind_ = JsonValue::Kind::Unsigned;
        value.unsigned_ = static_cast<uint64_t>(n);
      } else {
        value.kind_ = JsonValue::Kind::Negative;
        value.negative_ = n;
      }
      break;
    }
    case Type::number_float:
      value.kind_ = JsonValue::Kind::Float;
      value.real_ = json.get<double>();
      break;
    case Type::string:
      value.kind_ = JsonValue::Kind::String;
      value.string_ = json.get<std::string>();
      break;
    case Type::array:
      value.kind_ = JsonValue::Kind::Array;
      for (const auto& item : json) value.items_.push_back(json_value_from(item));
      break;
    case Type::object:
      value.kind_ = JsonValue::Kind::Object;
      // There is no source text here, so the key's end position is left at its default, as are the
      // positions of the values.
      for (const auto& [key, item] : json.items())
        value.members_.push_back({key, {}, json_value_from(item)});
      break;
    default:  // null, and the binary and discarded kinds that JSON text never holds
      break;
  }
  return value;
}

nlohmann::ordered_json to_ordered_json(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      return nullptr;
    case JsonValue::Kind::Bool:
      return value.boolean();
    case JsonValue::Kind::Unsigned:
      return value.unsigned_integer();
    case JsonValue::Kind::Negative:
      return value.negative_integer();
    case JsonValue::Kind::Float:
      return value.real();
    case JsonValue::Kind::String:
      return value.string();
    case JsonValue::Kind::Array: {
      auto array = nlohmann::ordered_json::array();
      for (const auto& item : value.items()) array.push_back(to_ordered_json(item));
      return array;
    }
    case JsonValue::Kind::Object: {
      auto object = nlohmann::ordered_json::object();
      auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
      // ordered_map finds a key by scanning its members, so a large object is placed through an
      // index of its own: linear, where a scan per key would grow with the square of the size.
      std::unordered_map<std::string_view, size_t> place;
      // `place` maps each key to its index in `members`, and its views point into `value`, which
      // stays unchanged meanwhile. A repeated key overwrites the value at its first place:
      // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
      for (const auto& member : value.members()) {
        auto [at, fresh] = place.try_emplace(member.key, members.size());
        if (fresh)
          members.Container::emplace_back(member.key, to_ordered_json(member.value));
        else
          (members.begin() + static_cast<std::ptrdiff_t>(at->second))->second =
              to_ordered_json(member.value);
      }
      return object;
    }
  }
  return nullptr;
}

// Goes through JsonValue so that faults are worded and placed by this parser; of repeated keys the
// last value remains.
nlohmann::ordered_json parse_json(std::string_view text) {
  return to_ordered_json(parse_json_value(text));
}

}  // namespace engine
