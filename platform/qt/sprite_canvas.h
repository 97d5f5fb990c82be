// A widget that shows sprites: pictures held by templates, placed as stacked objects over a
// tiled checkerboard, composed once per change and blitted on every repaint.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/bmp_header.h"

namespace platform {

class SpriteCanvas : public QWidget {
 public:
  // A canvas of a fixed size in logical pixels.
  SpriteCanvas(QSize size, QWidget* parent = nullptr);

  // A new template without a picture whose objects are created on `layer`; returns its handle.
  int AddTemplate(int layer = 0);
  // Sets the template's picture from the bytes of a PNG or BMP file (any format Qt reads);
  // false, and the template without a picture, when the bytes cannot be read or the picture
  // is larger than kMaxPicturePixels. Objects of the template show the new picture.
  bool SetTemplatePicture(int handle, std::span<const std::uint8_t> bytes);
  // Sets the template's picture (a null picture leaves it without one).
  bool SetTemplateImage(int handle, QImage picture);
  // The top-left corners of every object a template's picture will be shown by, given its size.
  using Places = std::function<std::vector<QPoint>(QSize)>;
  // As above, for a picture that only objects at `places` will show: of a 24-bit BMP only the
  // pixels they can show on this canvas are read (a large picture costs no more than the
  // canvas), and objects placed elsewhere show no others. The size is still the whole picture's.
  bool SetTemplatePicture(int handle, std::span<const std::uint8_t> bytes, const Places& places);
  // As above, for a picture `width` columns wide whose column x is column x + firstColumn of the
  // 24-bit BMP in `bytes` (black beyond that picture's columns), with all of its rows; false,
  // and the template without a picture, for other bytes or a width below 1.
  bool SetTemplatePictureColumns(int handle, std::span<const std::uint8_t> bytes,
                                 std::int64_t firstColumn, int width, const Places& places);
  // Size of the template's picture; 0 without a picture or for an unknown handle.
  int TemplateWidth(int handle) const;
  int TemplateHeight(int handle) const;

  // A new object showing the template's picture with its top-left corner at (left, top);
  // whatever falls outside the canvas is clipped. It takes the template's layer and lies over
  // every object on the same or a lower layer. Returns a positive id never used before on this
  // canvas, or 0 for an unknown handle.
  int CreateObject(int handle, int left, int top);
  void DestroyAllObjects();
  // An unknown id is ignored.
  void DestroyObject(int id);
  // Moves the object to `layer`, over the objects already there; nothing when it is there.
  void SetLayer(int id, int layer);

  // Ids from the bottom of the stack to the top, and one object's layer (-1 if unknown).
  std::vector<int> StackingOrder() const;
  int LayerOf(int id) const;
  // The composed picture at logical size, as it is shown.
  const QImage& Composition() const;

  static constexpr std::int64_t kMaxPicturePixels = bmp::kMaxPixels;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Part of a template's picture, with its top-left corner in the picture.
  struct Piece {
    QPoint origin;
    QImage image;
  };
  struct Template {
    int layer = 0;
    QSize size{0, 0};
    std::vector<Piece> pieces;  // disjoint
  };
  struct Object {
    int id = 0;
    int handle = 0;
    int layer = 0;
    int left = 0;
    int top = 0;
  };

  // A picture file's bytes as ReadPicture decodes them; the last few small files decoded are
  // kept, so that a file set again and again (the masks at every reset) is decoded once.
  struct Decoded {
    std::vector<std::uint8_t> bytes;
    QImage picture;
  };
  QImage DecodedPicture(std::span<const std::uint8_t> bytes);

  bool KnownHandle(int handle) const;
  // Gives the template its picture, and repaints when an object shows it.
  bool Replace(int handle, QSize size, std::vector<Piece> pieces);
  // Puts the object over every object on its layer or below, under every higher one.
  void InsertByLayer(const Object& object);
  std::vector<Object>::iterator FindObject(int id);
  // Marks the composition stale and schedules one repaint.
  void Changed();
  void Compose() const;

  std::vector<Template> templates_;
  std::vector<Object> objects_;  // bottom of the stack first; layers never decrease
  int lastId_ = 0;
  std::vector<Decoded> decoded_;  // oldest first
  QImage checkerboard_;           // the whole canvas, tiled once
  mutable QImage composition_;
  mutable bool stale_ = true;
};

}  // namespace platform
