// What the engine's entry points and steps give back. The engine never shows a
// message itself: whatever the operator is to be told comes back as ready Italian
// text, and the caller shows it (the shell, the chart window) or collects it (a run
// over many records, which reports a bad record and goes on).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zephon {

template <typename Value>
struct EngineResult {
  std::optional<Value> value{};      // nothing when the step could not be done
  std::string error{};               // then: why, as the operator is told it
  std::vector<std::string> notices{};  // told along the way; the value is good all the same

  static EngineResult Failure(std::string message) {
    EngineResult result;
    result.error = std::move(message);
    return result;
  }

  explicit operator bool() const { return value.has_value(); }
  const Value& operator*() const { return *value; }
  const Value* operator->() const { return &*value; }

  // Every message in the order it arose: the notices, then the error that ended the step.
  std::vector<std::string> Messages() const {
    std::vector<std::string> all = notices;
    if (!error.empty()) all.push_back(error);
    return all;
  }
};

}  // namespace zephon
