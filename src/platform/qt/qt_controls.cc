/*
 * Joins each control of the window's model to the Qt widget that shows it, in both directions.
 * Model changes arrive through Update, which handles the common aspects and then hands the aspect
 * to the peer's UpdateOwn; what the operator does arrives as widget signals or through the event
 * filter and reaches the model inside GuardedCall. While model state is written to the widget,
 * syncing_ is up, so that signals set off by the writing are not taken for the operator's. A
 * handler may end the peer in mid-call, so code that needs the peer afterwards checks a QPointer
 * first.
 */
#include "platform/qt/qt_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <utility>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_guard.h"
#include "platform/qt/qt_render.h"

namespace zephon::platform::qt {

QtControlPeer::QtControlPeer(Control& control, Form& form, QWidget* widget)
    : model_(control), form_(form), widget_(widget) {
  // A negative index means a control that stands alone, shown by its bare name; otherwise the
  // index is added, so index 2 gives the name followed by "(2)".
  widget_->setObjectName(QString::fromStdString(control.Index() < 0 ? control.Name()
                                                                    : control.Name() + "(" +
                                                                          std::to_string(control.Index()) + ")"));
  widget_->installEventFilter(this);
  // Without tracking, Qt reports moves only while a button is held down, and eventFilter would
  // miss the others.
  widget_->setMouseTracking(true);
}

// The peer can end inside an event or signal of its own widget, so the widget is hidden at once
// but deleted later by Qt's event loop. The filter comes off first, so that hiding sends nothing
// to a half-destroyed peer.
QtControlPeer::~QtControlPeer() {
  widget_->removeEventFilter(this);
  widget_->hide();
  widget_->deleteLater();
}

// Positions the widget inside its frame's widget when the control has a container whose peer
// exists, and otherwise under the parent it already has. A frame without a peer yet changes
// nothing; the next Geometry update tries again.
void QtControlPeer::PlaceWidget() {
  QWidget* parent = widget_->parentWidget();
  if (Frame* frame = model_.Container()) {
    if (auto* frame_peer = dynamic_cast<QtControlPeer*>(frame->Peer())) parent = frame_peer->Widget();
  }
  if (parent != widget_->parentWidget()) {
    widget_->setParent(parent);
    // Qt hides a widget when its parent changes, so the model's visibility has to be applied
    // again.
    widget_->setVisible(model_.Visible());
  }
  // A control of zero or negative size still gets a widget of one pixel each way.
  widget_->setGeometry(ToPixels(model_.Left()), ToPixels(model_.Top()), std::max(1, ToPixels(model_.Width())),
                       std::max(1, ToPixels(model_.Height())));
}

// Common aspects are applied here first, then UpdateOwn runs for the same aspect, so a peer can
// refine what was just set: LabelPeer adds its background to the palette written here. The flag is
// simply lowered at the end, not restored to its former value, so an Update nested in another
// would end the protection of the outer one early.
void QtControlPeer::Update(Aspect aspect) {
  syncing_ = true;
  switch (aspect) {
    case Aspect::Geometry: PlaceWidget(); break;
    case Aspect::Visibility: widget_->setVisible(model_.Visible()); break;
    case Aspect::Enabled: widget_->setEnabled(model_.Enabled()); break;
    case Aspect::Font: widget_->setFont(ScreenFont(model_.GetFont())); break;
    case Aspect::Colours: {
      // The disabled look keeps the style's greyed text, so a disabled control shows it.
      QPalette palette = widget_->palette();
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ToQColor(model_.ForeColor()));
        palette.setColor(group, QPalette::ButtonText, ToQColor(model_.ForeColor()));
        palette.setColor(group, QPalette::Text, ToQColor(model_.ForeColor()));
      }
      widget_->setPalette(palette);
      break;
    }
    default: break;
  }
  UpdateOwn(aspect);
  syncing_ = false;
}

