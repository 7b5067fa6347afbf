#pragma once
// The stored form of a registry or INI value, and the variant that carries a value in and out:
// callers pass an integer with vkInteger and a text with vkString.
#include <cstdint>
#include <string>
#include <variant>

enum ValueKind { vkInteger, vkString };

using Variant = std::variant<int32_t, std::string>;

// The variant as an integer: the integer itself, or its text through the system's text-to-integer
// conversion. False when the text is no number.
bool VariantToInt(const Variant& value, int32_t& result);
// The variant as text: the text itself, or the integer's decimal text.
std::string VariantToText(const Variant& value);
