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

// The tile is 16 pixels square, made of four 8-pixel squares.
constexpr int kTileSize = 16;
constexpr int kSquare = 8;

// White squares at top left and bottom right, light grey at top right and bottom left.
QImage CheckerboardTile() {
  QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
  tile.fill(Qt::white);
  const QRgb grey = qRgb(0xCC, 0xCC, 0xCC);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      // x < 8 and y < 8 differ only in the top-right and bottom-left quadrants.
      if ((x < kSquare) != (y < kSquare)) tile.setPixel(x, y, grey);
    }
  }
  return tile;
}

QImage TiledCheckerboard(QSize size) {
  QImage board(size, QImage::Format_RGB32);
  QPainter painter(&board);
  // The brush repeats the tile from the board's origin and covers every pixel of the new image,
  // whose contents start undefined.
  painter.fillRect(board.rect(), QBrush(CheckerboardTile()));
  return board;
}

// Reads a picture without trusting its header: the size is checked before any pixel memory
// is allocated. A null image when the bytes are not a readable picture of an allowed size.
QImage ReadPicture(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  if (bytes.empty()) return {};
  // The designer's own 24-bit BMPs take the fast road; every other file goes to Qt's readers.
  if (QImage bmp = ReadBmp24Image(bytes, maxPixels); !bmp.isNull()) return bmp;
  // This wraps the bytes without copying them; the span outlives the buffer and the reader,
  // because both are locals of this function.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  // The limit is in MiB: 4 bytes per pixel, rounded down, plus 1. For 100,000,000 pixels that is
  // 381 + 1 = 382 MiB.
  reader.setAllocationLimit(static_cast<int>(maxPixels * 4 / (1024 * 1024) + 1));
  // The header's size is checked before reading. When the reader gives no valid size, only the
  // allocation limit bounds the read.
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

// The parts of a picture of `size` that objects at `places` can show on a canvas of `area`,
// overlapping ones merged.
std::vector<QRect> ShownParts(QSize size, const std::vector<QPoint>& places, QSize area) {
  std::vector<QRect> parts;
  for (const QPoint& place : places) {
    // In 64 bits, so that positions near the int limits cannot overflow.
    const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t{place.x()});
    const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t{place.y()});
    const std::int64_t right =
        std::min<std::int64_t>(size.width(), std::int64_t{area.width()} - place.x());
    const std::int64_t bottom =
        std::min<std::int64_t>(size.height(), std::int64_t{area.height()} - place.y());
    if (left >= right || top >= bottom) continue;
    QRect part(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
    // After each merge the scan restarts, because the grown part may now meet parts it missed
    // before; on return no two parts intersect.
    for (auto other = parts.begin(); other != parts.end();) {
      if (other->intersects(part)) {
        part |= *other;
        parts.erase(other);
        other = parts.begin();
      } else {
        ++other;
      }
    }
    parts.push_back(part);
  }
  return parts;
}

}  // namespace