// The window's model sees each key first (KeyDown, then KeyPress, through the window's
// key preview); the widget acts on what is left, as the operator typed it.
bool QtControlPeer::FilterKey(QKeyEvent& event) {
  // Either form_ call can run a handler that closes the window and destroys this peer; from then
  // on no member may be touched, only the locals.
  QPointer<QtControlPeer> alive(this);
  bool consumed = false;
  GuardedCall([&] {
    const int key_code = KeyCode(event);
    // A key code of 0 has no KeyDown to send. When KeyDown gives back 0 the key is used up, and
    // KeyPress is not sent.
    if (key_code != 0 && form_.FilterKeyDown(&model_, key_code, ShiftState(event)) == 0) {
      consumed = true;
      return;
    }
    if (!alive) return;
    const int code = CharacterCode(event);
    // Keys that type no character, such as the arrows, stop here and are left to the widget.
    if (code == 0) return;
    const int left = form_.FilterKeyPress(&model_, code);
    if (!alive) return;
    // A result of 0 swallows the character. If a handler turns 97 ("a") into 65 ("A"), the peer is
    // asked with code 65 and changed true; a text box then inserts "A" itself and reports the key
    // consumed, so that Qt does not also type "a".
    consumed = left == 0 || HandleLeftoverKey(left, left != code);
  });
  // With the peer gone the event counts as consumed, so that Qt does not pass it on to a widget
  // about to be deleted.
  return consumed || !alive;
}

// Serves the peers that called ForwardMouseClicks, whose widgets have no click signal of their own
// in use here. Qt sends press, release, double click, release: the first release is the click, the
// double click fires its own event, and the last release is dropped.
void QtControlPeer::FilterMouseButton(const QMouseEvent& event) {
  if (!forwards_clicks_ || event.button() != Qt::LeftButton) return;
  if (event.type() == QEvent::MouseButtonDblClick) {
    // Set before the handler runs, since the peer may not exist afterwards.
    releasing_double_click_ = true;
    GuardedCall([this] {
      if (model_.IsUsable()) model_.FireDblClick();
    });
    return;
  }
  if (event.type() != QEvent::MouseButtonRelease) return;
  // Reads the flag and lowers it in one step, so only the release that ends the double click is
  // skipped.
  if (std::exchange(releasing_double_click_, false)) return;
  // A button let go outside the widget is no click.
  if (widget_->rect().contains(event.position().toPoint())) GuardedCall([this] { model_.ClickByUser(); });
}

// Returning true keeps the event from the widget. Mouse and focus events are normally let through,
// so that the widget still does its own work, such as placing the caret.
bool QtControlPeer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: return FilterKey(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      // The handler may close the window and this peer with it.
      QPointer<QtControlPeer> alive(this);
      FilterMouseButton(static_cast<QMouseEvent&>(*event));
      return !alive;
    }
    case QEvent::FocusIn: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus given by the program, or coming back with the window's activation, is not a move by
      // the operator. Tab, a click or a shortcut is, unless the model already has the focus there.
      if (reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason && !model_.HasFocus())
        GuardedCall([this] { model_.FocusByUser(); });
      return false;
    }
    case QEvent::MouseMove: {
      const QPointF at = static_cast<QMouseEvent*>(event)->position();
      // Qt gives the place in pixels within the widget; the model counts in twips.
      GuardedCall([this, at] { model_.MouseMoveByUser(at.x() * kTwipsPerScreenPixel, at.y() * kTwipsPerScreenPixel); });
      return false;
    }
    default: return false;
  }
}

namespace {

// Shows a command button as its caption, or as a drawn printer when its font is the printer symbol
// font. Clicks by mouse or by the widget's own keys both come through the clicked signal.
class ButtonPeer final : public QtControlPeer {
 public:
  ButtonPeer(CommandButton& button, Form& form, QWidget& parent)
      : QtControlPeer(button, form, new QPushButton(&parent)), button_(button) {
    auto* widget = static_cast<QPushButton*>(Widget());
    // In a dialog Qt would otherwise let Enter press an auto-default button by itself; here Enter
    // goes through the model's key handling.
    widget->setAutoDefault(false);
    QObject::connect(widget, &QPushButton::clicked, this, [this] { GuardedCall([this] { button_.ClickByUser(); }); });
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    // Font decides between icon and caption and sets the icon's size, and Colours sets its ink, so
    // these aspects redraw the face as Text does.
    if (aspect != Aspect::Text && aspect != Aspect::Font && aspect != Aspect::Colours) return;
    auto* widget = static_cast<QPushButton*>(Widget());
    if (IsPrinterSymbolFont(button_.GetFont())) {
      // The icon follows the font size but is never smaller than 12 pixels: a result of 9 becomes
      // 12.
      const int size = std::max(12, ToPixels(button_.FontSize() * kTwipsPerPoint));
      widget->setText({});
      widget->setIcon(QIcon(QPixmap::fromImage(PrinterIcon(size, button_.ForeColor()))));
      widget->setIconSize(QSize(size, size));
    } else {
      widget->setIcon(QIcon());
      widget->setText(ToQString(button_.Caption()));
    }
  }
  bool HandleLeftoverKey(int code, bool changed) override {
    // Enter is handed to the model's default action. For another key, one changed by a handler is
    // swallowed, since the widget would act on the original; an unchanged one goes on, so the
    // space bar still presses the button.
    if (code != kKeyEnter) return changed;
    button_.DefaultKeyAction(code);
    return true;
  }

