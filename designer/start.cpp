// Start of the designer: the display check, the application object, the language, the one
// window with the picture of the command line dropped, and its event loop; and the screen's width
// for `nerav make --width screen`.
#include "designer/start.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <memory>

#include "designer/failure_text.h"
#include "designer/language.h"
#include "designer/window.h"
#include "designer/window_actions.h"

namespace nerav::designer {
namespace {

// Whether a window can be shown at all: without this check Qt ends the program with its own
// message when no display server answers.
bool DisplayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
    return true;  // offscreen, vnc, ...: no display server needed
  }
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

// The program's catalogue for the command line in `language` (as ChooseLanguage takes it);
// nullptr for English, which the sources speak.
std::shared_ptr<const QTranslator> CommandLineCatalogue(const std::string& language) {
  const QString chosen = ChooseLanguage(language);
  auto translator = std::make_shared<QTranslator>();
  if (chosen == QStringLiteral("en") ||
      !translator->load(QLocale(chosen), QStringLiteral("nerav"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
    return nullptr;
  }
  return translator;
}

}  // namespace

std::function<std::string(const char* english)> CommandLineTranslator(const std::string& language) {
  const std::shared_ptr<const QTranslator> translator = CommandLineCatalogue(language);
  if (!translator) return {};
  return [translator](const char* english) {
    return translator->translate("cli", english).toStdString();
  };
}

std::function<std::string(const DraftFailure&)> CommandLineFailureText(
    const std::string& language) {
  const std::shared_ptr<const QTranslator> translator = CommandLineCatalogue(language);
  if (!translator) return {};
  return [translator](const DraftFailure& failure) {
    QString said = FailureText(failure, [&translator](const char* english) {
      const QString text = translator->translate("Failures", english);
      return text.isEmpty() ? QString::fromUtf8(english) : text;
    });
    // A line of the command line ends without a full stop.
    if (said.endsWith(QStringLiteral("。"))) said.chop(1);
    return said.toStdString();
  };
}

int StartDesigner(int argc, char** argv, const StartRequest& request) {
  if (!DisplayAvailable()) {
    const char* english =
        QT_TRANSLATE_NOOP("cli", "no display: use `nerav make` to build a theme without a window");
    const auto translate = CommandLineTranslator(request.language);
    const std::string said = translate ? translate(english) : std::string();
    std::cerr << "nerav: " << (said.empty() ? english : said) << '\n';
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nerav"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  InstallLanguage(ChooseLanguage(request.language));
  NeravUI window;
  WindowActions* actions = ConnectActions(window);
  window.SizeToScreen();
  window.show();
  if (!request.picture.empty()) {
    // Dropped once the window shows, so that a message about it has its window behind it.
    QTimer::singleShot(0, actions,
                       [actions, picture = request.picture] { actions->Drop({picture}); });
  }
  return QApplication::exec();
}

int MeasureScreenWidth(int argc, char** argv) {
  // Without a display Qt would end the program instead of answering.
  if (!DisplayAvailable()) return 0;
  QGuiApplication application(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr
             ? 0
             : static_cast<int>(screen->geometry().width() * screen->devicePixelRatio());
}

}  // namespace nerav::designer
