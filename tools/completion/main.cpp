// nerav_completion FILE: writes the bash completion of nerav, from the program's own tables.
#include <cstdio>
#include <fstream>

#include "app/cli/completion.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nerav_completion FILE\n");
    return 2;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << nerav::cli::BashCompletion();
  file.close();
  if (!file) {
    std::fprintf(stderr, "nerav_completion: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
