/*
 * Decides whether a packed file's name may be used and gives the form in which names are compared.
 * IsSafeEntryName splits at backslashes and puts each part through IsSafePart; EntryKey changes
 * the form only and checks nothing.
 */
#include "payload/entry_names.h"

#include <cstring>

#include "base/text.h"

namespace payload {

namespace {

constexpr size_t kMaxNameLength = 1024;

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices in every folder, whatever follows a dot.
bool IsDeviceName(const std::string& part) {
  // The stem ends at the first dot, so "aux.tar.gz" is refused as "aux".
  const std::string stem = LowerAscii(part.substr(0, part.find('.')));
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
  return stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

bool IsSafePart(const std::string& part) {
  if (part.empty() || part.back() == '.' || part.back() == ' ') return false;
  for (const char c : part)
    if (static_cast<unsigned char>(c) < 0x20 || std::strchr("<>:\"/|?*", c)) return false;
  return !IsDeviceName(part);
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = name.find('\\', start);
    // A leading, doubled or trailing backslash yields an empty part, which is refused.
    if (!IsSafePart(name.substr(start, end - start))) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

std::string EntryKey(std::string name) {
  for (char& c : name)
    if (c == '/') c = '\\';
  return LowerAscii(name);
}

}  // namespace payload
