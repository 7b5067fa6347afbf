/*
 * Finds windows by enumerating them with callbacks that gather results in a structure passed
 * through the LPARAM, then works them by messages. Requests that need an answer are sent with a
 * time limit, so a hung wizard ends in an exception or a false result instead of a test that never
 * returns. Presses, clicks and keys are posted and return before they take effect, so a caller has
 * to wait for the outcome. RemoteListView reuses one block in the other process: a call writes an
 * item there, sends its address and, for a text, reads back what the list view put behind the
 * item.
 */
#include "tests/wingui/remote_window.h"

#include <commctrl.h>

#include <cstdio>
#include <stdexcept>

#include "base/codepage.h"

namespace {

// How long one message may keep the other process busy before the test gives up on it.
const UINT kMessageTimeout = 10000;

// Returns the window's own answer, which may well be 0. Only a zero from SendMessageTimeoutW
// itself means that no answer came, and that throws, so this must not be called from an
// enumeration callback.
LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeout,
                           &result))
    throw std::runtime_error("window message " + std::to_string(message) + " got no answer");
  return static_cast<LRESULT>(result);
}

// The window's text in UTF-8, or false when the window did not answer in time. Asked in UTF-16,
// so that no code page of the machine stands between the window and the test. Callbacks of the
// system's window enumeration use this one: nothing may be thrown through the system's frames.
bool QueryText(HWND window, std::string& text) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeout,
                           &length))
    return false;
  // WM_GETTEXT takes a buffer size that includes the terminating null but returns a count without
  // it. For "Next" the length is 4, the buffer holds 5 units, and the resize to the 4 copied drops
  // the null.
  std::u16string wide(length + 1, u'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(&wide[0]),
                           SMTO_ABORTIFHUNG, kMessageTimeout, &copied))
    return false;
  wide.resize(copied);
  text = Utf8FromUtf16(wide);
  return true;
}

std::string ClassOf(HWND window) {
  char name[256] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

struct TopSearch {
  DWORD processId;
  const char* className;
  const char* title;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTop(HWND window, LPARAM data) {
  TopSearch& search = *reinterpret_cast<TopSearch*>(data);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == search.processId && IsWindowVisible(window) &&
      ClassOf(window) == search.className) {
    std::string title;
    // Without a title the window is not asked for its text at all. One that fails to answer is
    // passed over, and the enumeration goes on to the rest.
    if (!search.title || (QueryText(window, title) && title == search.title))
      search.found.push_back(window);
  }
  return TRUE;
}

struct ChildSearch {
  int id;
  HWND found;
};

BOOL CALLBACK FindChild(HWND window, LPARAM data) {
  ChildSearch& search = *reinterpret_cast<ChildSearch*>(data);
  // The first match ends the enumeration, so among windows sharing an ID the earliest one
  // enumerated wins.
  if (GetDlgCtrlID(window) != search.id) return TRUE;
  search.found = window;
  return FALSE;
}

struct Description {
  DWORD processId;
  std::string text;
};

void Describe(HWND window, std::string& text, const char* indent) {
  RECT place;
  GetWindowRect(window, &place);
  std::string title;
  // A window that hangs still gets its line, since the report is wanted most when the wizard is
  // stuck.
  if (!QueryText(window, title)) title = "(no answer)";
  char line[512];
  std::snprintf(line, sizeof line, "%s%s id %d '%s' at %ld,%ld %ldx%ld%s\n", indent,
                ClassOf(window).c_str(), GetDlgCtrlID(window), title.substr(0, 60).c_str(),
                place.left, place.top, place.right - place.left, place.bottom - place.top,
                IsWindowVisible(window) ? "" : " (hidden)");
  text += line;
}

BOOL CALLBACK DescribeChild(HWND window, LPARAM data) {
  Describe(window, *reinterpret_cast<std::string*>(data), "    ");
  return TRUE;
}

BOOL CALLBACK DescribeTop(HWND window, LPARAM data) {
  Description& description = *reinterpret_cast<Description*>(data);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != description.processId) return TRUE;
  Describe(window, description.text, "  ");
  // The enumeration reaches nested children too, so descendants at every depth appear with the
  // same indent.
  EnumChildWindows(window, DescribeChild, reinterpret_cast<LPARAM>(&description.text));
  return TRUE;
}

}  // namespace

