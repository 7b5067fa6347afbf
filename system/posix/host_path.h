#pragma once
// Where a Windows path lives on the host. A machine root folder stands for the Windows machine:
// drive X: is <root>/drive_x, and Z: is the host's "/", so host paths appear as Z:\... .
#include <sys/stat.h>

#include <string>

// ORVANTA_ROOT, else $XDG_DATA_HOME/orvanta/machine, else ~/.local/share/orvanta/machine.
std::string MachineRoot();

// The host path for a Windows path (both UTF-8). "\" and "/" both separate; "." and
// ".." are folded as Windows folds them, never above a drive's root, and trailing dots and
// blanks of a name are dropped, as Windows drops them; a path that starts with "\" is on Z:, a
// relative path stays relative to the current folder. A separator after the last component stays
// ("/"): such a path names a folder, and the system refuses it for a file, as Windows does. A
// component that does not exist as written resolves to an existing entry that differs only in A-Z
// letter case. Paths that Windows gives no file or folder have no host place and give empty
// text, with errno saying why as Windows does: the empty path and a network path
// ("\\server\share", ENOTDIR), a name
// holding a control character or one of " * : < > ? | (EINVAL, Windows' invalid name), and a
// path whose last name is a device (DeviceNamed; ENODEV). OpenHostFile and CreateHostFile refuse
// these the same way.
std::string HostPathOf(const std::string& windowsPath);

// From now on drive Z: and a path that starts with "\" stand for the host folder `folder` instead
// of the host's "/", and a relative path is taken as a path on Z: from the current folder, so
// that ".." never climbs above `folder` either. For a run that must reach nothing of the host's
// but that folder, whatever paths it is given: the fuzz target that runs arbitrary uninstall logs.
void ConfineHostDrive(const std::string& folder);

// The devices that Windows finds in every folder under their reserved names.
enum class WindowsDevice {
  None,
  Null,   // NUL: writes vanish, reads find nothing
  Other,  // CON, PRN, AUX, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$: nothing here may open them
};

// The device that the last name of `windowsPath` is, as Windows reads it: a reserved name in any
// A-Z letter case, also with blanks, an extension or a ":" after it ("nul.txt" is NUL). A path
// that ends in a separator names a folder, never a device.
WindowsDevice DeviceNamed(const std::string& windowsPath);

// HostPathOf's answer with what the lookup learnt on the way, so that a caller need not ask the
// system again: whether an entry of any kind (a symbolic link that leads nowhere too) is at the
// host path, and then its status, a final symbolic link not followed.
struct HostEntry {
  std::string path;
  bool exists = false;
  struct stat status {};
};
HostEntry LocateHostPath(const std::string& windowsPath);

// LocateHostPath for a path that is usually missing, a file about to be made: the index of its
// folder is asked first, with no try of the path as written, which would fail. `neighbourThere`
// tells, from the same lookup, whether an entry named `neighbour` (an ANSI name) is in that
// folder too, in any A-Z letter case.
HostEntry LocateNewHostPath(const std::string& windowsPath, const std::string& neighbour,
                            bool& neighbourThere);

// The status of what is at `entry`, through a final symbolic link; false when nothing is there.
bool FollowedStatus(const HostEntry& entry, struct stat& info);

// False when a removal at `windowsPath` would leave the machine through a link: the path names a
// place on one of the machine's drives (or, relative, in a current folder inside the machine
// root), but the folder that place lies in is, links followed, outside both the machine root and
// that drive's own folder, or cannot be found. A path on Z: names the host itself and always
// stays.
bool RemovalStaysOnMachine(const std::string& windowsPath);

// Opens the file that `windowsPath` names with open(2)'s `flags` (never O_CREAT): the path as
// written first, since it is usually right, and only when nothing is there the path that
// HostPathOf resolves. The descriptor, or -1.
int OpenHostFile(const std::string& windowsPath, int flags);

// Creates the file that `windowsPath` names with open(2)'s `flags` and `mode`, O_CREAT | O_EXCL
// added: it fails (EEXIST) where an entry of that name exists in any letter case, as on the path
// that HostPathOf resolves. The descriptor, or -1.
int CreateHostFile(const std::string& windowsPath, int flags, mode_t mode);

// Makes errno tell, as Windows does, a missing name from a missing folder: after a call on
// `hostPath` that failed with ENOENT, errno becomes ENOTDIR when the folder that would hold the
// name is missing (Windows' "path not found"); otherwise it stays.
void DistinguishMissingFolder(const std::string& hostPath);

// The Windows path for an absolute host path: inside the machine root's drive folders as that
// drive, anywhere else as Z:.
std::string WindowsPathOf(const std::string& hostPath);
