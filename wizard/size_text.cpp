#include "wizard/size_text.h"

#include <string>

namespace {

constexpr int64_t kKilo = 1024;
constexpr int64_t kMega = kKilo * kKilo;
constexpr int64_t kGiga = kMega * kKilo;

// value / divisor for non-negative values, halves away from zero.
uint64_t RoundHalfUp(uint64_t value, uint64_t divisor) {
  uint64_t quotient = value / divisor;
  uint64_t remainder = value % divisor;
  return remainder >= divisor - remainder ? quotient + 1 : quotient;
}

// value / divisor for non-negative values, halves to the even neighbour.
uint64_t RoundHalfEven(uint64_t value, uint64_t divisor) {
  uint64_t quotient = value / divisor;
  uint64_t remainder = value % divisor;
  uint64_t rest = divisor - remainder;
  if (remainder > rest || (remainder == rest && quotient % 2 == 1)) ++quotient;
  return quotient;
}

std::string WithThousands(uint64_t whole, char separator) {
  std::string digits = std::to_string(whole);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

// magnitude / divisor with thousands separators and one decimal, halves away from zero.
std::string OneDecimal(bool negative, uint64_t magnitude, uint64_t divisor,
                       const NumberLocale& locale) {
  // Whole part and tenths apart, so that no magnitude overflows.
  uint64_t tenths = magnitude / divisor * 10 + RoundHalfUp(magnitude % divisor * 10, divisor);
  std::string text = negative && tenths != 0 ? "-" : "";
  text += WithThousands(tenths / 10, locale.ThousandSeparator);
  text += locale.DecimalSeparator;
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

}  // namespace

std::string SizeToStr(int64_t size, const NumberLocale& locale) {
  if (size == 0) return "0 Byte";
  std::string text;
  if (size < kMega) {
    bool negative = size < 0;
    // The magnitude of the most negative value still fits: it is taken in unsigned arithmetic.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(size) : static_cast<uint64_t>(size);
    text = OneDecimal(negative, magnitude, kKilo, locale) + " KB";
  } else if (size < kGiga) {
    uint64_t wholeMegabytes = RoundHalfEven(static_cast<uint64_t>(size), kMega);
    text = wholeMegabytes >= 10 ? std::to_string(wholeMegabytes)
                                : OneDecimal(false, static_cast<uint64_t>(size), kMega, locale);
    text += " MB";
  } else {
    text = std::to_string(RoundHalfEven(static_cast<uint64_t>(size), kGiga)) + " GB";
  }
  size_t length = text.size();
  if (length >= 5 && text[length - 4] == '0' && text[length - 5] == ',') text.erase(length - 5, 2);
  return text;
}
