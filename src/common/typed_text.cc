/*
 * Warns the operator about typed characters that the program's files cannot hold, and remembers
 * what was accepted so that unchanged text is not asked about again. Accept picks the visible
 * boxes whose present contents are not yet accepted, AcceptConversions puts the question and the
 * notice, and only then are the contents recorded. A refusal records nothing, so the next call
 * asks again.
 */
#include "common/typed_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zephon {
namespace {

// "il nome", "il nome e la localita'", "il nome, la localita' e ...".
std::string Enumeration(const std::vector<std::string_view>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " e " : ", ";
    text += items[i];
  }
  return text;
}

void AddCharacters(std::string& names, const std::string& more) {
  if (more.empty()) return;
  if (!names.empty()) names += ' ';
  names += more;
}

// Tells and asks about the boxes' conversions; see TypedTextChecks::Accept.
bool AcceptConversions(const std::vector<TypedTextBox>& boxes) {
  std::vector<std::string_view> losing;
  std::string lost, folded;
  platform::TextBox* first_losing = nullptr;
  for (const TypedTextBox& typed : boxes) {
    // Collected before the continue, so a box that loses no characters still adds its folded signs
    // to the notice.
    AddCharacters(folded, typed.box->FoldedSigns());
    if (typed.box->LostCharacters().empty()) continue;
    losing.push_back(typed.what);
    AddCharacters(lost, typed.box->LostCharacters());
    // Remembers the first box in the caller's order, which gets the focus if the operator goes
    // back to correct.
    if (!first_losing) first_losing = typed.box;
  }
  if (!losing.empty()) {
    std::string subject = Enumeration(losing);
    // Makes the first letter a capital by plain ASCII arithmetic ("il nome" becomes "Il nome"), so
    // the first box's description must begin with a small letter from a to z.
    subject[0] = static_cast<char>(subject[0] - ('a' - 'A'));
    const std::string question =
        subject + (losing.size() == 1 ? " contiene" : " contengono") +
        " caratteri che i file del programma non possono scrivere: nell'archivio, nel tema e nelle stampe "
        "diventerebbero \"?\". Continuare comunque (S\xEC) o tornare a correggere (No)?\r\nCaratteri: ";
    // Any answer other than Yes counts as going back, and then the notice about folded signs is
    // not shown.
    if (platform::MsgBoxNamingCharacters(question, lost, platform::MessageButtons::YesNo,
                                         platform::MessageIcon::Exclamation, 2) != platform::MessageAnswer::Yes) {
      first_losing->SetFocus();
      return false;
    }
  }
  // This notice only informs: it has a single OK button and cannot make the check fail.
  if (!folded.empty())
    platform::MsgBoxNamingCharacters(
        "Lineette, segni meno e apici tipografici vengono scritti nella forma semplice (-, ', \"): ", folded,
        platform::MessageButtons::Ok, platform::MessageIcon::Information);
  return true;
}

}  // namespace

bool TypedTextChecks::AlreadyAccepted(const platform::TextBox& box) const {
  // A box is recognised by its address, and its text, lost characters and folded signs must all
  // match, so any edit that changes one of them brings the question back.
  return std::ranges::any_of(accepted_, [&](const Accepted& a) {
    return a.box == &box && a.text == box.Text() && a.lost == box.LostCharacters() && a.folded == box.FoldedSigns();
  });
}

bool TypedTextChecks::Accept(std::initializer_list<TypedTextBox> boxes) {
  std::vector<TypedTextBox> unchecked;
  for (const TypedTextBox& typed : boxes)
    if (typed.box->Visible() && !AlreadyAccepted(*typed.box)) unchecked.push_back(typed);
  if (!AcceptConversions(unchecked)) return false;
  for (const TypedTextBox& typed : unchecked) {
    // The box's older entry goes first, so the list holds at most one entry a box and going back
    // to an earlier text is asked about again.
    std::erase_if(accepted_, [&](const Accepted& a) { return a.box == typed.box; });
    accepted_.push_back({typed.box, typed.box->Text(), typed.box->LostCharacters(), typed.box->FoldedSigns()});
  }
  return true;
}

}  // namespace zephon
