/*
 * Builds plot text by appending to one string; the calls that add to a line return the object so
 * that they can be chained.
 */
#include "plotter/hpgl_text.h"

#include "common/number_text.h"

namespace zephon {

std::string PrintItem(double whole_number) { return NumberText(whole_number) + " "; }

std::string LabelText(std::string_view text) {
  std::string label(text);
  // The cast keeps characters from 128 up: where char is signed they are negative and would turn
  // into blanks.
  for (char& c : label)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return label;
}

HpglText& HpglText::Put(std::string_view literal) {
  text_.append(literal);
  return *this;
}

HpglText& HpglText::Item(double whole_number) { return Put(PrintItem(whole_number)); }

HpglText& HpglText::Number(double whole_number) { return Put(NumberText(whole_number)); }

HpglText& HpglText::Label(std::string_view text) {
  Put(LabelText(text));
  text_.push_back(kLabelTerminator);
  return *this;
}

void HpglText::EndLine() { text_.append("\r\n"); }

void HpglText::Line(std::string_view literal) {
  Put(literal);
  EndLine();
}

}  // namespace zephon
