// What the generate button needs from the desktop: opening a path with the system and asking
// a yes/no question. The window answers with the shell and a message box; tests record calls.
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
};

}  // namespace nerav::designer
