#pragma once
// The short size text of the components list and the disk-space line ("1,5 KB", "10 MB").
#include <cstdint>
#include <string>

// The separators of the user's number format.
struct NumberLocale {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
};

// 0 gives "0 Byte"; below 1 MiB (negative sizes too) KB with one decimal; below 1 GiB MB, with
// one decimal while the rounded value is below 10; beyond that whole GB. Counts in 64 bits, so
// totals past 2 GiB read correctly. A decimal comma followed by a zero decimal is dropped ("1 KB");
// a decimal point keeps it ("1.0 KB").
std::string SizeToStr(int64_t size, const NumberLocale& locale);
