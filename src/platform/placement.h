// Where a window or a control stands: Left, Top, Width and Height in twips. Every change
// goes through Move and is reported to the owner through GeometryChanged.
#pragma once

namespace zephon::platform {

class Placement {
 public:
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double left) { Move(left, top_); }
  void SetTop(double top) { Move(left_, top); }
  void SetWidth(double width) { Move(left_, top_, width, height_); }
  void SetHeight(double height) { Move(left_, top_, width_, height); }
  // Negative width or height keeps the current one.
  void Move(double left, double top, double width = -1, double height = -1) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    GeometryChanged();
  }

 protected:
  Placement(double width, double height) : width_(width), height_(height) {}
  ~Placement() = default;
  virtual void GeometryChanged() = 0;

 private:
  double left_ = 0, top_ = 0, width_, height_;
};

}  // namespace zephon::platform
