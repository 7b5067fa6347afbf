/*
 * Reads a Variant as a number or as text, converting when it holds the other type.
 */
#include "system/value_kind.h"

#include "base/text.h"

bool IntegerOf(const Variant& value, int32_t& number) {
  if (const int32_t* integer = std::get_if<int32_t>(&value)) {
    number = *integer;
    return true;
  }
  // Only this conversion can return false.
  return TextToInt(std::get<std::string>(value), number);
}

std::string TextOf(const Variant& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<int32_t>(value));
}
