/*
 * Turns a preference record into box texts and back. A window fills its boxes from the record,
 * checks typed text with IsAcceptablePreferenceText, and only then builds a record, because the
 * reading itself refuses nothing: "xyz" would quietly become 0.
 */
#include "common/preference_fields.h"

#include <cmath>

#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {

std::string PreferenceValueText(double value) {
  if (value == kNotUsed) return std::string(kNotUsedText);
  std::string text = PlainNumberText(value);
  // A plain decimal keeps its 0 before the point: ".5" shows as 0.5.
  const std::size_t digits = text.front() == '-' ? 1 : 0;
  // For -0.5 the number text is "-.5"; digits is 1, so the 0 goes in after the sign, giving
  // "-0.5".
  if (text.size() > digits && text[digits] == '.') {
    text = text.substr(0, digits) + "0" + text.substr(digits);
  }
  return text;
}

double ReadPreferenceValue(std::string_view text) {
  // An N anywhere wins over digits, so "8 N" also reads as not used.
  if (UpperCase1252(text).find('N') != std::string::npos) return kNotUsed;
  return ReadNumber(ReplaceCommaWithDot(text));
}

bool IsAcceptablePreferenceText(std::string_view text) {
  const std::string trimmed = TrimBlanks(ReplaceCommaWithDot(text));
  if (trimmed.empty() || UpperCase1252(trimmed).find('N') != std::string::npos) return true;
  std::size_t at = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
  if (at < trimmed.size() && trimmed[at] == '.') ++at;
  // After an optional sign and one optional point a digit must follow: "-.5" passes, while "-",
  // "." and "- 5" are refused.
  if (at >= trimmed.size() || !IsDigit(trimmed[at])) return false;
  // Beyond a turn the whole record would be read back as damaged at the next start.
  return std::fabs(ReadPreferenceValue(trimmed)) <= kLargestSettingsValue;
}

std::string PreferenceRefusal(std::string_view caption) {
  return "Valore non valido per " + TrimBlanks(caption) +
         ": scrivere un numero fra -360 e 360, N per non usarlo, o lasciare vuoto";
}

PreferenceBoxTexts BoxTextsFromRecord(const PreferenceRecord& record) {
  PreferenceBoxTexts texts;
  for (int k = 0; k < kPreferenceValueCount; ++k) texts[k] = PreferenceValueText(record.values[k]);
  texts[kPreferenceValueCount] = std::string(IsColourFlag(record.colourFlag) ? kColourText : kBlackWhiteText);
  return texts;
}

PreferenceRecord RecordFromBoxTexts(const PreferenceBoxTexts& texts) {
  PreferenceRecord record;
  // Colour is always stored as "A", so a record read with "C" changes its flag when saved again,
  // without changing its meaning.
  record.colourFlag = texts[kPreferenceValueCount] == kColourText ? 'A' : 'B';
  for (int k = 0; k < kPreferenceValueCount; ++k) record.values[k] = ReadPreferenceValue(texts[k]);
  return record;
}

}  // namespace zephon
