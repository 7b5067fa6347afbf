#pragma once
// The windows of another process, found and driven through window messages only, as a test
// program that is not the process under test must do it. Pointers mean nothing across processes,
// so every message here either carries none, is one the system copies across (WM_SETTEXT,
// WM_GETTEXT), or points into memory placed in the other process (RemoteListView).
#include <windows.h>

#include <string>
#include <vector>

// The visible top-level windows of process `processId` with the window class `className`, the
// newest first; `title`, when given, must match too.
std::vector<HWND> TopWindowsOf(DWORD processId, const char* className, const char* title = nullptr);

// The child window with control ID `id` at any depth below `parent`, or nullptr.
HWND ChildWithId(HWND parent, int id);

// Moves a top-level window to the screen's top left corner, as a person drags a box aside to see
// what it covers.
void MoveToCorner(HWND window);

// The size of the window's client area: "<width> x <height>".
std::string ClientSizeOf(HWND window);

// Every window of the process with its class, title and place, one a line: what a failing test
// reports.
std::string DescribeWindowsOf(DWORD processId);

// The window's text through WM_GETTEXT, which the system copies across processes (GetWindowText
// would give a control of another process no text at all).
std::string TextOf(HWND window);

// Replaces the text of an edit as typing would end: the edit notifies its parent (EN_CHANGE).
void SetTextOf(HWND edit, const std::string& text);

// Presses a button or check box. Posted, not sent: the press may open a modal message box, and
// the test must stay free to answer it.
void Press(HWND button);

// A click of the left mouse button in the middle of `window`, posted as the mouse would send it.
void ClickOn(HWND window);

// The window that has the keyboard focus in the thread of `window`, or nullptr.
HWND FocusIn(HWND window);

// A key pressed and released on the window that has the keyboard focus in the thread of
// `window`, posted as the keyboard would send it.
void PressKey(HWND window, WORD virtualKey);

bool IsChecked(HWND checkBox);

// The list view control of another process, with a block of memory in that process for the item
// structures and texts its messages point to.
class RemoteListView {
 public:
  explicit RemoteListView(HWND listView);
  ~RemoteListView();
  RemoteListView(const RemoteListView&) = delete;
  RemoteListView& operator=(const RemoteListView&) = delete;

  int Count() const;
  std::string ItemText(int index) const;
  // Ticked, greyed or not.
  bool Checked(int index) const;
  // Ticked and greyed: a component the user cannot leave out.
  bool Required(int index) const;
  // Ticks or clears the item's check box; the list view asks its parent first (LVN_ITEMCHANGING)
  // and notifies it after (LVN_ITEMCHANGED).
  void SetChecked(int index, bool checked);

 private:
  LRESULT StateImage(int index) const;
  HWND listView_;
  HANDLE process_ = nullptr;
  char* block_ = nullptr;  // an address in the other process
};
