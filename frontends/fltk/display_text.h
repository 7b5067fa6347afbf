#pragma once
// Texts between the window model (Windows-1252, lines ended by CR LF or a lone CR, as Windows
// controls take them) and FLTK (UTF-8, lines ended by LF).
#include <string>

// The model's text as FLTK draws it: UTF-8, every CR LF and every lone CR a LF.
std::string DisplayText(const std::string& ansi);

// What the user typed, back in the model's code page; characters Windows-1252 cannot hold
// become "?".
std::string ModelText(const std::string& utf8);
