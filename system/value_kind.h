#pragma once
// The stored form of a registry or INI value, and the value itself as it passes in and out: a
// signed 32-bit integer or a text.
#include <cstdint>
#include <string>
#include <variant>

enum ValueKind { vkInteger, vkString };

using Variant = std::variant<int32_t, std::string>;

// The integer a value stands for: the integer itself, or a text that the text-to-integer
// conversion accepts. False, with `number` untouched, for any other text.
bool IntegerOf(const Variant& value, int32_t& number);

// The text a value stands for: the text itself, or the integer in decimal.
std::string TextOf(const Variant& value);
