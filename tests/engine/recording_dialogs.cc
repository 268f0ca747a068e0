/*
 * The recorder and the back end it installs share one vector, so texts stored by ShowMessage can
 * be read while the platform owns the back end.
 */
#include "recording_dialogs.h"

namespace zephon::testing {
namespace {

class RecordingBackend : public platform::DialogBackend {
 public:
  explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> texts) : texts_(std::move(texts)) {}
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    texts_->push_back(request.text);
    return platform::MessageAnswer::Ok;
  }
  std::string AskInput(std::string_view, std::string_view, std::string_view) override { return {}; }

 private:
  std::shared_ptr<std::vector<std::string>> texts_;
};

}  // namespace

RecordedMessages::RecordedMessages() : texts_(std::make_shared<std::vector<std::string>>()) {
  previous_ = platform::SetDialogBackend(std::make_unique<RecordingBackend>(texts_));
}

// Objects that overlap must end in reverse order, since each puts back the back end it replaced.
RecordedMessages::~RecordedMessages() { platform::SetDialogBackend(std::move(previous_)); }

}  // namespace zephon::testing