 private:
  CommandButton& button_;
};

class LabelPeer final : public QtControlPeer {
 public:
  LabelPeer(Label& label, Form& form, QWidget& parent)
      : QtControlPeer(label, form, new QLabel(&parent)), label_(label) {
    // QLabel guesses the format by default and would read a caption containing tags as rich text.
    static_cast<QLabel*>(Widget())->setTextFormat(Qt::PlainText);
    ForwardMouseClicks();
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    auto* widget = static_cast<QLabel*>(Widget());
    switch (aspect) {
      case Aspect::Text: widget->setText(ToQString(CaptionWithoutAccelerator(label_.Caption()))); break;
      // Style and Colours are handled together because transparency and background colour depend
      // on each other: BackColor shows only while the background is filled.
      case Aspect::Style:
      case Aspect::Colours: {
        widget->setWordWrap(label_.WordWrap());
        widget->setAlignment(AlignmentOf(label_.GetAlignment()) | Qt::AlignTop);
        widget->setAutoFillBackground(!label_.Transparent());
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToQColor(label_.BackColor()));
        widget->setPalette(palette);
        break;
      }
      default: break;
    }
  }

 private:
  static Qt::Alignment AlignmentOf(Alignment alignment) {
    return alignment == Alignment::Right ? Qt::AlignRight : alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
  }
  Label& label_;
};

// Keeps a one-line edit and the model's text, caret and selection in step. Unchanged keys are
// typed by Qt and reported by textEdited; keys changed by a handler are typed in
// HandleLeftoverKey.
class TextBoxPeer final : public QtControlPeer {
 public:
  TextBoxPeer(TextBox& box, Form& form, QWidget& parent)
      : QtControlPeer(box, form, new QLineEdit(&parent)), box_(box) {
    ForwardMouseClicks();
    auto* widget = static_cast<QLineEdit*>(Widget());
    QObject::connect(widget, &QLineEdit::textEdited, this, [this, widget](const QString& text) {
      if (!syncing_) GuardedCall([&] { Edited(text, widget->cursorPosition()); });
    });
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    auto* widget = static_cast<QLineEdit*>(Widget());
    switch (aspect) {
      case Aspect::Text:
        // setText drops the undo history and the selection, so it is called only when the text
        // really differs, not when the model echoes what was just typed.
        if (FromQString(widget->text()) != box_.Text()) widget->setText(ToQString(box_.Text()));
        widget->setCursorPosition(box_.SelStart());
        break;
      case Aspect::Selection:
        if (box_.SelLength() > 0) widget->setSelection(box_.SelStart(), box_.SelLength());
        else widget->setCursorPosition(box_.SelStart());
        break;
      case Aspect::Style:
        widget->setReadOnly(box_.Locked());
        // A MaxLength of 0 or less means no limit of the model's own; 32767 is QLineEdit's
        // default.
        widget->setMaxLength(box_.MaxLength() > 0 ? box_.MaxLength() : 32767);
        widget->setAlignment(box_.GetAlignment() == Alignment::Right    ? Qt::AlignRight
                             : box_.GetAlignment() == Alignment::Center ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft);
        break;
      default: break;
    }
  }
  // Enter and Escape do nothing more in a box; a key changed by a handler is typed as
  // the handler left it.
  bool HandleLeftoverKey(int code, bool changed) override {
    if (code == kKeyEnter || code == kKeyEscape) return true;
    // An unchanged key is left to the widget, which types it and signals the edit.
    if (!changed) return false;
    auto* widget = static_cast<QLineEdit*>(Widget());
    if (widget->isReadOnly()) return true;
    // With 44 (",") changed to 46 ("."), a full stop goes in at the caret, replacing any
    // selection. Control codes below 32 other than backspace insert nothing.
    if (code == kKeyBackspace) widget->backspace();
    else if (code >= 32) widget->insert(ToQString(std::string(1, static_cast<char>(code))));
    Edited(widget->text(), widget->cursorPosition());
    return true;
  }

