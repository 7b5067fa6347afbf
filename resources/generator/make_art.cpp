// Draws every picture the executable carries and writes the files into the folder named by its
// one argument (resources/art/ when run through the `art` target or scripts/make-art).
#include <cstdio>
#include <fstream>

#include "resources/generator/all_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art <output folder>\n");
    return 2;
  }
  for (const ArtFile& file : DrawAllArt()) {
    const std::string path = std::string(argv[1]) + "/" + file.Name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.Bytes.data(), std::streamsize(file.Bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
