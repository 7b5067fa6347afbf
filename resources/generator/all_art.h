#pragma once
// Every file of resources/art/, as the generator draws it.
#include <string>
#include <vector>

struct ArtFile {
  std::string Name;
  std::string Bytes;
};

// BANNER.bmp, PX001.bmp, FOLDERGLYPH.bmp, MAINICON.bmp and MAINICON.ico. They depend on nothing
// but the drawing code, so the checked-in files can be compared with a fresh drawing.
std::vector<ArtFile> DrawAllArt();
