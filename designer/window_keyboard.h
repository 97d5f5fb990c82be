// The window's keyboard and mouse: a click on an option's label toggles its box, a ring marks
// the option or button that has the keyboard focus, Enter in the name field generates, Tab
// follows the page (steps 1, 2, 3), and step 1 has an "Open picture…" button naming Ctrl+O.
#pragma once

class QPushButton;
class QWidget;

namespace nerav::designer {

// Sets all that up on the window (found by the controls' form names); answers the "Open
// picture…" button, for the caller to connect.
QPushButton* SetUpKeyboardAndMouse(QWidget& window);

}  // namespace nerav::designer
