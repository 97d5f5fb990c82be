// Picture files written by each format's own library, for the converter's tests and seeds.
#include "tests/platform/sample_files.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <libheif/heif.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/convert/decoders.h"

namespace nerav::test {
namespace {

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<FileBytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The EXIF block of an APP1 marker holding only the orientation tag, little-endian.
FileBytes ExifWithOrientation(int orientation) {
  return {'E',  'x',  'i', 'f', 0, 0, 'I', 'I', 42,
          0,    8,    0,   0,   0,  // TIFF header, IFD0 at 8
          1,    0,                  // one entry
          0x12, 0x01, 3,   0,   1, 0, 0,   0,   static_cast<std::uint8_t>(orientation),
          0,    0,    0,   0,   0, 0, 0};  // no next IFD
}

// Writes to a fresh temporary file through `write`, then returns the file's bytes.
template <class WriteFunction>
FileBytes ThroughTemporaryFile(WriteFunction write) {
  char path[] = "/tmp/nerav-sample-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  write(std::string(path));
  FileBytes bytes = ReadFileBytes(path);
  unlink(path);
  return bytes;
}

}  // namespace

Rgba MakeSample(int width, int height, bool alpha) {
  Rgba picture{width, height,
               std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      p[0] = Byte(x * 255 / std::max(1, width - 1));
      p[1] = Byte(y * 255 / std::max(1, height - 1));
      p[2] = (x < width / 3) ? 40 : (y < height / 2 ? 200 : 120);
      p[3] = alpha ? Byte(x * 255 / std::max(1, width - 1)) : 255;
    }
  }
  return picture;
}

Rgba OverWhite(const Rgba& picture) {
  Rgba flat = picture;
  for (std::size_t i = 0; i < flat.samples.size(); i += 4) {
    const unsigned a = flat.samples[i + 3];
    for (int k = 0; k < 3; ++k) {
      flat.samples[i + k] =
          static_cast<std::uint8_t>((flat.samples[i + k] * a + 255 * (255 - a) + 127) / 255);
    }
    flat.samples[i + 3] = 255;
  }
  return flat;
}

FileBytes PngFile(const Rgba& picture, PngKind kind, bool interlaced) {
  FileBytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  int colourType = PNG_COLOR_TYPE_RGB;
  int depth = 8;
  int channels = 3;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;
  std::map<std::uint32_t, int> paletteIndex;
  switch (kind) {
    case PngKind::kRgb8:
      break;
    case PngKind::kRgba8:
      colourType = PNG_COLOR_TYPE_RGB_ALPHA;
      channels = 4;
      break;
    case PngKind::kGrey1:
      colourType = PNG_COLOR_TYPE_GRAY;
      depth = 1;
      channels = 1;
      break;
    case PngKind::kGrey16:
      colourType = PNG_COLOR_TYPE_GRAY;
      depth = 16;
      channels = 1;
      break;
    case PngKind::kGreyAlpha8:
      colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
      channels = 2;
      break;
    case PngKind::kRgb16:
      depth = 16;
      break;
    case PngKind::kPalette4Transparent:
      colourType = PNG_COLOR_TYPE_PALETTE;
      depth = 4;
      channels = 1;
      for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
        std::uint32_t key = 0;
        std::memcpy(&key, &picture.samples[i], 4);
        if (paletteIndex.count(key) != 0) continue;
        paletteIndex[key] = static_cast<int>(palette.size());
        palette.push_back({picture.samples[i], picture.samples[i + 1], picture.samples[i + 2]});
        paletteAlpha.push_back(picture.samples[i + 3]);
      }
      if (palette.size() > 16) return {};
      png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
      png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
      break;
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), depth, colourType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (depth < 8) png_set_packing(png);
  // Rows in the file's sample layout: one sample per byte (packed by libpng) or 16-bit big-endian.
  const int sampleBytes = depth == 16 ? 2 : 1;
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    auto& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      std::vector<int> samples;
      switch (kind) {
        case PngKind::kGrey1:
          samples = {p[0] >= 128 ? 1 : 0};
          break;
        case PngKind::kGrey16:
          samples = {p[0]};
          break;
        case PngKind::kGreyAlpha8:
          samples = {p[0], p[3]};
          break;
        case PngKind::kPalette4Transparent: {
          std::uint32_t key = 0;
          std::memcpy(&key, p, 4);
          samples = {paletteIndex[key]};
          break;
        }
        default:
          samples = {p[0], p[1], p[2], p[3]};
          samples.resize(static_cast<std::size_t>(channels));
      }
      for (const int s : samples) {
        if (sampleBytes == 2) {
          row.push_back(static_cast<png_byte>(s));  // s * 257: both bytes equal
          row.push_back(static_cast<png_byte>(s));
        } else {
          row.push_back(static_cast<png_byte>(s));
        }
      }
    }
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

