/*
 * Pins the progress bar's maximum and the status text of parsed script lines to fixed expected
 * values.
 */
#include "run/work_list.h"

#include <gtest/gtest.h>

#include <limits>

#include "script/script_line.h"

namespace {

TEST(WorkListProgress, MaximumCountsLinesAndBlocksWithinTheBarsRange) {
  EXPECT_EQ(ProgressMaximum(2, 244), 544);
  EXPECT_EQ(ProgressMaximum(0, 0), 0);
  // 2^40 does not fit in an int, so the maximum has to stop at the largest int instead of
  // wrapping.
  EXPECT_EQ(ProgressMaximum(3, int64_t{1} << 40), std::numeric_limits<int>::max());
}

TEST(WorkListStatus, NamesTheFileAfterItsLastBackslashOrColon) {
  struct Case {
    const char* line;
    const char* status;
  } const cases[] = {
      {"copyfile,C:\\Src\\a.exe,C:\\App\\b.exe", "Creating file 'b.exe'..."},
      {"COPYFILE,a,C:b.txt", "Creating file 'b.txt'..."},
      {"delfile,D:\\x\\y.dll", "Deleting file 'y.dll'..."},
      {"$r$=link,x.lnk", "Creating Shell Links..."},
      {"createdir,C:\\x", "Creating folders..."},
      {"iniwrite,a.ini,s,k,v", ""},
      {"quit", ""},
  };
  for (const Case& c : cases) {
    // The variable table is empty, so the paths reach the status text as written.
    EXPECT_EQ(StatusTextFor(ParseLine(TVariableTable(), c.line)), c.status) << c.line;
  }
}

}  // namespace
