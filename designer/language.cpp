// Choosing and installing the window's language.
#include "designer/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace nerav::designer {
namespace {

const QString kEnglish = QStringLiteral("en");
const QString kChinese = QStringLiteral("zh_CN");
// The object name of the translators InstallLanguage made, so that a later call replaces them.
const QString kTranslatorName = QStringLiteral("nerav-language");

// Loads one translation file into a translator owned by the application; false when missing.
bool Install(const QLocale& locale, const QString& file, const QStringList& folders) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(kTranslatorName);
  for (const QString& folder : folders) {
    if (translator->load(locale, file, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return true;
    }
  }
  delete translator;
  return false;
}

}  // namespace

QString ChooseLanguage(const std::string& requested) {
  if (!requested.empty()) return QString::fromStdString(requested);
  const QStringList entries = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'));
  for (const QString& entry : entries) {
    if (entry.startsWith(QLatin1String("zh"))) return kChinese;
    if (entry.startsWith(QLatin1String("en"))) return kEnglish;
  }
  return QLocale::system().language() == QLocale::Chinese ? kChinese : kEnglish;
}

void InstallLanguage(const QString& language) {
  for (QTranslator* earlier : QCoreApplication::instance()->findChildren<QTranslator*>(
           kTranslatorName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(earlier);
    delete earlier;
  }
  const QLocale locale(language);
  QLocale::setDefault(locale);
  // An installed copy next to the program wins over the one built in, so that a translation
  // can be updated without rebuilding.
  const QString installed =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/nerav/translations");
  Install(locale, QStringLiteral("nerav"), {installed, QStringLiteral(":/i18n")});
  Install(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

bool SpeaksEnglish() {
  return QLocale().language() != QLocale::Chinese;
}

}  // namespace nerav::designer