FileBytes JpegFile(const Rgba& picture, const JpegOptions& options) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = options.cmykAdobe ? 4 : 3;
  info.in_color_space = options.cmykAdobe ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  if (options.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  if (options.cmykAdobe) jpeg_set_colorspace(&info, JCS_CMYK);
  jpeg_set_quality(&info, options.quality, TRUE);
  if (options.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  if (options.orientation >= 1) {
    const FileBytes exif = ExifWithOrientation(options.orientation);
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  }
  std::vector<JSAMPLE> row(static_cast<std::size_t>(info.input_components) * picture.width);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      JSAMPLE* out = row.data() + static_cast<std::size_t>(info.input_components) * x;
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
      if (options.cmykAdobe) out[3] = 255;  // inverted inks: 255 is no black ink
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  FileBytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

FileBytes TiffFile(const Rgba& picture, bool alpha) {
  return ThroughTemporaryFile([&](const std::string& path) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    if (tiff == nullptr) return;
    const std::uint16_t channels = alpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(picture.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(picture.height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 4);
    if (alpha) {
      const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
      TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(channels) * picture.width);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        std::memcpy(row.data() + static_cast<std::size_t>(channels) * x, picture.At(x, y),
                    channels);
      }
      TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
    }
    TIFFClose(tiff);
  });
}

FileBytes GifFile(const Rgba& frame, int screenWidth, int screenHeight, int left, int top,
                  bool interlaced) {
  FileBytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* file, const GifByteType* data, int length) {
        auto* bytes = static_cast<FileBytes*>(file->UserData);
        bytes->insert(bytes->end(), data, data + length);
        return length;
      },
      &error);
  std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
  std::map<std::uint32_t, int> index;
  std::vector<GifByteType> indexes;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t* p = frame.At(x, y);
      if (p[0] == 0) {
        indexes.push_back(0);
        continue;
      }
      const std::uint32_t key = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
      auto found = index.find(key);
      if (found == index.end()) {
        const int next = static_cast<int>(index.size()) + 1;
        if (next > 255) return {};
        colours[static_cast<std::size_t>(next)] = {p[0], p[1], p[2]};
        found = index.emplace(key, next).first;
      }
      indexes.push_back(static_cast<GifByteType>(found->second));
    }
  }
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, map);
  GraphicsControlBlock control{};
  control.TransparentColor = 0;
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  GifByteType extension[4];
  const auto length = EGifGCBToExtension(&control, extension);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
  EGifPutImageDesc(gif, left, top, frame.width, frame.height, interlaced, nullptr);
  std::vector<int> order;
  if (interlaced) {
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = start; y < frame.height; y += step) order.push_back(y);
    }
  } else {
    for (int y = 0; y < frame.height; ++y) order.push_back(y);
  }
  for (const int y : order) {
    EGifPutLine(gif, indexes.data() + static_cast<std::size_t>(y) * frame.width, frame.width);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

FileBytes WebpLosslessFile(const Rgba& picture, bool alpha) {
  std::uint8_t* output = nullptr;
  std::size_t size = 0;
  if (alpha) {
    size = WebPEncodeLosslessRGBA(picture.samples.data(), picture.width, picture.height,
                                  4 * picture.width, &output);
  } else {
    std::vector<std::uint8_t> rgb;
    for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
      rgb.insert(rgb.end(), picture.samples.begin() + static_cast<long>(i),
                 picture.samples.begin() + static_cast<long>(i) + 3);
    }
    size = WebPEncodeLosslessRGB(rgb.data(), picture.width, picture.height, 3 * picture.width,
                                 &output);
  }
  FileBytes bytes(output, output + size);
  WebPFree(output);
  return bytes;
}