SpriteCanvas::SpriteCanvas(QSize size, QWidget* parent)
    : QWidget(parent), checkerboard_(TiledCheckerboard(size)) {
  setFixedSize(size);
  // Every paint covers the whole widget with the composition, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Handles are indexes into templates_, which only grows, so a handle once given stays valid.
int SpriteCanvas::AddTemplate(int layer) {
  templates_.push_back(Template{.layer = layer});
  return static_cast<int>(templates_.size()) - 1;
}

bool SpriteCanvas::KnownHandle(int handle) const {
  return handle >= 0 && handle < static_cast<int>(templates_.size());
}

// Keeps the last four small files with their decoded pictures, compared byte for byte, and drops
// the oldest when full. A failed decode is kept too, as a null image, so the same bad bytes are
// not decoded again.
QImage SpriteCanvas::DecodedPicture(std::span<const std::uint8_t> bytes) {
  // Only files that are small beside the picture they hold are worth comparing.
  constexpr std::size_t kLargestKept = 1 << 20;
  constexpr std::size_t kKept = 4;
  // Files over 1 MiB are decoded every time and never kept.
  if (bytes.size() > kLargestKept) return ReadPicture(bytes, kMaxPicturePixels);
  const auto same = std::find_if(decoded_.begin(), decoded_.end(), [bytes](const Decoded& kept) {
    return std::ranges::equal(kept.bytes, bytes);
  });
  if (same != decoded_.end()) return same->picture;
  QImage picture = ReadPicture(bytes, kMaxPicturePixels);
  if (decoded_.size() == kKept) decoded_.erase(decoded_.begin());
  decoded_.push_back({{bytes.begin(), bytes.end()}, picture});
  return picture;
}

bool SpriteCanvas::SetTemplatePicture(int handle, std::span<const std::uint8_t> bytes) {
  if (!KnownHandle(handle)) return false;
  return SetTemplateImage(handle, DecodedPicture(bytes));
}

bool SpriteCanvas::SetTemplateImage(int handle, QImage picture) {
  if (!KnownHandle(handle)) return false;
  // A picture that cannot be read leaves the template 0×0 with no pieces, and the call returns
  // false.
  if (picture.isNull()) return Replace(handle, QSize(0, 0), {});
  const QSize size = picture.size();
  return Replace(handle, size, {Piece{QPoint(0, 0), std::move(picture)}});
}

bool SpriteCanvas::SetTemplatePicture(int handle, std::span<const std::uint8_t> bytes,
                                      const Places& places) {
  if (!KnownHandle(handle)) return false;
  const QSize size = Bmp24ImageSize(bytes, kMaxPicturePixels);
  // Only readable 24-bit BMPs are read in parts; any other file is decoded whole.
  if (size.isEmpty()) return SetTemplatePicture(handle, bytes);
  std::vector<Piece> pieces;
  // The `places` callback is given the picture's size and returns where objects stand. Only the
  // parts visible there are decoded, each as a piece at its own origin.
  for (const QRect& part : ShownParts(size, places(size), checkerboard_.size())) {
    pieces.push_back({part.topLeft(), ReadBmp24ImagePart(bytes, kMaxPicturePixels, part)});
  }
  return Replace(handle, size, std::move(pieces));
}

bool SpriteCanvas::SetTemplatePictureColumns(int handle, std::span<const std::uint8_t> bytes,
                                             std::int64_t firstColumn, int width,
                                             const Places& places) {
  if (!KnownHandle(handle)) return false;
  // The template takes the caller's width and the picture's height; columns beyond the picture
  // come out black.
  const QSize size(width, Bmp24ImageSize(bytes, kMaxPicturePixels).height());
  // An unreadable BMP (height 0) or a width of 0 or less empties the template.
  if (size.isEmpty()) return Replace(handle, QSize(0, 0), {});
  std::vector<Piece> pieces;
  for (const QRect& part : ShownParts(size, places(size), checkerboard_.size())) {
    pieces.push_back(
        {part.topLeft(), ReadBmp24ImageShifted(bytes, kMaxPicturePixels, firstColumn, part)});
  }
  return Replace(handle, size, std::move(pieces));
}

// The canvas is repainted only when some object uses the template. True when the new size is not
// empty.
bool SpriteCanvas::Replace(int handle, QSize size, std::vector<Piece> pieces) {
  Template& changed = templates_[static_cast<std::size_t>(handle)];
  changed.size = size;
  changed.pieces = std::move(pieces);
  const bool shown = std::any_of(objects_.begin(), objects_.end(), [handle](const Object& object) {
    return object.handle == handle;
  });
  if (shown) Changed();
  return !size.isEmpty();
}

int SpriteCanvas::TemplateWidth(int handle) const {
  return KnownHandle(handle) ? templates_[static_cast<std::size_t>(handle)].size.width() : 0;
}

int SpriteCanvas::TemplateHeight(int handle) const {
  return KnownHandle(handle) ? templates_[static_cast<std::size_t>(handle)].size.height() : 0;
}

int SpriteCanvas::CreateObject(int handle, int left, int top) {
  // An unknown handle gives 0 and creates nothing. The object takes the template's layer as it
  // stands at creation.
  if (!KnownHandle(handle)) return 0;
  const Object object{++lastId_, handle, templates_[static_cast<std::size_t>(handle)].layer, left,
                      top};
  InsertByLayer(object);
  Changed();
  return object.id;
}

void SpriteCanvas::InsertByLayer(const Object& object) {
  // upper_bound places the object after every object of the same or a lower layer, so objects_
  // stays sorted by layer and, within a layer, a newer object lies above an older one.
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
  // An unknown id, or the layer the object already has, changes nothing: the object keeps its
  // place among its layer.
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
  // Bottom to top, the order in which Compose draws.
  for (const Object& object : objects_) ids.push_back(object.id);
  return ids;
}

int SpriteCanvas::LayerOf(int id) const {
  for (const Object& object : objects_) {
    if (object.id == id) return object.layer;
  }
  // −1 for an id not on the canvas.
  return -1;
}

void SpriteCanvas::Changed() {
  // The composition is rebuilt only when it is next asked for, so several changes before a paint
  // cost one composition.
  stale_ = true;
  update();
}

const QImage& SpriteCanvas::Composition() const {
  // A const call may rebuild the composition, so composition_ and stale_ must be mutable.
  if (stale_) Compose();
  return composition_;
}

void SpriteCanvas::Compose() const {
  // Starts from the checkerboard, then draws objects bottom to top, so each object covers those
  // below it.
  composition_ = checkerboard_.copy();
  QPainter painter(&composition_);
  const QRect area = composition_.rect();
  for (const Object& object : objects_) {
    for (const Piece& piece : templates_[static_cast<std::size_t>(object.handle)].pieces) {
      // Clip in 64 bits so that positions near the int limits cannot overflow.
      const std::int64_t x = std::int64_t{object.left} + piece.origin.x();
      const std::int64_t y = std::int64_t{object.top} + piece.origin.y();
      const std::int64_t left = std::max<std::int64_t>(x, 0);
      const std::int64_t top = std::max<std::int64_t>(y, 0);
      // Worked case: a piece 20 wide at x = −5 on a 64-wide canvas gives left 0 and right 15, so
      // the source starts at column 5 and is 15 wide.
      const std::int64_t right = std::min<std::int64_t>(x + piece.image.width(), area.width());
      const std::int64_t bottom = std::min<std::int64_t>(y + piece.image.height(), area.height());
      if (left >= right || top >= bottom) continue;
      const QRect source(static_cast<int>(left - x), static_cast<int>(top - y),
                         static_cast<int>(right - left), static_cast<int>(bottom - top));
      painter.drawImage(QPoint(static_cast<int>(left), static_cast<int>(top)), piece.image, source);
    }
  }
  stale_ = false;
}

void SpriteCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // At whole scaling factors each picture pixel becomes a sharp square of screen pixels; at
  // fractional ones sharp squares would come out uneven, so they are smoothed instead.
  const double ratio = devicePixelRatioF();
  // A ratio of 2.0 draws sharp squares, while 1.5 turns smoothing on.
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        std::abs(ratio - std::round(ratio)) > 1e-7);
  // Drawing into rect() scales the composition, which is the widget's own size, to the device
  // pixels.
  painter.drawImage(rect(), Composition());
}

}  // namespace platform
