// Drawing the frame's texts of the mock-up: the places and fonts the mask drawing used.
#include "designer/frame_texts.h"

#include <QPainter>

#include "designer/fonts.h"
#include "designer/text_places.h"

namespace nerav::designer {
namespace {

// The five strings the mock-up's frame shows, one set per language.
struct FrameTexts {
  QString windowTitle, searchHint, bookmarks, tabTitle, statusDone;
};

// Built once on first use; every language but kEnglish gets the Chinese texts.
const FrameTexts& TextsOf(Language language) {
  static const FrameTexts chinese{QStringLiteral("新标签页 - Nerav 浏览器"), QStringLiteral("搜索"),
                                  QStringLiteral("收藏"), QStringLiteral("新标签页"),
                                  QStringLiteral("完成")};
  static const FrameTexts english{QStringLiteral("New Tab - Nerav Browser"),
                                  QStringLiteral("Search"), QStringLiteral("Saved"),
                                  QStringLiteral("New Tab"), QStringLiteral("Done")};
  return language == Language::kEnglish ? english : chinese;
}

// The mask's bands, where its drawing clipped the texts: rows 1 to 92 and 549 to 571, inside
// the side frame lines.
const QRect kTopBandClip(1, 1, 922, 92);
// The clips keep the texts inside their band, off the page between the bands and off the side
// frame lines at columns 0 and 923.
const QRect kStatusBarClip(1, 549, 922, 23);
constexpr int kTextPixels = 12;

// The point is the left end of the baseline; red sits in the colour's low byte, and every text
// shares the 12-pixel font and kFrameTextAlpha.
void Text(QPainter& painter, QPointF baseline, const QString& text, Colour colour) {
  painter.setFont(DesignerFont(kTextPixels, false));
  painter.setPen(QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                        static_cast<int>(colour >> 16 & 0xFF), kFrameTextAlpha));
  painter.drawText(baseline, text);
}

void DrawTopBandTexts(QPainter& painter, const ColourSet& colours, const FrameTexts& texts) {
  // save and restore keep this clip from reaching the status bar's texts.
  painter.save();
  painter.setClipRect(kTopBandClip);
  Text(painter, QPointF(places::kTitleText.left + 2, 19), texts.windowTitle,
       colours[ColourKey::kTitle]);
  const Box address = places::kAddressField;
  // The baseline lies 7 rows above the field's bottom edge.
  Text(painter, QPointF(address.left + 24, address.top + address.height - 7),
       QStringLiteral("about:start"), colours[ColourKey::kAddressText]);
  const Box search = places::kSearchField;
  Text(painter, QPointF(search.left + 28, search.top + search.height - 7), texts.searchHint,
       colours[ColourKey::kSearchHint]);
  // The toolbar's middle row is 16 below its top (row 29).
  Text(painter, QPointF(places::kToolbarLabel.left + 2, 29 + 16 + 4.5), texts.bookmarks,
       colours[ColourKey::kToolbar]);
  // The tab shown is the current one, so it takes the current tab's colour.
  Text(painter, QPointF(places::kTab.left + 34, places::kTab.top + 16.5), texts.tabTitle,
       colours[ColourKey::kCurrentTab]);
  painter.restore();
}

void DrawStatusTexts(QPainter& painter, const ColourSet& colours, const FrameTexts& texts) {
  painter.save();
  painter.setClipRect(kStatusBarClip);
  // Both status texts share the baseline 549 + 11.5 + 4.5 = 565.
  const double baseline = 549 + 11.5 + 4.5;
  Text(painter, QPointF(places::kStatusTexts[0].left + 2, baseline), texts.statusDone,
       colours[ColourKey::kStatusBar]);
  Text(painter, QPointF(places::kStatusTexts[1].left + 2, baseline), QStringLiteral("100%"),
       colours[ColourKey::kStatusBar]);
  painter.restore();
}

}  // namespace

QImage MaskWithFrameTexts(const QImage& mask, const ColourSet& colours, Language language) {
  // Premultiplied, as the mask was drawn: its pixels come back unchanged from the round trip.
  QImage picture = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const FrameTexts& texts = TextsOf(language);
  DrawTopBandTexts(painter, colours, texts);
  DrawStatusTexts(painter, colours, texts);
  // The painter must end before the picture is converted, so that every text is in it.
  painter.end();
  // The result is non-premultiplied ARGB32 whatever format came in.
  return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace nerav::designer
