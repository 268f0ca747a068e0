/*
 * Routes message boxes, input requests and the warning sound to one replaceable back end, and
 * keeps the hooks that run when the program ends. The back end and the hook table are
 * function-local statics built on first use, so both work before anything is installed. EndProgram
 * runs the hooks, then tells the back end, then exits.
 */
#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace zephon::platform {
namespace {

// Without a back end (command-line tools, engine benchmarks) a message goes to the
// error stream and the first button is taken.
class StreamDialogBackend final : public DialogBackend {
 public:
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    std::fprintf(stderr, "%s: %s\n",
                 request.title.empty() ? std::string(kApplicationTitle).c_str() : request.title.c_str(),
                 request.text.c_str());
    return FirstButtonAnswer(request.buttons);
  }
  std::string AskInput(std::string_view, std::string_view, std::string_view default_text) override {
    return std::string(default_text);
  }
};

std::unique_ptr<DialogBackend>& DialogSlot() {
  static std::unique_ptr<DialogBackend> backend = std::make_unique<StreamDialogBackend>();
  return backend;
}

struct EndHook {
  std::function<void()> run;
  std::function<std::string()> loss;
};

struct EndHooks {
  int next_id = 1;
  // Ordered by id, so hooks run, and their losses are listed, in order of registration.
  std::map<int, EndHook> hooks;
};

EndHooks& Hooks() {
  static EndHooks hooks;
  return hooks;
}

}  // namespace

MessageAnswer FirstButtonAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
  }
  return MessageAnswer::Ok;
}

std::unique_ptr<DialogBackend> SetDialogBackend(std::unique_ptr<DialogBackend> backend) {
  // Null brings back the stream back end, so the slot is never left empty and callers can use it
  // unchecked.
  if (!backend) backend = std::make_unique<StreamDialogBackend>();
  // After the swap the parameter holds the previous back end, whose ownership passes to the
  // caller.
  DialogSlot().swap(backend);
  return backend;
}

MessageAnswer MsgBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                     std::string_view title, int default_button) {
  return DialogSlot()->ShowMessage(
      MessageRequest{std::string(text), std::string(title), buttons, icon, default_button, {}});
}

MessageAnswer MsgBoxNamingCharacters(std::string_view text, std::string_view characters, MessageButtons buttons,
                                     MessageIcon icon, int default_button) {
  return DialogSlot()->ShowMessage(
      MessageRequest{std::string(text), {}, buttons, icon, default_button, std::string(characters)});
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view default_text) {
  return DialogSlot()->AskInput(prompt, title, default_text);
}

void Beep() { DialogSlot()->Beep(); }

int AddEndHook(std::function<void()> hook, std::function<std::string()> loss) {
  EndHooks& end = Hooks();
  end.hooks.emplace(end.next_id, EndHook{std::move(hook), std::move(loss)});
  // Ids only grow and are not reused, so removing an id twice cannot hit a later hook.
  return end.next_id++;
}

void RemoveEndHook(int id) { Hooks().hooks.erase(id); }

std::string WhatEndingWouldLose() {
  std::string lost;
  for (const auto& [id, hook] : Hooks().hooks) {
    const std::string words = hook.loss ? hook.loss() : std::string();
    // The blank line goes only between entries: "A", "" and "B" give "A\n\nB".
    if (!words.empty()) lost += (lost.empty() ? "" : "\n\n") + words;
  }
  return lost;
}

void EndProgram() {
  // The hooks are moved out first, so one that calls RemoveEndHook while running cannot disturb
  // this loop.
  auto hooks = std::move(Hooks().hooks);
  for (auto& [id, hook] : hooks) hook.run();
  // Flushes every open output stream before ProgramEnding, which may throw and so never reach
  // std::exit.
  std::fflush(nullptr);
  DialogSlot()->ProgramEnding();
  std::exit(0);
}

void FailFatally(std::string_view message) {
  MsgBox(message, MessageButtons::Ok, MessageIcon::Critical);
  EndProgram();
}

}  // namespace zephon::platform
