#pragma once
// The pictures the executable carries, by resource name. The window model names them; front ends
// load them.
constexpr const char kApplicationIcon[] = "MAINICON";
constexpr const char kBannerPicture[] = "BANNER";
constexpr const char kFolderGlyph[] = "FOLDERGLYPH";
// The strip of 16 x 16 component icons, teal transparent.
constexpr const char kComponentIcons[] = "PX001";
