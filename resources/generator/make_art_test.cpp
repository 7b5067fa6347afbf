// The checked-in pictures must be exactly what the generator draws today, so a change to the
// drawing code that was not followed by scripts/make-art fails here rather than going unseen.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "resources/generator/all_art.h"

namespace {

std::string CheckedIn(const std::string& name) {
  std::ifstream in(std::string(ORVANTA_ART_FOLDER) + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MakeArt, CheckedInFilesAreWhatTheGeneratorDraws) {
  for (const ArtFile& file : DrawAllArt())
    EXPECT_TRUE(CheckedIn(file.Name) == file.Bytes)
        << file.Name << " differs from the drawing; run scripts/make-art";
}

}  // namespace
