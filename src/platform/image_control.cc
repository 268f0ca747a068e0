/*
 * Keeps a shared picture and a stretch flag, and reports each change through Notify.
 */
#include "platform/image_control.h"

namespace zephon::platform {

Image::Image(ControlHost& host, std::string name, int index)
    : Control(host, std::move(name), ControlKind::Image, index) {}

void Image::SetPicture(std::shared_ptr<const Picture> picture) {
  picture_ = std::move(picture);
  // At 15 twips a pixel, 100 by 40 pixels gives 1500 by 600; a null picture keeps the size.
  if (picture_ && !stretch_) Move(Left(), Top(), picture_->WidthTwips(), picture_->HeightTwips());
  Notify(Aspect::Picture);
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Notify(Aspect::Style);
}

}  // namespace zephon::platform