 private:
  // Brings the text to Windows-1252 before the model sees it; the whole conversion result goes
  // along with the text and the caret.
  void Edited(const QString& text, int caret) {
    const Windows1252Text converted = ConvertToWindows1252(text.toUtf8().toStdString());
    box_.EditedByUser(converted.text, caret, converted);
  }

  TextBox& box_;
};

// The list boxes, including the folder and file lists.
class ListPeer final : public QtControlPeer {
 public:
  ListPeer(ListControl& list, Form& form, QWidget& parent)
      : QtControlPeer(list, form, new QListWidget(&parent)), list_(list) {
    auto* widget = static_cast<QListWidget*>(Widget());
    widget->setUniformItemSizes(true);  // one line each: long archive lists scroll at once
    // The selection, not the current row: a list taking the focus makes its first line
    // current without the operator choosing it.
    QObject::connect(widget, &QListWidget::itemSelectionChanged, this, [this, widget] {
      const auto chosen = widget->selectedItems();
      const int row = chosen.isEmpty() ? -1 : widget->row(chosen.front());
      // Writes from the model, an emptied selection and a row the model already holds are not
      // choices by the operator.
      if (!syncing_ && row >= 0 && row != list_.ListIndex()) GuardedCall([&] { list_.SelectByUser(row); });
    });
    // The double click may replace the items (a folder opened): it runs once the
    // widget's own signal is over.
    QObject::connect(widget, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
      // The peer is the timer's context, so if it ends before the call is due, Qt drops the call.
      QTimer::singleShot(0, this, [this] { GuardedCall([this] { list_.DoubleClickByUser(); }); });
    });
    // Filled here because the round of updates in CreateQtControlPeer leaves Items out. The call
    // reaches this class's UpdateOwn, since the base part is already built.
    Update(Aspect::Items);
  }
  // The model must hold the new item before this call, because MakeItem reads it from there. Qt
  // shifts its own current row on an insertion, so the model's selection is shown again.
  void ItemInserted(int index) override {
    syncing_ = true;
    static_cast<QListWidget*>(Widget())->insertItem(index, MakeItem(index));
    ShowSelection();
    syncing_ = false;
  }
  void ItemRemoved(int index) override {
    syncing_ = true;
    // takeItem hands the item over to the caller, which must delete it.
    delete static_cast<QListWidget*>(Widget())->takeItem(index);
    ShowSelection();
    syncing_ = false;
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    auto* widget = static_cast<QListWidget*>(Widget());
    if (aspect == Aspect::Items) {
      widget->clear();
      for (int index = 0; index < list_.ListCount(); ++index) widget->addItem(MakeItem(index));
    }
    if (aspect == Aspect::Items || aspect == Aspect::Selection) {
      ShowSelection();
      // Comes after ShowSelection, because making a row current can scroll the list. An index
      // outside the present rows is ignored, as is 0.
      if (list_.TopIndex() > 0 && list_.TopIndex() < widget->count())
        widget->scrollToItem(widget->item(list_.TopIndex()), QAbstractItemView::PositionAtTop);
    }
  }

 private:
  // Callers hold syncing_ up, or the change of selection would return to the model as a choice.
  void ShowSelection() {
    auto* widget = static_cast<QListWidget*>(Widget());
    widget->setCurrentRow(list_.ListIndex());
    if (list_.ListIndex() < 0) widget->clearSelection();
  }
  QListWidgetItem* MakeItem(int index) const {
    auto* item = new QListWidgetItem(Shown(index));
    if (list_.ItemBold(index)) {
      QFont font = Widget()->font();
      font.setBold(true);
      item->setFont(font);
    }
    return item;
  }
  // A folder list shows each folder as the model names it.
  QString Shown(int index) const {
    if (list_.Kind() != ControlKind::DirListBox) return ToQString(list_.List(index));
    return ToQString(static_cast<const DirListBox&>(list_).ItemCaption(index));
  }
  ListControl& list_;
};

