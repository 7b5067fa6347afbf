// Shared-file use counts, against the machine's real SharedDLLs key on both backends. Each case
// uses a value name of its own and removes it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "system/application.h"
#include "tests/support/fake_application.h"
#include "system/registry.h"
#include "system/shared_files.h"
#include "tests/support/test_registry_key.h"

namespace {

const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

class SharedFiles : public ::testing::Test {
 protected:
  void TearDown() override { DeleteRegistryEntry(kSharedDlls, file_); }

  Variant Count() { return ReadRegistryValue(kSharedDlls, file_, std::string("none"), vkInteger); }
  void SetCount(int32_t count) { WriteRegistryValue(kSharedDlls, file_, count, vkInteger); }

  TestRegistryKey unique_;
  const std::string file_ = "C:\\Program Files\\Orvanta Test\\" + unique_.Unique() + "\\x.dll";
};

TEST_F(SharedFiles, AddCountsFromOne) {
  AddSharedFile(file_);
  EXPECT_EQ(Count(), Variant(int32_t{1}));
  AddSharedFile(file_);
  EXPECT_EQ(Count(), Variant(int32_t{2}));
  // The highest count stays there: wrapping round would make a used file look unused.
  SetCount(INT32_MAX);
  AddSharedFile(file_);
  EXPECT_EQ(Count(), Variant(INT32_MAX));
}

TEST_F(SharedFiles, AddReplacesACountOfAnotherType) {
  WriteRegistryValue(kSharedDlls, file_, std::string("5"), vkString);
  AddSharedFile(file_);
  EXPECT_EQ(Count(), Variant(int32_t{1}));
}

TEST_F(SharedFiles, ReleaseAboveOneCountsDownWithoutAsking) {
  FakeApplication app;
  app.answers = {MessageAnswer::Yes};
  SetCount(3);
  EXPECT_FALSE(ReleaseSharedFile(file_));
  EXPECT_EQ(Count(), Variant(int32_t{2}));
  EXPECT_TRUE(app.messages.empty());
}

TEST_F(SharedFiles, ReleaseOfTheLastUseAsks) {
  {
    FakeApplication app;
    app.answers = {MessageAnswer::Yes};
    SetCount(1);
    EXPECT_TRUE(ReleaseSharedFile(file_));
    EXPECT_EQ(Count(), Variant(std::string("none")));
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].text, file_ + "\r\rThis is a shared file. Delete it?");
    EXPECT_EQ(app.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(app.messages[0].kind, MessageKind::Confirmation);
  }
  {
    FakeApplication app;
    app.answers = {MessageAnswer::No};
    SetCount(1);
    EXPECT_FALSE(ReleaseSharedFile(file_));
    EXPECT_EQ(Count(), Variant(int32_t{0}));
    EXPECT_EQ(app.messages.size(), 1u);
  }
}

// Another installation counts the file while the question of the last use is open: the answer
// holds for the count as it is then, so this use goes and the other's keeps the file.
TEST_F(SharedFiles, AUseAddedWhileTheQuestionIsOpenKeepsTheFile) {
  for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    class CountingMeanwhile : public FakeApplication {
     public:
      explicit CountingMeanwhile(const std::string& file) : file_(file) {}
      MessageAnswer ShowMessage(const MessageRequest& request) override {
        AddSharedFile(file_);
        return FakeApplication::ShowMessage(request);
      }

     private:
      std::string file_;
    } app(file_);
    app.answers = {answer};
    SetCount(1);
    EXPECT_FALSE(ReleaseSharedFile(file_));
    EXPECT_EQ(Count(), Variant(int32_t{1}));
    EXPECT_EQ(app.messages.size(), 1u);
  }
}

TEST_F(SharedFiles, ReleaseWithoutAUseChangesNothing) {
  FakeApplication app;
  app.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(ReleaseSharedFile(file_));
  EXPECT_EQ(Count(), Variant(std::string("none")));
  SetCount(0);
  EXPECT_FALSE(ReleaseSharedFile(file_));
  SetCount(-4);
  EXPECT_FALSE(ReleaseSharedFile(file_));
  EXPECT_EQ(Count(), Variant(int32_t{-4}));
  EXPECT_TRUE(app.messages.empty());
}

}  // namespace
