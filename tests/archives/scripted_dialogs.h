// A dialog back end for tests: answers message boxes and input boxes from a script
// and records every request it was shown.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zephon::testing {

struct DialogScript {
  std::deque<platform::MessageAnswer> answers;  // an empty script answers the first button
  std::deque<std::string> inputs;
  std::vector<platform::MessageRequest> shown;
  std::vector<std::string> prompts;
};

class ScriptedDialogBackend final : public platform::DialogBackend {
 public:
  explicit ScriptedDialogBackend(DialogScript& script) : script_(script) {}
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    script_.shown.push_back(request);
    if (script_.answers.empty()) return platform::FirstButtonAnswer(request.buttons);
    const platform::MessageAnswer answer = script_.answers.front();
    script_.answers.pop_front();
    return answer;
  }
  std::string AskInput(std::string_view prompt, std::string_view, std::string_view) override {
    script_.prompts.emplace_back(prompt);
    if (script_.inputs.empty()) return {};
    std::string input = script_.inputs.front();
    script_.inputs.pop_front();
    return input;
  }

 private:
  DialogScript& script_;
};

// Installs a scripted back end for the lifetime of the object.
class ScopedDialogScript {
 public:
  ScopedDialogScript()
      : previous_(platform::SetDialogBackend(std::make_unique<ScriptedDialogBackend>(script))) {}
  ~ScopedDialogScript() { platform::SetDialogBackend(std::move(previous_)); }
  DialogScript script;

 private:
  std::unique_ptr<platform::DialogBackend> previous_;
};

}  // namespace zephon::testing
