// "Did you mean": the known word nearest to a misspelt one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nerav::cli {

// The candidate nearest to `word` when it lies within two edits of it (a letter added, removed,
// changed, or two neighbours swapped; case ignored); the first of equally near ones.
std::optional<std::string_view> NearestWord(std::string_view word,
                                            std::span<const std::string_view> candidates);

// `message` ("unknown option '%1'") said with the word, followed by "; did you mean 'NEAREST'?"
// when a candidate is near.
std::string Unknown(const char* message, std::string_view word,
                    std::span<const std::string_view> candidates);

}  // namespace nerav::cli
