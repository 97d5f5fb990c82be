// What the window's actions need from the desktop: opening a path with the system, asking a
// question and telling the user something. The window answers with the shell and message
// boxes; tests record the calls.
#pragma once

#include <string>

namespace nerav::designer {

// The answers to the question after a successful generation.
enum class AfterGeneration { kInstall, kOpenFolder, kClose };

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a folder in the file manager or a file with its registered program; false when that
  // failed (OpenFailure then says why).
  virtual bool Open(const std::string& path) = 0;
  // Why the last Open that answered false failed, in words for a message; empty when unknown.
  virtual std::string OpenFailure() const { return {}; }
  // Asks with Yes and No buttons, No the default: a warning, for a step that replaces
  // something; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // Asks what to do with a new package: install it, open its folder (asked again afterwards)
  // or nothing. Without buttons of its own: Yes installs, No closes.
  virtual AfterGeneration AskAfterGeneration(const std::string& text, const std::string& title) {
    return AskYesNo(text, title) ? AfterGeneration::kInstall : AfterGeneration::kClose;
  }
  // Shows a message with an OK button: a problem (warning icon) or a plain notice.
  virtual void Tell(const std::string& text, const std::string& title, bool problem) = 0;
};

}  // namespace nerav::designer
