#pragma once
// The executable's pictures as FLTK images, decoded once (teal, RGB 0, 128, 128, is transparent in
// all of them) and kept for the process.
#include <string>

class Fl_RGB_Image;

// The picture under `resourceName` (wizard/resource_names.h), or nullptr when the executable
// carries none under that name. The folder glyph is the first of its two 17 x 17 images.
const Fl_RGB_Image* PictureImage(const std::string& resourceName);
// The folder glyph's second image: its disabled look.
const Fl_RGB_Image* DisabledFolderGlyph();
// Icon `index` of the component strip (16 x 16), or nullptr for an index outside the strip.
const Fl_RGB_Image* ComponentIcon(int index);
