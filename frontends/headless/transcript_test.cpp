/*
 * Checks that a transcript field stays on its line and within its tabs, and that decoding gives
 * back the very bytes that were escaped.
 */
#include "frontends/headless/transcript.h"

#include <gtest/gtest.h>

namespace {

TEST(Transcript, FieldsHoldNoTabsOrLineEndsAndDecodeExactly) {
  const std::string usage = "Orvanta cannot be executed without parameters.     \r\rUsage:\r";
  EXPECT_EQ(TranscriptLine("message", {"warning", "Warning", usage, "ok"}),
            "message\twarning\tWarning\tOrvanta cannot be executed without parameters.     "
            "%0D%0DUsage:%0D\tok\n");
  EXPECT_EQ(TranscriptLine("open", {"C:\\App\\read me.txt"}), "open\tC:\\App\\read me.txt\n");
  EXPECT_EQ(TranscriptLine("exit", {"0"}), "exit\t0\n");
  std::string reused = "a longer line written before\n";
  WriteTranscriptLine(reused, "exit", {"3"});
  EXPECT_EQ(reused, "exit\t3\n");  // the line replaces what the buffer held
  std::string all;
  // Every byte value once, so the round trip covers "%" itself and the bytes above 127, which stay
  // unescaped.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  std::string escaped = EscapeTranscriptField(all);
  EXPECT_EQ(escaped.find_first_of("\t\r\n"), std::string::npos);
  EXPECT_EQ(DecodeTranscriptField(escaped), all);
  EXPECT_EQ(DecodeTranscriptField("100%"), "100%");  // a lone "%" at the end stays
}

}  // namespace
