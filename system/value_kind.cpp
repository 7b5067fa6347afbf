#include "system/value_kind.h"

#include "base/text.h"

bool VariantToInt(const Variant& value, int32_t& result) {
  if (const int32_t* number = std::get_if<int32_t>(&value)) {
    result = *number;
    return true;
  }
  return TextToInt(std::get<std::string>(value), result);
}

std::string VariantToText(const Variant& value) {
  if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}
