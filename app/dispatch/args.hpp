#pragma once
// Reading a command's arguments by name, before any lock is taken. A missing argument
// or one of the wrong type throws ArgError, which the dispatcher answers as a refusal
// that is never logged.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/json.hpp"
#include "engine/json_read.hpp"

namespace app::dispatch {

class ArgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Args {
 public:
  Args(std::string_view command, const Json& object) : command_(command), object_(object) {}

  // A required argument; JSON null counts as missing.
  template <class T>
  T get(std::string_view name) const {
    const Json* value = find(name);
    if (value == nullptr || value->is_null())
      fail(name, "missing required key " + std::string(name));
    return convert<T>(name, *value);
  }

  // An argument that may be absent or null ("or null" in the command table).
  template <class T>
  std::optional<T> get_optional(std::string_view name) const {
    const Json* value = find(name);
    if (value == nullptr || value->is_null()) return std::nullopt;
    return convert<T>(name, *value);
  }

  // The raw JSON of an argument (null when absent), for records read by their own reader.
  const Json& raw(std::string_view name) const;

  std::string_view command() const { return command_; }

  [[noreturn]] void fail(std::string_view name, const std::string& reason) const;

 private:
  const Json* find(std::string_view name) const;

  // Reads through the shared JSON reader, so complaints read like every other reader's
  // ("invalid type: string \"x\", expected i32", "invalid value: integer `300`, expected u8").
  template <class T>
  T convert(std::string_view name, const Json& value) const {
    if constexpr (std::is_same_v<T, Json>) {
      return value;
    } else {
      try {
        const engine::JsonValue read = engine::json_value_from(value);
        if constexpr (std::is_same_v<T, bool>)
          return engine::read_json_bool(read);
        else if constexpr (std::is_integral_v<T>)
          return engine::read_json_integer<T>(read);
        else if constexpr (std::is_floating_point_v<T>)
          return static_cast<T>(engine::read_json_f64(read));
        else if constexpr (std::is_same_v<T, std::string>)
          return engine::read_json_string(read);
        else
          static_assert(sizeof(T) == 0, "unsupported argument type");
      } catch (const engine::JsonReadError& error) {
        fail(name, error.what());
      }
    }
  }

  std::string_view command_;
  const Json& object_;
};

}  // namespace app::dispatch
