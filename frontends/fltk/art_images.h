#pragma once
// The executable's pictures as FLTK images, decoded once and kept for the process. Where a
// picture is missing (the art is not built in), a plain glyph drawn here takes its place, so the
// window never shows a hole: the application icon, the folder glyph and the component icons have
// one; the banner has none, and its teal panel shows alone.
#include <string>

class Fl_RGB_Image;

// The picture under `resourceName` (wizard/resource_names.h), or nullptr for the missing banner.
// The folder glyph is the first of its two 17 x 17 images (the second is its disabled look).
const Fl_RGB_Image* PictureImage(const std::string& resourceName);
// The folder glyph's disabled look.
const Fl_RGB_Image* DisabledFolderGlyph();
// Icon `index` of the component strip (16 x 16, teal transparent); an index outside the strip
// gets the plain glyph.
const Fl_RGB_Image* ComponentIcon(int index);
