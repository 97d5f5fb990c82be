// The designer's font: 微软雅黑 where it is installed, else a CJK sans-serif that Debian ships.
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

}  // namespace nerav::designer
