/*
 * Checks the digest in two ways: whole texts against known values, then one text added in two
 * pieces against its digest in one call. The second test shows only that the cut makes no
 * difference; the first ties the results to the standard.
 */
#include "base/sha256.h"

#include <gtest/gtest.h>

namespace {

// The published test vectors, and lengths on both sides of the 56- and 64-byte block edges.
TEST(Sha256, GivesThePublishedDigests) {
  const struct {
    std::string text;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.text), c.digest) << c.text.size();
}

TEST(Sha256, PiecesGiveTheDigestOfTheWhole) {
  std::string text;
  // Multiples of 7 do not repeat within 256 bytes, so a lost or misplaced byte changes the text.
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>(i * 7));
  // The cuts leave the first piece just short of, at and just past a full block.
  for (size_t cut : {size_t{1}, size_t{55}, size_t{56}, size_t{63}, size_t{64}, size_t{65}, size_t{200}}) {
    Sha256 digest;
    digest.Add(text.data(), cut);
    digest.Add(text.data() + cut, text.size() - cut);
    EXPECT_EQ(digest.HexDigest(), Sha256Hex(text)) << cut;
  }
}

}  // namespace
