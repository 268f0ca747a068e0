// Message boxes, input boxes and the end of the program. The calls go to the back end
// installed at start: the Qt windows of the program, or the scripted answers of the
// headless back end in tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zephon::platform {

inline constexpr std::string_view kApplicationTitle = "KALVIX ZEPHON";

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
  std::string text;   // Windows-1252, as the program holds it
  std::string title;  // empty: the application's title
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  int default_button = 1;  // 1-based, among the buttons shown
  // Characters the program's encoding cannot hold, shown after the text (UTF-8).
  std::string named_characters;
};

// What a back end answers for the dialogs.
class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // Returns the text typed, or "" when the operator cancels.
  virtual std::string AskInput(std::string_view prompt, std::string_view title,
                               std::string_view default_text) = 0;
  // Called by EndProgram after the end hooks, before the process exits; a back end may
  // leave its own way instead (the headless one throws ProgramEnded for the test).
  virtual void ProgramEnding() {}
  // The system's warning sound.
  virtual void Beep() {}
};

// The answer of a box's first button: OK, Yes or Retry.
MessageAnswer FirstButtonAnswer(MessageButtons buttons);

// Installs the back end that answers the dialogs; returns the previous one.
std::unique_ptr<DialogBackend> SetDialogBackend(std::unique_ptr<DialogBackend> backend);

MessageAnswer MsgBox(std::string_view text, MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::None, std::string_view title = {},
                     int default_button = 1);
// A box whose text ends by naming characters that Windows-1252 lacks: `characters`
// in UTF-8, shown right after `text`.
MessageAnswer MsgBoxNamingCharacters(std::string_view text, std::string_view characters,
                                     MessageButtons buttons = MessageButtons::Ok,
                                     MessageIcon icon = MessageIcon::None, int default_button = 1);
std::string InputBox(std::string_view prompt, std::string_view title = {},
                     std::string_view default_text = {});
// The warning sound with which a window refuses what it was given.
void Beep();

// Runs `hook` when the program ends through EndProgram (files are closed this way).
// `loss`, when given, says what ending the program now would lose (the work the hook
// gives up), or "" when nothing: the exit question shows it (WhatEndingWouldLose).
// Returns an id for RemoveEndHook.
int AddEndHook(std::function<void()> hook, std::function<std::string()> loss = {});
void RemoveEndHook(int id);
// What the hooks say ending the program now would lose, one hook's words a paragraph;
// "" when nothing would be lost.
std::string WhatEndingWouldLose();

// Ends the program at once: end hooks run, then the process exits with status 0.
[[noreturn]] void EndProgram();

// Shows `message` in an OK box, then ends the program.
[[noreturn]] void FailFatally(std::string_view message);

}  // namespace zephon::platform
