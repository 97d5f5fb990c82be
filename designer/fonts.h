// The designer's font: 微软雅黑 where it is installed, else a CJK sans-serif that Debian ships;
// and the look of the buttons added beside the form's own (framed, so they read as buttons).
#pragma once

#include <QFont>
#include <QStringList>

namespace nerav::designer {

inline QFont DesignerFont(int pixelSize, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("Droid Sans Fallback")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

inline QString FramedButtonStyle() {
  return QStringLiteral(
      "QPushButton { color: white; background: #444444; border: 1px solid #777777; "
      "padding: 0 6px; }"
      "QPushButton:hover { background: #505050; }"
      "QPushButton:pressed { background: #2a2a2a; }");
}

}  // namespace nerav::designer
