#pragma once
// Reading a command's arguments by name, before any lock is taken. A missing argument
// or one of the wrong type throws ArgError, which the dispatcher answers as a refusal
// that is never logged.
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "json.hpp"

namespace app {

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
    if (value == nullptr || value->is_null()) fail(name, "missing required key " + std::string(name));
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

  template <class T>
  T convert(std::string_view name, const Json& value) const {
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) fail(name, type_complaint(value, "a boolean"));
      return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      if (!value.is_number_integer()) fail(name, type_complaint(value, "an integer"));
      if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) fail(name, "integer out of range");
        return static_cast<T>(v);
      }
      auto v = value.get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        fail(name, "integer out of range");
      return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!value.is_number()) fail(name, type_complaint(value, "a number"));
      return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) fail(name, type_complaint(value, "a string"));
      return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, Json>) {
      return value;
    } else {
      static_assert(sizeof(T) == 0, "unsupported argument type");
    }
  }

  static std::string type_complaint(const Json& value, const char* expected);

  std::string_view command_;
  const Json& object_;
};

}  // namespace app
