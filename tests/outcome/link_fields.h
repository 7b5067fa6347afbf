#pragma once
// The fields of a shell link file read back from its bytes, in Microsoft's published format
// (MS-SHLLINK), so that tests compare links field by field whichever writer made them: our own on
// Linux, the shell's link object under Wine.
#include <cstdint>
#include <string>

struct LinkFields {
  std::string Description;
  std::string Target;  // the local path that LinkInfo names; empty for a network target
  std::string Arguments;
  std::string WorkingDirectory;
  std::string IconFile;
  int32_t IconIndex = 0;
  uint32_t ShowCommand = 0;
  uint16_t HotKey = 0;
  // What the item-ID list names, read the way SHGetPathFromIDList reads a file-system list: the
  // drive of its volume item and the names of its file entries, with "\" between them. Its items
  // one letter each: c My Computer, v a volume, d a folder, f a file, ? any other. Both empty when
  // the link has no item-ID list.
  std::string IdListPath;
  std::string IdListKinds;
};

// Reads the fields from the bytes of a link file, texts in UTF-8. False when the bytes
// are no link file or end inside a structure they announce.
bool ReadLinkFields(const std::string& bytes, LinkFields& fields);
