// The table of every `nerav bitmap` operation, assembled from the families.
#include "app/cli/operation.h"

namespace nerav::cli {

const OperationTable& AllOperations() {
  static const OperationTable table = [] {
    OperationTable all;
    AddCoreOperations(all);
    AddImageOperations(all);
    AddTransformOperations(all);
    AddFilterOperations(all);
    return all;
  }();
  return table;
}

}  // namespace nerav::cli
