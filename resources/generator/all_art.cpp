/*
 * Runs each drawing and encodes the result in memory; the 32-pixel icon is drawn once and serves
 * both the bitmap and the icon file.
 */
#include "resources/generator/all_art.h"

#include "resources/generator/image_files.h"
#include "resources/generator/pictures.h"

std::vector<ArtFile> DrawAllArt() {
  const Canvas icon = DrawApplicationIcon(32);
  return {
      {"BANNER.bmp", BitmapFile(DrawBanner())},
      {"PX001.bmp", BitmapFile(DrawComponentIcons())},
      {"FOLDERGLYPH.bmp", BitmapFile(DrawFolderGlyph())},
      {"MAINICON.bmp", BitmapFile(icon)},
      {"MAINICON.ico", IconFile({icon, DrawApplicationIcon(16)})},
  };
}