std::vector<HWND> TopWindowsOf(DWORD processId, const char* className, const char* title) {
  TopSearch search{processId, className, title, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ChildWithId(HWND parent, int id) {
  ChildSearch search{id, nullptr};
  EnumChildWindows(parent, FindChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void MoveToCorner(HWND window) {
  // The zero width and height are ignored because of SWP_NOSIZE. SWP_NOACTIVATE leaves the
  // activation where it was.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  return std::to_string(client.right) + " x " + std::to_string(client.bottom);
}

std::string DescribeWindowsOf(DWORD processId) {
  Description description{processId, ""};
  EnumWindows(DescribeTop, reinterpret_cast<LPARAM>(&description));
  return description.text;
}

std::string TextOf(HWND window) {
  std::string text;
  if (!QueryText(window, text)) throw std::runtime_error("a window did not give its text");
  return text;
}

void SetTextOf(HWND edit, const std::string& text) {
  const std::u16string wide = Utf16FromUtf8(text);
  SendWithin(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void Press(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void ClickOn(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // Mouse button messages carry client coordinates, so the middle is half the client size wherever
  // the window stands on the screen.
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageA(window, WM_LBUTTONUP, 0, middle);
}

HWND FocusIn(HWND window) {
  GUITHREADINFO thread{};
  // GetGUIThreadInfo fails unless the structure's size is filled in first.
  thread.cbSize = sizeof thread;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) return nullptr;
  return thread.hwndFocus;
}

void PressKey(HWND window, WORD virtualKey) {
  HWND focus = FocusIn(window);
  if (!focus) throw std::runtime_error("no window of the wizard's thread has the keyboard focus");
  // A key message has its repeat count in the low word and the scan code from bit 16. Enter, scan
  // code 0x1C, goes down as 0x1C0001 and up as 0xC01C0001, the two top bits marking a key that was
  // down and is now released.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  PostMessageA(focus, WM_KEYDOWN, virtualKey, scan | 1);
  PostMessageA(focus, WM_KEYUP, virtualKey, scan | 1 | 0xC0000000);
}

bool IsChecked(HWND checkBox) { return SendWithin(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The block holds one LVITEMA and, after it, the buffer its text points to.
const size_t kTextCapacity = 512;

RemoteListView::RemoteListView(HWND listView) : listView_(listView) {
  DWORD processId = 0;
  GetWindowThreadProcessId(listView, &processId);
  process_ =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  // The list view reads the item with its own layout of LVITEMA, which contains pointers, so both
  // processes must have the same pointer size.
  if (process_)
    block_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, sizeof(LVITEMA) + kTextCapacity,
                                               MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (!block_) throw std::runtime_error("no memory in the wizard's process for the list view");
}

RemoteListView::~RemoteListView() {
  // MEM_RELEASE requires a size of 0 and frees the whole block. It needs the process handle, which
  // is therefore closed last.
  VirtualFreeEx(process_, block_, 0, MEM_RELEASE);
  CloseHandle(process_);
}

int RemoteListView::Count() const {
  return static_cast<int>(SendWithin(listView_, LVM_GETITEMCOUNT, 0, 0));
}

std::string RemoteListView::ItemText(int index) const {
  LVITEMA item{};
  item.iSubItem = 0;
  // This address is valid only in the other process. It is computed here but never dereferenced.
  item.pszText = block_ + sizeof item;
  item.cchTextMax = kTextCapacity;
  WriteProcessMemory(process_, block_, &item, sizeof item, nullptr);
  // The answer is the number of characters copied, without the null, and gives the size of the
  // read below. A text of more than 511 characters arrives cut to the buffer.
  const LRESULT length =
      SendWithin(listView_, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(block_));
  std::string text(static_cast<size_t>(length), '\0');
  ReadProcessMemory(process_, block_ + sizeof item, &text[0], text.size(), nullptr);
  return text;
}

bool RemoteListView::Checked(int index) const {
  // The check box is the item's state image: 1 clear, 2 ticked, 3 ticked and greyed (required).
  return StateImage(index) == 2 || Required(index);
}

bool RemoteListView::Required(int index) const { return StateImage(index) == 3; }

LRESULT RemoteListView::StateImage(int index) const {
  // The state image index sits in bits 12 to 15 of the item state: 0x2000 shifted by 12 gives 2, a
  // ticked box.
  return SendWithin(listView_, LVM_GETITEMSTATE, index, LVIS_STATEIMAGEMASK) >> 12;
}

void RemoteListView::SetChecked(int index, bool checked) {
  LVITEMA item{};
  // The mask confines the change to the state image, so selection and focus stay as they are. A
  // refusal by the parent is not reported here; callers read the box again to learn the result.
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  WriteProcessMemory(process_, block_, &item, sizeof item, nullptr);
  SendWithin(listView_, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(block_));
}