// A drop-down list whose choice follows the model's ListIndex. It needs no syncing_ test in its
// slot: activated is sent only when the operator picks an entry, not when setCurrentIndex is
// called.
class ComboPeer final : public QtControlPeer {
 public:
  ComboPeer(ComboBox& combo, Form& form, QWidget& parent)
      : QtControlPeer(combo, form, new QComboBox(&parent)), combo_(combo) {
    QObject::connect(static_cast<QComboBox*>(Widget()), &QComboBox::activated, this,
                     [this](int index) { GuardedCall([&] { combo_.SelectByUser(index); }); });
    Update(Aspect::Items);
  }
  void ItemInserted(int index) override {
    syncing_ = true;
    static_cast<QComboBox*>(Widget())->insertItem(index, ToQString(combo_.List(index)));
    // Qt makes the first entry put into an empty combo box current by itself; setting the model's
    // index, which may be -1 for no choice, undoes that.
    static_cast<QComboBox*>(Widget())->setCurrentIndex(combo_.ListIndex());
    syncing_ = false;
  }
  void ItemRemoved(int index) override {
    syncing_ = true;
    static_cast<QComboBox*>(Widget())->removeItem(index);
    // Removing an entry can make Qt move its current index, so the model's is set again.
    static_cast<QComboBox*>(Widget())->setCurrentIndex(combo_.ListIndex());
    syncing_ = false;
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    auto* widget = static_cast<QComboBox*>(Widget());
    if (aspect == Aspect::Items) {
      widget->clear();
      for (const std::string& item : combo_.Items()) widget->addItem(ToQString(item));
    }
    if (aspect == Aspect::Items || aspect == Aspect::Selection) widget->setCurrentIndex(combo_.ListIndex());
  }

 private:
  ComboBox& combo_;
};

// An option button or check box that takes a click anywhere on it, as the window's
// model places it, not only on its mark and caption.
template <typename QtButton>
class WholeAreaButton final : public QtButton {
 public:
  using QtButton::QtButton;

 protected:
  // The base class depends on the template parameter, so rect() is found only through this->.
  bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

// Option buttons and check boxes: the model decides the state, the widget shows it.
template <typename Model, typename QtButton>
class ToggleButtonPeer final : public QtControlPeer {
  using ButtonWidget = WholeAreaButton<QtButton>;

 public:
  ToggleButtonPeer(Model& model, Form& form, QWidget& parent)
      : QtControlPeer(model, form, new ButtonWidget(&parent)), toggle_(model) {
    auto* widget = static_cast<ButtonWidget*>(this->Widget());
    // Qt would otherwise switch off the other radio buttons under the same parent on its own;
    // which one is on is for the model to say.
    widget->setAutoExclusive(false);
    QObject::connect(widget, &ButtonWidget::clicked, this, [this] {
      QPointer<QtControlPeer> alive(this);
      GuardedCall([this] { toggle_.ClickByUser(); });
      // Qt has already flipped the mark when clicked arrives. If an option button that is on is
      // clicked and the model keeps it on, Qt has cleared the mark and this puts it back.
      if (alive) Update(Aspect::Value);
    });
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    auto* widget = static_cast<ButtonWidget*>(this->Widget());
    if (aspect == Aspect::Text) widget->setText(ToQString(toggle_.Caption()));
    if (aspect == Aspect::Value) widget->setChecked(toggle_.Value());
  }

 private:
  Model& toggle_;
};

// A group box that also serves as parent widget for the controls inside it, which PlaceWidget
// moves there.
class FramePeer final : public QtControlPeer {
 public:
  FramePeer(Frame& frame, Form& form, QWidget& parent)
      : QtControlPeer(frame, form, new QGroupBox(&parent)), frame_(frame) {
    ForwardMouseClicks();
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    if (aspect == Aspect::Text) static_cast<QGroupBox*>(Widget())->setTitle(ToQString(frame_.Caption()));
  }

 private:
  Frame& frame_;
};

class ScrollBarPeer final : public QtControlPeer {
 public:
  ScrollBarPeer(HScrollBar& bar, Form& form, QWidget& parent)
      : QtControlPeer(bar, form, new QScrollBar(Qt::Horizontal, &parent)), bar_(bar) {
    QObject::connect(static_cast<QScrollBar*>(Widget()), &QScrollBar::valueChanged, this, [this](int value) {
      // valueChanged is also sent when the program sets the range or value, hence the test.
      if (!syncing_) GuardedCall([&] { bar_.ScrollByUser(value); });
    });
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    if (aspect != Aspect::Range && aspect != Aspect::Value) return;
    auto* widget = static_cast<QScrollBar*>(Widget());
    // The model may run backwards, which Qt's range cannot. With Min 100 and Max 0 the range
    // becomes 0 to 100, drawn inverted, so 100 lies at the left and the value needs no conversion.
    widget->setInvertedAppearance(bar_.Min() > bar_.Max());
    widget->setRange(std::min(bar_.Min(), bar_.Max()), std::max(bar_.Min(), bar_.Max()));
    widget->setSingleStep(bar_.SmallChange());
    widget->setPageStep(bar_.LargeChange());
    // Set after the range, because Qt forces a value into the range in force at that moment.
    widget->setValue(bar_.Value());
  }