FileBytes HeifFile(const Rgba& stored, const HeifOptions& options) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_context_get_encoder_for_format(
      context, options.avif ? heif_compression_AV1 : heif_compression_HEVC, &encoder);
  heif_encoder_set_lossy_quality(encoder, 90);
  heif_image* image = nullptr;
  heif_image_create(stored.width, stored.height, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                    &image);
  heif_image_add_plane(image, heif_channel_interleaved, stored.width, stored.height, 8);
  int stride = 0;
  std::uint8_t* rows = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      std::copy_n(stored.At(x, y), 3, rows + static_cast<std::ptrdiff_t>(y) * stride + 3 * x);
    }
  }
  heif_encoding_options* encoding = heif_encoding_options_alloc();
  encoding->image_orientation = static_cast<heif_orientation>(options.orientation);
  heif_context_encode_image(context, image, encoder, encoding, nullptr);
  FileBytes bytes;
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* out) {
                       auto* file = static_cast<FileBytes*>(out);
                       const auto* start = static_cast<const std::uint8_t*>(data);
                       file->insert(file->end(), start, start + size);
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                     }};
  heif_context_write(context, &writer, &bytes);
  heif_encoding_options_free(encoding);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

std::optional<Rgba> ReadConvertedBmp(const FileBytes& bmp) {
  auto get = [&](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | bmp[at + static_cast<std::size_t>(i)];
    return value;
  };
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  const auto width = static_cast<std::int32_t>(get(18, 4));
  const auto height = static_cast<std::int32_t>(get(22, 4));
  if (width < 1 || height < 1) return std::nullopt;
  const std::size_t rowBytes = (3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
  if (get(2, 4) != bmp.size() || get(10, 4) != 54 || get(14, 4) != 40 || get(26, 2) != 1 ||
      get(28, 2) != 24 || get(30, 4) != 0 || get(34, 4) != imageBytes ||
      bmp.size() != 54 + imageBytes) {
    return std::nullopt;
  }
  Rgba picture{width, height,
               std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = bmp.data() + 54 + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      p[0] = row[3 * x + 2];
      p[1] = row[3 * x + 1];
      p[2] = row[3 * x];
      p[3] = 255;
    }
    for (std::size_t pad = 3 * static_cast<std::size_t>(width); pad < rowBytes; ++pad) {
      if (row[pad] != 0) return std::nullopt;
    }
  }
  return picture;
}

std::optional<Rgba> DecodeWithConverter(const FileBytes& file) {
  const auto picture = platform::convert::DecodePicture(file);
  if (!picture) return std::nullopt;
  const auto bytes = picture->FileBytes();
  return ReadConvertedBmp(FileBytes(bytes.begin(), bytes.end()));
}

int MaxDifference(const Rgba& a, const Rgba& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  int most = 0;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    if (i % 4 == 3) continue;
    most = std::max(most, std::abs(a.samples[i] - b.samples[i]));
  }
  return most;
}

double MeanDifference(const Rgba& a, const Rgba& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  double sum = 0;
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    if (i % 4 != 3) sum += std::abs(a.samples[i] - b.samples[i]);
  }
  return sum / (3.0 * a.width * a.height);
}

FileBytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return FileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const FileBytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace nerav::test
