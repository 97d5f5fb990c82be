// One-line descriptions of failed platform steps, shared by the import and the generation.
#pragma once

#include <string>

namespace nerav::designer {

// What went wrong when the converter answered `code` for source -> destination.
std::string DescribeConvertFailure(int code, const std::string& source,
                                   const std::string& destination);

}  // namespace nerav::designer
