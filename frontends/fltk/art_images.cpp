/*
 * Decodes embedded bitmaps into FLTK images on first use and keeps them until the program ends.
 * The lookup functions differ in the key and in how the picture is made, but share one ImageStore,
 * so their keys must not collide. The returned pointers belong to the store, and null means there
 * is no picture.
 */
#include "frontends/fltk/art_images.h"

#include <FL/Fl_RGB_Image.H>

#include <map>
#include <memory>
#include <optional>

#include "frontends/fltk/toolkit_style.h"
#include "resources/art.h"
#include "wizard/resource_names.h"

namespace {

constexpr int kGlyphSize = 17;
constexpr int kIconSize = 16;

// Decoded pictures by key, each with the pixels its Fl_RGB_Image borrows; nullptr for none.
class ImageStore {
 public:
  template <typename Make>
  const Fl_RGB_Image* Get(const std::string& key, const Make& make) {
    auto found = images_.find(key);
    if (found != images_.end()) return found->second.image.get();
    // The entry is made before the picture, so a failed decode is remembered as null and not tried
    // again. The reference holds because map elements don't move.
    Kept& kept = images_[key];
    std::optional<RgbaImage> picture = make();
    if (!picture) return nullptr;
    // The pixels move into the entry before the image is built, as FLTK keeps the pointer without
    // copying; the 4 below is the bytes per pixel.
    kept.pixels = std::move(picture->Pixels);
    kept.image = std::make_unique<Fl_RGB_Image>(kept.pixels.data(), picture->Width,
                                                picture->Height, 4);
    return kept.image.get();
  }

 private:
  struct Kept {
    // Declared before image, so it is destroyed after it.
    std::vector<uint8_t> pixels;
    std::unique_ptr<Fl_RGB_Image> image;
  };
  std::map<std::string, Kept> images_;
};

ImageStore& Store() {
  static ImageStore store;
  return store;
}

std::optional<RgbaImage> Decoded(const std::string& resourceName) {
  std::string_view bytes = EmbeddedArt(resourceName);
  if (bytes.empty()) return std::nullopt;
  return DecodeBitmap(bytes, kTealRgb);
}

std::optional<RgbaImage> StripPart(const std::string& resourceName, int index, int width) {
  std::optional<RgbaImage> strip = Decoded(resourceName);
  if (!strip) return std::nullopt;
  return StripImage(*strip, index, width);
}

}  // namespace

const Fl_RGB_Image* PictureImage(const std::string& resourceName) {
  if (resourceName == kFolderGlyph)
    return Store().Get(resourceName, [] { return StripPart(kFolderGlyph, 0, kGlyphSize); });
  return Store().Get(resourceName, [&] { return Decoded(resourceName); });
}

const Fl_RGB_Image* DisabledFolderGlyph() {
  // Needs its own key, because the other glyph of the same strip is kept under the resource name.
  return Store().Get("disabled folder glyph",
                     [] { return StripPart(kFolderGlyph, 1, kGlyphSize); });
}

const Fl_RGB_Image* ComponentIcon(int index) {
  // The strip is decoded once; each icon is cut from it when first drawn.
  static const std::optional<RgbaImage> strip = Decoded(kComponentIcons);
  return Store().Get("icon " + std::to_string(index), [&]() -> std::optional<RgbaImage> {
    if (!strip) return std::nullopt;
    return StripImage(*strip, index, kIconSize);
  });
}
