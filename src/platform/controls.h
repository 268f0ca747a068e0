// The controls of a window, every family of them. A window class declares them as
// members, named as the window's design names them, and binds their events to its
// methods:
//
//   class Form8 : public Form {
//    public:
//     Form8() : Form("Form8") {
//       Command1.OnClick([this] { Command1_Click(); });
//       Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
//     }
//     CommandButton Command1{*this, "Command1"};
//     ControlArray<TextBox> Text1{*this, "Text1", 3};  // Text1[0] .. Text1[2]
//     ...
//   };
//
// Positions and sizes are in twips, relative to the window's drawing area or to the
// frame holding the control. Texts are Windows-1252.
//
// Event semantics the window code relies on:
// - Change fires whenever a text box's Text changes, also when code assigns it, and
//   handlers may assign texts again (the events nest).
// - Click fires when code sets ListIndex of a list or combo box to another item, and
//   when code sets an option button's Value to true.
// - KeyPress carries a key code the handler may change; 0 swallows the key. With the
//   window's KeyPreview on, Form_KeyPress sees the key first.
// - Focus: SetFocus moves the focus; the control losing it gets LostFocus, then the one
//   receiving it GotFocus (unless a LostFocus handler moved the focus elsewhere).
// - The ...ByUser methods act as the operator would (tests call them; the Qt back end
//   calls them for real clicks and keys): they do nothing on a hidden or disabled
//   control.
//
// The families: what every control has, and the frame (control.h); labels and buttons
// (buttons_and_labels.h); the text box (text_box.h); list and combo boxes
// (list_controls.h); the folder and file lists (folder_lists.h); the scroll and
// progress bars (bars.h); the image (image_control.h); the timer (timer.h). Key codes
// and accelerators are in keys.h, control arrays in control_array.h.
#pragma once

#include "platform/bars.h"
#include "platform/buttons_and_labels.h"
#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/folder_lists.h"
#include "platform/image_control.h"
#include "platform/keys.h"
#include "platform/list_controls.h"
#include "platform/text_box.h"
#include "platform/timer.h"
