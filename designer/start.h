// Start of the designer window.
#pragma once

namespace nerav::designer {

// Opens the designer window and runs it until it is closed; returns the exit status. Builds
// without the window define it to say so and return 1.
int StartDesigner(int argc, char** argv);

// The width in device pixels of the screen the window would open on, for `nerav make --width
// screen`; 0 without a display (or in builds without the window).
int MeasureScreenWidth(int argc, char** argv);

}  // namespace nerav::designer
