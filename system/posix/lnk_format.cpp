#include "system/posix/lnk_format.h"

#include <algorithm>
#include <vector>

#include "base/codepage.h"
#include "base/little_endian.h"

namespace {

// LinkFlags.
const uint32_t kHasLinkTargetIdList = 0x01;
const uint32_t kHasLinkInfo = 0x02;
const uint32_t kHasName = 0x04;
const uint32_t kHasWorkingDir = 0x10;
const uint32_t kHasArguments = 0x20;
const uint32_t kHasIconLocation = 0x40;
const uint32_t kIsUnicode = 0x80;

// LinkInfoFlags.
const uint32_t kVolumeIdAndLocalBasePath = 0x01;
const uint32_t kCommonNetworkRelativeLinkAndPathSuffix = 0x02;

const uint32_t kShowNormal = 1;  // SW_SHOWNORMAL, the link object's own default
const uint32_t kDriveFixed = 3;
const uint32_t kLinkInfoHeaderSize = 0x1C;
const uint32_t kVolumeIdHeaderSize = 0x10;
const uint32_t kNetworkLinkHeaderSize = 0x14;

const unsigned char kLinkClsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Shell items of a file-system ID list, as the shell writes them: My Computer ({20D04FE0-3AEA-
// 1069-A2D8-08002B30309D}, in its sort place 0x50), the drive, then one item per name.
const unsigned char kMyComputerItem[] = {0x14, 0x00, 0x1F, 0x50, 0xE0, 0x4F, 0xD0,
                                         0x20, 0xEA, 0x3A, 0x69, 0x10, 0xA2, 0xD8,
                                         0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};
const uint8_t kDriveItemType = 0x2F;
const size_t kDriveItemSize = 0x19;
const uint8_t kFolderItemType = 0x31;
const uint8_t kFileItemType = 0x32;
const uint16_t kFolderAttribute = 0x10;  // FILE_ATTRIBUTE_DIRECTORY

std::string Terminated(const std::string& text) { return text + '\0'; }

// The format's 8-bit strings (shell item names, LinkInfo paths) are in the system's code page,
// Windows-1252 on the machine this layer stands for; the link's StringData is UTF-16.
std::string TerminatedAnsi(const std::string& utf8) { return Terminated(AnsiFromUtf8(utf8)); }

// One file-entry item: the name alone, as a simple ID list holds it (no size, time or extension
// block), padded to an even length.
std::string FileEntryItem(const std::string& name, bool folder) {
  std::string body;
  body += static_cast<char>(folder ? kFolderItemType : kFileItemType);
  body += '\0';
  AppendU32(body, 0);  // file size
  AppendU32(body, 0);  // modification date and time
  AppendU16(body, folder ? kFolderAttribute : 0);
  body += TerminatedAnsi(name);
  if (body.size() % 2 != 0) body += '\0';
  std::string item;
  AppendU16(item, static_cast<uint16_t>(2 + body.size()));
  return item + body;
}

// The LinkTargetIDList of a target on a drive ("C:\..."): its size, the items, the terminal zero.
// Empty for any other target, which the link then names through LinkInfo alone.
std::string TargetIdList(const std::string& target, bool targetIsFolder) {
  if (target.size() < 3 || target[1] != ':' || target[2] != '\\') return "";
  std::string items(reinterpret_cast<const char*>(kMyComputerItem), sizeof kMyComputerItem);
  std::string drive;
  AppendU16(drive, kDriveItemSize);
  drive += static_cast<char>(kDriveItemType);
  drive += target.substr(0, 3);
  drive.resize(kDriveItemSize, '\0');
  items += drive;
  std::vector<std::string> names;
  for (size_t start = 3; start < target.size();) {
    const size_t end = std::min(target.find('\\', start), target.size());
    if (end > start) names.push_back(target.substr(start, end - start));
    start = end + 1;
  }
  for (size_t i = 0; i < names.size(); ++i)
    items += FileEntryItem(names[i], i + 1 < names.size() || targetIsFolder);
  AppendU16(items, 0);
  std::string list;
  AppendU16(list, static_cast<uint16_t>(items.size()));
  return list + items;
}

// LinkInfo for a target on a network share: the share, and the rest of the path as the suffix.
std::string NetworkLinkInfo(const std::string& target) {
  size_t server = target.find('\\', 2);
  size_t share = server == std::string::npos ? server : target.find('\\', server + 1);
  const std::string netName = target.substr(0, share);
  const std::string suffix = share == std::string::npos ? "" : target.substr(share + 1);

  std::string networkLink;
  const std::string name = TerminatedAnsi(netName);
  AppendU32(networkLink, static_cast<uint32_t>(kNetworkLinkHeaderSize + name.size()));
  AppendU32(networkLink, 0);                       // no device name, no provider type
  AppendU32(networkLink, kNetworkLinkHeaderSize);  // NetNameOffset
  AppendU32(networkLink, 0);                       // DeviceNameOffset
  AppendU32(networkLink, 0);                       // NetworkProviderType
  networkLink += name;

  std::string info;
  const std::string pathSuffix = TerminatedAnsi(suffix);
  AppendU32(info, static_cast<uint32_t>(kLinkInfoHeaderSize + networkLink.size() + pathSuffix.size()));
  AppendU32(info, kLinkInfoHeaderSize);
  AppendU32(info, kCommonNetworkRelativeLinkAndPathSuffix);
  AppendU32(info, 0);  // VolumeIDOffset
  AppendU32(info, 0);  // LocalBasePathOffset
  AppendU32(info, kLinkInfoHeaderSize);
  AppendU32(info, static_cast<uint32_t>(kLinkInfoHeaderSize + networkLink.size()));
  return info + networkLink + pathSuffix;
}

// LinkInfo for a target on a drive: a fixed volume without label or serial, and the whole path
// as the local base path.
std::string LocalLinkInfo(const std::string& target) {
  std::string volume;
  AppendU32(volume, kVolumeIdHeaderSize + 1);
  AppendU32(volume, kDriveFixed);
  AppendU32(volume, 0);  // DriveSerialNumber
  AppendU32(volume, kVolumeIdHeaderSize);
  volume += Terminated("");  // VolumeLabel

  const std::string basePath = TerminatedAnsi(target);
  const std::string suffix = Terminated("");
  std::string info;
  AppendU32(info, static_cast<uint32_t>(kLinkInfoHeaderSize + volume.size() + basePath.size() +
                                     suffix.size()));
  AppendU32(info, kLinkInfoHeaderSize);
  AppendU32(info, kVolumeIdAndLocalBasePath);
  AppendU32(info, kLinkInfoHeaderSize);
  AppendU32(info, static_cast<uint32_t>(kLinkInfoHeaderSize + volume.size()));
  AppendU32(info, 0);  // CommonNetworkRelativeLinkOffset
  AppendU32(info, static_cast<uint32_t>(kLinkInfoHeaderSize + volume.size() + basePath.size()));
  return info + volume + basePath + suffix;
}

void PutStringData(std::string& out, const std::string& text) {
  std::u16string wide = Utf16FromUtf8(text);
  if (wide.size() > 0xFFFF) wide.resize(0xFFFF);
  AppendU16(out, static_cast<uint16_t>(wide.size()));
  for (char16_t c : wide) AppendU16(out, static_cast<uint16_t>(c));
}

}  // namespace

std::string ShellLinkFileBytes(const TShellLink& link, uint32_t showCommand,
                               bool targetIsFolder) {
  const bool network = link.Target.compare(0, 2, "\\\\") == 0;
  const std::string idList = TargetIdList(link.Target, targetIsFolder);
  uint32_t flags = kIsUnicode;
  if (!idList.empty()) flags |= kHasLinkTargetIdList;
  if (!link.Target.empty()) flags |= kHasLinkInfo;
  if (!link.Description.empty()) flags |= kHasName;
  if (!link.WorkingDirectory.empty()) flags |= kHasWorkingDir;
  if (!link.Arguments.empty()) flags |= kHasArguments;
  if (!link.IconFile.empty()) flags |= kHasIconLocation;

  std::string out;
  AppendU32(out, 0x4C);  // HeaderSize
  out.append(reinterpret_cast<const char*>(kLinkClsid), sizeof kLinkClsid);
  AppendU32(out, flags);
  AppendU32(out, 0);                       // FileAttributes
  out.append(3 * 8 + 4, '\0');          // creation, access and write times; file size
  AppendU32(out, static_cast<uint32_t>(link.IconIndex));
  AppendU32(out, showCommand != 0 ? showCommand : kShowNormal);
  AppendU16(out, link.HotKey);
  out.append(2 + 4 + 4, '\0');  // Reserved1 to Reserved3

  out += idList;
  if (flags & kHasLinkInfo)
    out += network ? NetworkLinkInfo(link.Target) : LocalLinkInfo(link.Target);
  if (flags & kHasName) PutStringData(out, link.Description);
  if (flags & kHasWorkingDir) PutStringData(out, link.WorkingDirectory);
  if (flags & kHasArguments) PutStringData(out, link.Arguments);
  if (flags & kHasIconLocation) PutStringData(out, link.IconFile);
  AppendU32(out, 0);  // TerminalBlock
  return out;
}
