// What the window's actions need from the desktop: opening a path with the system, asking a
// yes/no question and telling the user something. The window answers with the shell and
// message boxes; tests record the calls.
#pragma once

#include <string>

namespace nerav::designer {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a folder in the file manager or a file with its registered program; false when that
  // could not be started.
  virtual bool Open(const std::string& path) = 0;
  // Asks with Yes and No buttons; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // Shows a message with an OK button: a problem (warning icon) or a plain notice.
  virtual void Tell(const std::string& text, const std::string& title, bool problem) = 0;
};

}  // namespace nerav::designer
