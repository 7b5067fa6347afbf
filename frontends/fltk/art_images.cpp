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

// A picture of our own: RGBA pixels that the Fl_RGB_Image borrows, so both live together.
struct OwnedImage {
  std::vector<uint8_t> pixels;
  std::unique_ptr<Fl_RGB_Image> image;
};

const Fl_RGB_Image* Keep(const std::string& key, RgbaImage picture) {
  static std::map<std::string, OwnedImage> kept;
  OwnedImage& owned = kept[key];
  owned.pixels = std::move(picture.Pixels);
  owned.image = std::make_unique<Fl_RGB_Image>(owned.pixels.data(), picture.Width,
                                               picture.Height, 4);
  return owned.image.get();
}

RgbaImage Blank(int width, int height) {
  return RgbaImage{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
}

void Fill(RgbaImage& image, int left, int top, int right, int bottom, uint32_t rgb) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      uint8_t* pixel = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 4];
      pixel[0] = rgb >> 16;
      pixel[1] = (rgb >> 8) & 0xFF;
      pixel[2] = rgb & 0xFF;
      pixel[3] = 255;
    }
}

// A closed cardboard box: what a setup wizard installs. `scale` 1 gives 16 pixels, 2 gives 32.
RgbaImage BoxGlyph(int scale) {
  RgbaImage image = Blank(16 * scale, 16 * scale);
  auto fill = [&](int l, int t, int r, int b, uint32_t rgb) {
    Fill(image, l * scale, t * scale, r * scale + scale - 1, b * scale + scale - 1, rgb);
  };
  fill(1, 4, 14, 14, 0x5A3A10);   // outline
  fill(2, 5, 13, 13, 0xC89650);   // sides
  fill(2, 5, 13, 6, 0xE0B878);    // lid
  fill(7, 5, 8, 13, 0xA07030);    // tape
  fill(3, 1, 12, 3, 0x008080);    // the teal disk going in
  fill(4, 2, 11, 2, 0x40B0B0);
  return image;
}

// A yellow folder, or its grey disabled look.
RgbaImage FolderGlyph(bool enabled) {
  RgbaImage image = Blank(kGlyphSize, kGlyphSize);
  uint32_t edge = enabled ? 0x000000 : 0x808080;
  uint32_t face = enabled ? 0xFFFF80 : 0xD4D0C8;
  uint32_t tab = enabled ? 0xC0C000 : 0xC0C0C0;
  Fill(image, 1, 3, 7, 5, edge);
  Fill(image, 2, 4, 6, 5, tab);
  Fill(image, 1, 5, 15, 14, edge);
  Fill(image, 2, 6, 14, 13, face);
  return image;
}

std::optional<RgbaImage> Embedded(const std::string& name, std::optional<uint32_t> transparent) {
  std::string_view bytes = EmbeddedArt(name);
  if (bytes.empty()) return std::nullopt;
  return DecodeBitmap(bytes, transparent);
}

RgbaImage Crop(const RgbaImage& strip, int left, int width, int height) {
  RgbaImage part = Blank(width, height);
  for (int y = 0; y < height && y < strip.Height; ++y)
    for (int x = 0; x < width && left + x < strip.Width; ++x)
      for (int c = 0; c < 4; ++c)
        part.Pixels[(static_cast<size_t>(y) * width + x) * 4 + c] =
            strip.Pixels[(static_cast<size_t>(y) * strip.Width + left + x) * 4 + c];
  return part;
}

const std::optional<RgbaImage>& IconStrip() {
  static const std::optional<RgbaImage> strip = Embedded(kComponentIcons, kTealRgb);
  return strip;
}

// The folder glyph's image `which` (0 enabled, 1 disabled) out of its two-image strip.
const Fl_RGB_Image* FolderGlyphImage(int which) {
  static const Fl_RGB_Image* images[2] = {nullptr, nullptr};
  if (images[which]) return images[which];
  std::optional<RgbaImage> strip = Embedded(kFolderGlyph, std::nullopt);
  RgbaImage glyph = strip && strip->Width >= 2 * kGlyphSize
                        ? Crop(*strip, which * kGlyphSize, kGlyphSize, kGlyphSize)
                        : FolderGlyph(which == 0);
  images[which] = Keep(std::string(kFolderGlyph) + std::to_string(which), std::move(glyph));
  return images[which];
}

}  // namespace

const Fl_RGB_Image* PictureImage(const std::string& resourceName) {
  static std::map<std::string, const Fl_RGB_Image*> loaded;
  if (resourceName == kFolderGlyph) return FolderGlyphImage(0);
  auto found = loaded.find(resourceName);
  if (found != loaded.end()) return found->second;
  std::optional<RgbaImage> picture = Embedded(resourceName, std::nullopt);
  if (!picture && resourceName == kApplicationIcon) picture = BoxGlyph(2);
  const Fl_RGB_Image* image = picture ? Keep(resourceName, std::move(*picture)) : nullptr;
  loaded[resourceName] = image;
  return image;
}

const Fl_RGB_Image* DisabledFolderGlyph() { return FolderGlyphImage(1); }

const Fl_RGB_Image* ComponentIcon(int index) {
  static std::map<int, const Fl_RGB_Image*> icons;
  const std::optional<RgbaImage>& strip = IconStrip();
  if (!strip || index < 0 || (index + 1) * kIconSize > strip->Width) index = -1;
  auto found = icons.find(index);
  if (found != icons.end()) return found->second;
  RgbaImage icon = index < 0 ? BoxGlyph(1) : Crop(*strip, index * kIconSize, kIconSize, kIconSize);
  const Fl_RGB_Image* image = Keep("icon" + std::to_string(index), std::move(icon));
  icons[index] = image;
  return image;
}
