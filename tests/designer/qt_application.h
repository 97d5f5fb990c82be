// The one QApplication that widget tests need, made on first use.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

class QApplication;

namespace nerav::test {

QApplication& TestApplication();

// A base for fixtures whose members are widgets: it comes first, so the application exists.
struct WithApplication {
  WithApplication() { TestApplication(); }
};

// The picture encoded as a file of the format ("PNG", "BMP").
std::vector<std::uint8_t> Encode(const QImage& picture, const char* format);

}  // namespace nerav::test
