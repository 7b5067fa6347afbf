#pragma once
// Texts between the window model (lines ended by CR LF or a lone CR, as Windows controls take
// them) and FLTK (lines ended by LF); both hold UTF-8.
#include <string>

// The model's text as FLTK draws it: every CR LF and every lone CR a LF.
std::string DisplayText(const std::string& text);