 private:
  HScrollBar& bar_;
};

class ProgressBarPeer final : public QtControlPeer {
 public:
  ProgressBarPeer(ProgressBar& bar, Form& form, QWidget& parent)
      : QtControlPeer(bar, form, new QProgressBar(&parent)), bar_(bar) {
    static_cast<QProgressBar*>(Widget())->setTextVisible(false);
    ForwardMouseClicks();
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    if (aspect != Aspect::Range && aspect != Aspect::Value) return;
    auto* widget = static_cast<QProgressBar*>(Widget());
    // The range goes first: QProgressBar ignores a value outside it.
    widget->setRange(bar_.Min(), bar_.Max());
    widget->setValue(bar_.Value());
  }

 private:
  ProgressBar& bar_;
};

// Shows a picture in a label, scaled to the control when Stretch is on; without a picture the
// label is emptied.
class ImagePeer final : public QtControlPeer {
 public:
  ImagePeer(Image& image, Form& form, QWidget& parent)
      : QtControlPeer(image, form, new QLabel(&parent)), image_(image) {
    ForwardMouseClicks();
  }

 protected:
  void UpdateOwn(Aspect aspect) override {
    if (aspect != Aspect::Picture && aspect != Aspect::Style) return;
    auto* widget = static_cast<QLabel*>(Widget());
    widget->setScaledContents(image_.Stretch());
    if (image_.GetPicture()) widget->setPixmap(QPixmap::fromImage(ToQImage(*image_.GetPicture())));
    else widget->clear();
  }

 private:
  Image& image_;
};

// The cast is unchecked: Model must be the type that the control's Kind stands for, as the switch
// below pairs them.
template <typename Peer, typename Model>
std::unique_ptr<ControlPeer> Make(Control& control, Form& form, QWidget& window) {
  return std::make_unique<Peer>(static_cast<Model&>(control), form, window);
}

}  // namespace

// Builds the peer for the control's kind, then applies the model's present state. This is done
// after construction because the base constructor could not yet reach the derived UpdateOwn. Every
// new kind needs a case that sets a peer or returns, since the loop uses the peer without a test.
std::unique_ptr<ControlPeer> CreateQtControlPeer(Control& control, Form& form, QWidget& window) {
  std::unique_ptr<ControlPeer> peer;
  switch (control.Kind()) {
    case ControlKind::CommandButton: peer = Make<ButtonPeer, CommandButton>(control, form, window); break;
    case ControlKind::Label: peer = Make<LabelPeer, Label>(control, form, window); break;
    case ControlKind::TextBox: peer = Make<TextBoxPeer, TextBox>(control, form, window); break;
    case ControlKind::ListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox: peer = Make<ListPeer, ListControl>(control, form, window); break;
    case ControlKind::ComboBox: peer = Make<ComboPeer, ComboBox>(control, form, window); break;
    case ControlKind::OptionButton:
      peer = Make<ToggleButtonPeer<OptionButton, QRadioButton>, OptionButton>(control, form, window);
      break;
    case ControlKind::CheckBox: peer = Make<ToggleButtonPeer<CheckBox, QCheckBox>, CheckBox>(control, form, window); break;
    case ControlKind::Frame: peer = Make<FramePeer, Frame>(control, form, window); break;
    case ControlKind::HScrollBar: peer = Make<ScrollBarPeer, HScrollBar>(control, form, window); break;
    case ControlKind::ProgressBar: peer = Make<ProgressBarPeer, ProgressBar>(control, form, window); break;
    case ControlKind::Image: peer = Make<ImagePeer, Image>(control, form, window); break;
    // A timer has no widget, so callers must expect a null peer for it.
    case ControlKind::Timer: return nullptr;
  }
  // Text comes before Selection, which needs characters to select, and Geometry before Visibility,
  // so that a control is in its place before it is shown.
  for (Aspect aspect : {Aspect::Font, Aspect::Colours, Aspect::Text, Aspect::Style, Aspect::Range, Aspect::Value,
                        Aspect::Picture, Aspect::Selection, Aspect::Enabled, Aspect::Geometry, Aspect::Visibility})
    peer->Update(aspect);
  return peer;
}

}  // namespace zephon::platform::qt
