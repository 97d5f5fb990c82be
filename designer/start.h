// Start of the designer window.
#pragma once

#include <functional>
#include <string>

#include "designer/draft_failure.h"

namespace nerav::designer {

// What the command line asks of the window.
struct StartRequest {
  std::string picture;   // dropped once the window shows; empty for none
  std::string language;  // "en" or "zh_CN"; empty to follow LANGUAGE and the system locale
};

// Opens the designer window and runs it until it is closed; returns the exit status. Without a
// display it says so in one line and returns 1; builds without the window say that instead.
int StartDesigner(int argc, char** argv, const StartRequest& request);

// Looks the command line's messages up in the program's catalogue (context "cli") for
// `language`, or when empty for the language the window would choose (LANGUAGE, then the system
// locale); an empty answer for a text without a translation. None for English, and in builds
// without the window.
std::function<std::string(const char* english)> CommandLineTranslator(const std::string& language);
// The draft's failures for the command line in that language, in the window's sentences (context
// "Failures"); none for English (DescribeFailure says them), and in builds without the window.
std::function<std::string(const DraftFailure&)> CommandLineFailureText(const std::string& language);

// The width in device pixels of the screen the window would open on, for `nerav make --width
// screen`; 0 without a display (or in builds without the window).
int MeasureScreenWidth(int argc, char** argv);

}  // namespace nerav::designer
