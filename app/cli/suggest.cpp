// "Did you mean": the known word nearest to a misspelt one, by edit distance.
#include "app/cli/suggest.h"

#include <algorithm>
#include <vector>

#include "app/cli/catalogue.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

constexpr std::size_t kMostEdits = 2;

char Lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Edits between a and b, swaps of neighbours counting one (optimal string alignment).
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * columns);
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
          Lower(a[i - 2]) == Lower(b[j - 1])) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

}  // namespace

std::optional<std::string_view> NearestWord(std::string_view word,
                                            std::span<const std::string_view> candidates) {
  // Words far longer than every candidate cannot be near one; this also bounds the work.
  if (word.size() > 64) return std::nullopt;
  std::optional<std::string_view> nearest;
  std::size_t best = kMostEdits + 1;
  for (const std::string_view candidate : candidates) {
    const std::size_t distance = EditDistance(word, candidate);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

std::string Unknown(const char* message, std::string_view word,
                    std::span<const std::string_view> candidates) {
  const std::string text = Say(message, {platform::Printable(word)});
  const auto nearest = NearestWord(word, candidates);
  return nearest ? Say(QT_TRANSLATE_NOOP("cli", "%1; did you mean '%2'?"), {text, *nearest}) : text;
}

}  // namespace nerav::cli
