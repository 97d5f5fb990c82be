// The texts printed on the mask pictures, in each language the window speaks.
#pragma once

#include <QString>
#include <array>

namespace nerav::masks {

struct MaskTexts {
  QString suffix;  // of the file names: "" for Chinese, "_en" for English
  // The browser mock-up's page (its frame texts are designer/frame_texts').
  std::array<QString, 6> startLinks;
  QString searchButton, startFooter;
  // The form's steps and labels.
  QString dropStep, dropHint, optionsStep, alignHeading, alignLeft, alignRight, alignCentre;
  QString stretchLeft, stretchRight, stretchUnit, stretchHint;
  QString toneDark, toneLight, toneHint;
  QString generateStep, themeName, themeNameHint;
};

// Chinese, the window's own texts, and English.
const MaskTexts& ChineseTexts();
const MaskTexts& EnglishTexts();

}  // namespace nerav::masks
