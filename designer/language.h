// The window's language: chosen from the command line, LANGUAGE or the system locale, then
// installed as Qt translators (the program's own texts and Qt's dialogs).
#pragma once

#include <QString>
#include <string>

namespace nerav::designer {

// "en" or "zh_CN": `requested` when given, else the first of LANGUAGE's entries that is
// English or Chinese, else the system locale's language (Chinese gives zh_CN, any other en).
QString ChooseLanguage(const std::string& requested);

// Makes `language` the default locale and installs its translations into the application, in
// place of those of an earlier call. Call once the application object exists.
void InstallLanguage(const QString& language);

// True when the window speaks English (the default locale is not Chinese).
bool SpeaksEnglish();

}  // namespace nerav::designer
