// The sprite canvas: template pictures, the object stack, and its cached composition.
#include "platform/qt/sprite_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/bmp_image.h"

namespace platform {
namespace {

constexpr int kTileSize = 16;
constexpr int kSquare = 8;

// White squares at top left and bottom right, light grey at top right and bottom left.
QImage CheckerboardTile() {
  QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
  tile.fill(Qt::white);
  const QRgb grey = qRgb(0xCC, 0xCC, 0xCC);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      if ((x < kSquare) != (y < kSquare)) tile.setPixel(x, y, grey);
    }
  }
  return tile;
}

QImage TiledCheckerboard(QSize size) {
  QImage board(size, QImage::Format_RGB32);
  QPainter painter(&board);
  painter.fillRect(board.rect(), QBrush(CheckerboardTile()));
  return board;
}

// Reads a picture without trusting its header: the size is checked before any pixel memory
// is allocated. A null image when the bytes are not a readable picture of an allowed size.
QImage ReadPicture(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  if (bytes.empty()) return {};
  // The designer's own 24-bit BMPs take the fast road; every other file goes to Qt's readers.
  if (QImage bmp = ReadBmp24Image(bytes, maxPixels); !bmp.isNull()) return bmp;
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  reader.setAllocationLimit(static_cast<int>(maxPixels * 4 / (1024 * 1024) + 1));
  const QSize announced = reader.size();
  if (announced.isValid() &&
      static_cast<std::int64_t>(announced.width()) * announced.height() > maxPixels) {
    return {};
  }
  QImage picture;
  if (!reader.read(&picture)) return {};
  // The two formats the compositor blends fastest.
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

}  // namespace

SpriteCanvas::SpriteCanvas(QSize size, QWidget* parent)
    : QWidget(parent), checkerboard_(TiledCheckerboard(size)) {
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int SpriteCanvas::AddTemplate(int layer) {
  templates_.push_back(Template{layer, QImage()});
  return static_cast<int>(templates_.size()) - 1;
}

bool SpriteCanvas::KnownHandle(int handle) const {
  return handle >= 0 && handle < static_cast<int>(templates_.size());
}

bool SpriteCanvas::SetTemplatePicture(int handle, std::span<const std::uint8_t> bytes) {
  if (!KnownHandle(handle)) return false;
  QImage& picture = templates_[static_cast<std::size_t>(handle)].picture;
  picture = ReadPicture(bytes, kMaxPicturePixels);
  const bool shown = std::any_of(objects_.begin(), objects_.end(), [handle](const Object& object) {
    return object.handle == handle;
  });
  if (shown) Changed();
  return !picture.isNull();
}

int SpriteCanvas::TemplateWidth(int handle) const {
  return KnownHandle(handle) ? templates_[static_cast<std::size_t>(handle)].picture.width() : 0;
}

int SpriteCanvas::TemplateHeight(int handle) const {
  return KnownHandle(handle) ? templates_[static_cast<std::size_t>(handle)].picture.height() : 0;
}

int SpriteCanvas::CreateObject(int handle, int left, int top) {
  if (!KnownHandle(handle)) return 0;
  const Object object{++lastId_, handle, templates_[static_cast<std::size_t>(handle)].layer, left,
                      top};
  InsertByLayer(object);
  Changed();
  return object.id;
}

void SpriteCanvas::InsertByLayer(const Object& object) {
  const auto above =
      std::upper_bound(objects_.begin(), objects_.end(), object.layer,
                       [](int layer, const Object& placed) { return layer < placed.layer; });
  objects_.insert(above, object);
}

std::vector<SpriteCanvas::Object>::iterator SpriteCanvas::FindObject(int id) {
  return std::find_if(objects_.begin(), objects_.end(),
                      [id](const Object& object) { return object.id == id; });
}

void SpriteCanvas::DestroyAllObjects() {
  if (objects_.empty()) return;
  objects_.clear();
  Changed();
}

void SpriteCanvas::DestroyObject(int id) {
  const auto found = FindObject(id);
  if (found == objects_.end()) return;
  objects_.erase(found);
  Changed();
}

void SpriteCanvas::SetLayer(int id, int layer) {
  const auto found = FindObject(id);
  if (found == objects_.end() || found->layer == layer) return;
  Object moved = *found;
  objects_.erase(found);
  moved.layer = layer;
  InsertByLayer(moved);
  Changed();
}

std::vector<int> SpriteCanvas::StackingOrder() const {
  std::vector<int> ids;
  ids.reserve(objects_.size());
  for (const Object& object : objects_) ids.push_back(object.id);
  return ids;
}

int SpriteCanvas::LayerOf(int id) const {
  for (const Object& object : objects_) {
    if (object.id == id) return object.layer;
  }
  return -1;
}

void SpriteCanvas::Changed() {
  stale_ = true;
  update();
}

const QImage& SpriteCanvas::Composition() const {
  if (stale_) Compose();
  return composition_;
}

void SpriteCanvas::Compose() const {
  composition_ = checkerboard_.copy();
  QPainter painter(&composition_);
  const QRect area = composition_.rect();
  for (const Object& object : objects_) {
    const QImage& picture = templates_[static_cast<std::size_t>(object.handle)].picture;
    if (picture.isNull()) continue;
    // Clip in 64 bits so that positions near the int limits cannot overflow.
    const std::int64_t left = std::max<std::int64_t>(object.left, 0);
    const std::int64_t top = std::max<std::int64_t>(object.top, 0);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{object.left} + picture.width(), area.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{object.top} + picture.height(), area.height());
    if (left >= right || top >= bottom) continue;
    const QRect source(static_cast<int>(left - object.left), static_cast<int>(top - object.top),
                       static_cast<int>(right - left), static_cast<int>(bottom - top));
    painter.drawImage(QPoint(static_cast<int>(left), static_cast<int>(top)), picture, source);
  }
  stale_ = false;
}

void SpriteCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // At whole scaling factors each picture pixel becomes a sharp square of screen pixels; at
  // fractional ones sharp squares would come out uneven, so they are smoothed instead.
  const double ratio = devicePixelRatioF();
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        std::abs(ratio - std::round(ratio)) > 1e-7);
  painter.drawImage(rect(), Composition());
}

}  // namespace platform
