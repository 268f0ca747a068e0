/*
 * Turns the condition window's controls into one ConditioBoxes for RunConditioSearch and shows the
 * lines or the refusal that come back. The constructor gives the controls their sizes, captions
 * and handlers; Form_Load then places them, fills the lists and writes the subject line. What
 * passes to the search is list positions, not texts, so the order of the item tables is part of
 * the agreement with it. Choices in one combo box refill or enable others, and the list box
 * gathers the results that the print and save buttons hand on whole.
 */
#include "transits/conditio_window.h"

#include <algorithm>

#include "common/chart_record.h"
#include "common/civil_date.h"
#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "common/window_look.h"
#include "platform/dialogs.h"
#include "transits/conditio_list_output.h"

namespace zephon {
namespace {

// Positions in the tables below: STELLIUM is the eleventh body (index 10) and CASA the tenth kind
// (index 9). Combo1_Click compares list positions with these two, so they must follow any change
// in the order of kBodyItems or kKindItems.
constexpr int kStelliumItem = 10;
constexpr int kHouseItem = 9;
constexpr double kListWidth_tw = 8800;

const std::vector<std::string_view> kBodyItems = {"SOLE",  "LUNA",    "MERCURIO", "VENERE",  "MARTE",   "GIOVE",
                                                  "SATURNO", "URANO", "NETTUNO",  "PLUTONE", "STELLIUM"};
const std::vector<std::string_view> kKindItems = {"CONGIUNZIONE", "SEMISESTILE",    "SEMIQUADRATO", "SESTILE",
                                                  "QUADRATO",     "TRIGONO",        "SESQUIQUADRATO", "QUINCONCE",
                                                  "OPPOSTO",      "CASA"};
// The houses and the natal points take turns in the same target box, so a position there has a
// meaning only together with the kind: position 9 is DECIMA when the kind is CASA and PLUTONE
// otherwise.
const std::vector<std::string_view> kHouseItems = {"PRIMA",   "SECONDA", "TERZA", "QUARTA",  "QUINTA",     "SESTA",
                                                   "SETTIMA", "OTTAVA",  "NONA",  "DECIMA", "UNDICESIMA", "DODICESIMA"};
const std::vector<std::string_view> kPointItems = {"SOLE",  "LUNA",  "MERCURIO", "VENERE",  "MARTE",      "GIOVE",
                                                   "SATURNO", "URANO", "NETTUNO", "PLUTONE", "ASCENDENTE", "MEDIOCIELO"};
// Position 0 stands for a single condition; Combo2_Click tests for it to switch the second row
// off.
const std::vector<std::string_view> kJoinItems = {"(-----)", "XOR", "OR", "AND"};

// \xE8 is the accented e in a single-byte Western code page. A hex escape goes on as long as hex
// digits follow, so the blank after each one is needed: a letter from a to f in its place would be
// read into the number.
constexpr std::string_view kHelpText =
    "Immettere: PIANETA di transito da analizzare, CONDIZIONE PIANETA di nascita  o  CASA di nascita dove si "
    "dovrebbe o si \xE8 verificato il transito. "
    "CONDIZIONI VALIDE: CON,SES,SEM,QUA,TRI,OPP PER GLI ASPETTI;"
    "CASA, per il passaggio di un pianeta in una casa radix;"
    "STELLIUM, per il passaggio di almeno tre pianeti un una casa;"
    "N.B.:\xE8 possibile inserire fino a due condizioni tramite i seguenti operatori logici: .+. per AND .O. per OR; "
    ".X. per XOR"
    "Utilizzare quattro lettere per ogni pianeta e per le condizioni.";

// Clearing comes first because target boxes are refilled whenever a kind is clicked; without it
// the houses would be appended after the points and their positions would be off.
void Fill(platform::ComboBox& box, const std::vector<std::string_view>& items) {
  box.Clear();
  for (std::string_view item : items) box.AddItem(item);
}

std::string TwoDigits(double value) { return FormatNumber(value, "00"); }

}  // namespace

// The cap touches the end date alone: 2024 gives "01,01,2019" and "31,12,2029", while 2047 gives
// "01,01,2042" and, as 2052 is cut to 2049, "31,12,2049".
std::pair<std::string, std::string> DefaultConditioDates(int year) {
  const int last = std::min(year + 5, kEndConditioYear - 1);
  return {"01,01," + FormatNumber(year - 5, "0000"), "31,12," + FormatNumber(last, "0000")};
}

std::string ConditioSubjectLine(const std::string& record) {
  namespace f = chart_record;
  const double hour = FieldNumber(record, f::kHour);
  // Just the first two characters of the seconds field count. Starting at 0, substr accepts a
  // shorter or empty field too.
  const std::string seconds_text(FieldText(record, f::kSeconds).substr(0, 2));
  return "Conditio per " + TrimBlanks(FieldText(record, f::kName)) + " Nato/a a " +
         TrimBlanks(FieldText(record, f::kBirthplace)) + " il " + TwoDigits(FieldNumber(record, f::kDay)) + "/" +
         TwoDigits(FieldNumber(record, f::kMonth)) + "/" + PlainNumberText(FieldNumber(record, f::kYear)) +
         " alle ore " + (hour == 0 ? std::string() : PlainNumberText(hour)) + "." +
         TwoDigits(FieldNumber(record, f::kMinutes)) + " " + TwoDigits(ReadNumber(seconds_text)) + "'";
}

// The moves to (0, 0) set sizes; positions follow in PlaceControls, which reads these widths and
// heights to line the controls up. A control left without its size here would shift its
// neighbours.
Form15::Form15(SystemState& state) : platform::Form("Form15"), state_(state) {
  SetCaption("CONDITIO");
  Image2.SetVisible(false);
  Image2.SetPicture(MakeBackgroundTile());
  Label3.SetCaption("Esplorazione Dal giorno (gg,mm,aaaa) :");
  Label4.SetCaption("al giorno  (gg,mm,aaaa) :");
  Label5.SetCaption("Condizione da ricercare : ");
  for (platform::Label* label : {&Label3, &Label4, &Label5}) {
    label->SetTransparent(true);
    label->Move(0, 0, 3255, 375);
  }
  Label6.SetTransparent(true);
  Label6.SetWordWrap(true);
  Text1.Move(0, 0, 1095, 285);
  Text2.Move(0, 0, 1095, 285);
  Combo1.ForEach([](platform::ComboBox& box) { box.Move(0, 0, 1575, 315); });
  Combo2.Move(0, 0, 855, 315);
  const std::pair<platform::CommandButton*, const char*> buttons[] = {{&Command1, "&STAMPA"},
                                                                      {&Command2, "&CONTINUA"},
                                                                      {&Command3, "&ESCI"},
                                                                      {&Command4, "E&LABOR."},
                                                                      {&Command5, "&FILE"}};
  for (const auto& [button, caption] : buttons) {
    button->SetCaption(caption);
    button->Move(0, 0, 1065, 495);
  }
  Combo1.OnClick([this](int index) { Combo1_Click(index); });
  Combo2.OnClick([this] { Combo2_Click(); });
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command4.OnClick([this] { Command4_Click(); });
  Command5.OnClick([this] { Command5_Click(); });
  Text1.OnKeyPress([this](int& key) { Text1_KeyPress(key); });
  Text2.OnKeyPress([this](int& key) { Text2_KeyPress(key); });
}

void Form15::Form_Load() {
  SetKeyPreview(true);
  MoveToFullScreen(*this);
  TileBackground(Image2);
  PlaceProgramTitle(*this, Label1, 100, Label2, 900);
  Label1.SetForeColor(platform::kBlack);
  // Must come after MoveToFullScreen, since the layout is computed from the window's final width
  // and height.
  PlaceControls();
  Label6.SetCaption(kHelpText);
  const auto [start, end] = DefaultConditioDates(TodayYear());
  Text1.SetText(start);
  Text2.SetText(end);
  // Rows begin at boxes 0 and 3. The target boxes 2 and 5 stay empty here and are filled by
  // Combo1_Click once a kind is chosen.
  for (int row : {0, 3}) {
    Fill(Combo1[row], kBodyItems);
    Fill(Combo1[row + 1], kKindItems);
  }
  Fill(Combo2, kJoinItems);
  for (int box = 3; box <= 5; ++box) Combo1[box].SetEnabled(false);
  // A record that cannot be read becomes an empty string, so the window still opens. The time flag
  // goes into the shared state here, before a search can run.
  const std::string record = ReadChartRecord(state_.files, state_.job.currentRecord).value_or(std::string());
  state_.chart.timeUnknown = TimeFlagOf(record) == "N" ? 1 : 0;
  List1.AddItem(ConditioSubjectLine(record));
  List1.AddItem("");
}

// The list takes what the window's height leaves: it starts at 1300 and ends 4200 twips above the
// bottom, and the dates, conditions and help text hang from that edge. With a height of 11500 the
// list ends at 7300, the dates stand at 7800 and 8300, the conditions at 8800 and the help at
// 9500.
void Form15::PlaceControls() {
  const double w = Width(), h = Height();
  List1.Move((w - kListWidth_tw) / 2, 1300, kListWidth_tw, h - 5500);
  const double left = List1.Left(), bottom = List1.Top() + List1.Height();
  const double boxes_left = left + Label3.Width();
  const double kinds_left = boxes_left + Combo1[0].Width(), targets_left = kinds_left + Combo1[1].Width();
  Label3.Move(left, bottom + 500);
  Text1.Move(boxes_left, bottom + 500);
  Label4.Move(left, bottom + 1000);
  Text2.Move(boxes_left, bottom + 1000);
  Label5.Move(left, bottom + 1500);
  const double lefts[] = {boxes_left, kinds_left, targets_left};
  for (int column = 0; column < 3; ++column) {
    Combo1[column].Move(lefts[column], bottom + 1500);
    Combo1[column + 3].Move(lefts[column], bottom + 1500 + Combo1[column].Height());
  }
  Combo2.Move(targets_left + Combo1[2].Width(), bottom + 1500);
  Label6.Move(left, bottom + 2200, kListWidth_tw, 1140);
  const double inner_width = AreaWidthTwips(), button_top = AreaHeightTwips() - 600;
  // The multiplier k counts elevenths of the inner width: at 11000 twips the buttons start at
  // 1000, 3000, 5000, 7000 and 9000. The order on screen differs from the numbering of the
  // members.
  const std::pair<platform::CommandButton*, int> buttons[] = {
      {&Command1, 1}, {&Command5, 3}, {&Command3, 5}, {&Command4, 7}, {&Command2, 9}};
  for (const auto& [button, k] : buttons) button->Move(k * inner_width / 11, button_top);
}

// Choosing STELLIUM puts CASA in the kind box, which refills the target box with the
// houses; the kind box's Click fires only when its choice changes, so an unchanged CASA
// runs the refill here.
void Form15::Combo1_Click(int index) {
  // Boxes 0 and 3 hold the bodies, so index + 1 is the same row's kind and index + 2 its target.
  if (index == 0 || index == 3) {
    platform::ComboBox& kind = Combo1[index + 1];
    // Leaving STELLIUM just unlocks the kind box; CASA and the list of houses stay until another
    // kind is picked.
    if (Combo1[index].ListIndex() != kStelliumItem) {
      kind.SetEnabled(true);
      return;
    }
    kind.SetEnabled(false);
    if (kind.ListIndex() == kHouseItem) {
      Combo1_Click(index + 1);
    } else {
      kind.SetListIndex(kHouseItem);
    }
    Combo1[index + 2].SetFocus();
    return;
  }
  // A kind other than CASA, or none, brings the natal points. Clicks on the target boxes 2 and 5
  // also arrive here and change nothing.
  if (index == 1 || index == 4) Fill(Combo1[index + 1], Combo1[index].ListIndex() == kHouseItem ? kHouseItems : kPointItems);
}

void Form15::Combo2_Click() {
  // Disabling the second row does not empty it, and Boxes() still reads all six positions; joinBox
  // is what tells the search whether that row counts.
  const bool two_conditions = Combo2.ListIndex() != 0;
  for (int box = 3; box <= 5; ++box) Combo1[box].SetEnabled(two_conditions);
}

ConditioBoxes Form15::Boxes() const {
  ConditioBoxes boxes;
  boxes.startDate = Text1.Text();
  boxes.endDate = Text2.Text();
  for (int box = 0; box < 6; ++box) boxes.conditionBoxes[static_cast<std::size_t>(box)] = Combo1[box].ListIndex();
  boxes.joinBox = Combo2.ListIndex();
  return boxes;
}

void Form15::Command4_Click() {
  const ConditioResult result = RunConditioSearch(state_, Boxes());
  if (result.refusal) {
    const ConditioRefusal& refusal = *result.refusal;
    // A box without a choice takes the focus before the message; a date after it.
    if (refusal.field == ConditioField::ConditionBox) Combo1[refusal.conditionBox].SetFocus();
    platform::MsgBox(refusal.message);
    if (refusal.field == ConditioField::StartDate) Text1.SetFocus();
    if (refusal.field == ConditioField::EndDate) Text2.SetFocus();
  }
  for (const std::string& line : result.lines) List1.AddItem(line);
  Combo1[0].SetFocus();
}

// Printing and saving both take the list as it stands, with the subject line and the blank line
// that Form_Load put first.
void Form15::Command1_Click() { PrintConditioList(state_, List1.Items()); }

void Form15::Command5_Click() { SaveConditioList(state_, List1.Items()); }

void Form15::Command2_Click() {
  Hide();
  Unload();
}

// The exchange file is discarded first, because nothing after EndProgram could be relied on to do
// it.
void Form15::Command3_Click() {
  DiscardChartExchangeFile(state_.files);
  platform::EndProgram();
}

// Form_Load turns key preview on so that Escape reaches the form whichever control has the focus;
// setting the key to 0 consumes it.
void Form15::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

// Enter leads from the first date to the second and from there to the first condition box; the key
// is set to 0 so that the text box does not handle it as well.
void Form15::Text1_KeyPress(int& key) {
  if (key != platform::kKeyEnter) return;
  key = 0;
  Text2.SetFocus();
}

void Form15::Text2_KeyPress(int& key) {
  if (key != platform::kKeyEnter) return;
  key = 0;
  Combo1[0].SetFocus();
}

// The window is a local object, so the list and the choices end with it; a later opening starts
// again from the defaults.
void ShowConditionWindow(SystemState& state) {
  Form15 window(state);
  window.ShowModal();
}

}  // namespace zephon
