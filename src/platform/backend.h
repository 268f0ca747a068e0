// The back end behind windows, dialogs and printers: the Qt windows of the program, or
// the headless back end of the tests. Window code never talks to it directly: it uses
// Form, the controls, the dialogs and the printer, which call the back end installed
// here.
//
// Windows and controls keep their own state (captions, texts, lists, focus); a back end
// shows them through peers, told what changed, and reports the operator's actions back
// through the controls' ...ByUser methods.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drawing.h"

namespace zephon::platform {

class Control;
class Form;
class Timer;

// What of a window or control changed, for its peer.
enum class Aspect {
  Geometry,
  Visibility,
  Enabled,
  Text,      // caption or text
  Font,
  Colours,
  Value,     // option button, scroll bar, progress bar
  Range,     // scroll bar or progress bar limits
  Items,     // list contents as a whole
  Selection, // list index, text selection
  Picture,
  Focus,     // the window's focused control
  Style,     // key preview, alignment, word wrap, border and the like
  Repaint,   // show what has been drawn now, not at the next pass of the event loop
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Update(Aspect aspect) = 0;
  // One item inserted at or removed from `index` of a list (cheaper than Items).
  virtual void ItemInserted(int index) { Update(Aspect::Items); }
  virtual void ItemRemoved(int index) { Update(Aspect::Items); }
};

class FormPeer {
 public:
  virtual ~FormPeer() = default;
  virtual void Update(Aspect aspect) = 0;
  // Where persistent drawing on the window goes besides its recording; may be null.
  virtual SurfaceDevice* Device() = 0;
  // A peer for a control of this window (called once per control, also for controls
  // created after the window was loaded); null when the back end shows none.
  virtual std::unique_ptr<ControlPeer> CreateControlPeer(Control& control) = 0;
};

// A timer as the back end runs it: Start after every change of Interval or Enabled
// while the window is loaded, Stop when it must no longer fire.
class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  virtual void Restart() = 0;
  virtual void Stop() = 0;
};

// An installed printer and one document printed on it.
struct PageGeometry {
  double paper_width_tw = 11906;   // A4
  double paper_height_tw = 16838;
  double printable_left_tw = 0;    // printable area within the paper
  double printable_top_tw = 0;
  double printable_width_tw = 11906;
  double printable_height_tw = 16838;
};

enum class Orientation { Portrait = 1, Landscape = 2 };
enum class PrinterColorMode { Monochrome = 1, Colour = 2 };

class PrintJob : public SurfaceDevice {
 public:
  // Begins the next page (only ever called when the next page gets something drawn).
  virtual void NewPage() = 0;
  // Ends the document and sends it to the printer or the file.
  virtual void Finish() = 0;
  // The file the document is written into, for a printer that writes files; empty for
  // one that prints on paper.
  virtual std::filesystem::path OutputFile() const { return {}; }
};

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual std::string DeviceName() const = 0;
  virtual PageGeometry Geometry(Orientation orientation) const = 0;
  virtual double TwipsPerPixel() const = 0;
  virtual TextExtent MeasureText(const Font& font, std::string_view text) const = 0;
  virtual std::unique_ptr<PrintJob> StartDocument(Orientation orientation) = 0;
  // The same in a colour mode; a printer that has none prints as it is set up.
  virtual std::unique_ptr<PrintJob> StartDocumentInColourMode(Orientation orientation, PrinterColorMode mode) {
    return StartDocument(orientation);
  }
};

class Backend : public DialogBackend {
 public:
  // The peer that shows `form`; called by Form::Load.
  virtual std::unique_ptr<FormPeer> CreateFormPeer(Form& form) = 0;
  // Shows `form` modally and returns once it is hidden or unloaded.
  virtual void RunModal(Form& form) = 0;
  // Lets pending events run (timers due, operator's actions, repaints).
  virtual void DoEvents() = 0;
  virtual std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) = 0;
  // The screen's size in twips.
  virtual double ScreenWidthTwips() const = 0;
  virtual double ScreenHeightTwips() const = 0;
  // Size of a text on the screen, in twips.
  virtual TextExtent MeasureText(const Font& font, std::string_view text) const = 0;
  // The installed printers, in the platform's order.
  virtual std::vector<std::shared_ptr<PrinterDevice>> Printers() = 0;
};

// Installs `backend` for windows, dialogs and printers; returns the previous one.
std::shared_ptr<Backend> InstallBackend(std::shared_ptr<Backend> backend);
// The installed back end; a headless one when none was installed.
Backend& CurrentBackend();
// A number that changes whenever another back end is installed (state kept per back
// end, such as the current printer, starts again when it changes).
int BackendGeneration();

// Lets pending events run.
void DoEvents();
double ScreenWidthTwips();
double ScreenHeightTwips();

}  // namespace zephon::platform
