// The image control: a picture shown on a window, at its own size or stretched to the
// control's. Windows also tile their background with one (Form::TileBackground).
#pragma once

#include <memory>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"

namespace zephon::platform {

class Image : public Control {
 public:
  Image(ControlHost& host, std::string name, int index = -1);
  // The picture; the control takes its size unless Stretch is on.
  const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
  void SetPicture(std::shared_ptr<const Picture> picture);
  void SetPicture(Picture picture) { SetPicture(std::make_shared<const Picture>(std::move(picture))); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool IsFocusable() const override { return false; }

 private:
  std::shared_ptr<const Picture> picture_;
  bool stretch_ = false;
};

}  // namespace zephon::platform
