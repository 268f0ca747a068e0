// The text of the HP-GL plotter files: one group of commands a line, each line ended
// by CR LF, every label text ended by ETX (code 3).
//
// Whole numbers are written in one of two forms:
// - as a print item: the sign place (a blank, or "-" below 0), the digits and one
//   trailing blank, so "PA", 0, ",", 1000, ";PD;" gives "PA 0 , 1000 ;PD;";
// - built into a line: the sign place and the digits only ("PU;PA 4847, 5069").
// A label text that comes from outside (a name, a place) has its control characters
// turned into blanks: an ETX inside it would end the label and have the plotter run
// the rest as commands.
#pragma once

#include <string>
#include <string_view>

namespace zephon {

inline constexpr char kLabelTerminator = '\x03';

// " 0 ", "-10915 ".
std::string PrintItem(double whole_number);

// `text` with every character below 32 replaced by a blank.
std::string LabelText(std::string_view text);

// A plot file being built in memory, line by line.
class HpglText {
 public:
  // Appends to the current line.
  HpglText& Put(std::string_view literal);
  HpglText& Item(double whole_number);     // print-item form
  HpglText& Number(double whole_number);   // built-in form
  HpglText& Label(std::string_view text);  // LabelText(text), then ETX
  // Ends the current line with CR LF.
  void EndLine();
  // Put(literal), then EndLine().
  void Line(std::string_view literal);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace zephon
