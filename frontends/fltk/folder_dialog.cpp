/*
 * Builds a window around a folder tree and runs its own event loop until a callback sets `done` or
 * the window is no longer shown. The callbacks and the loop share one Browser on the stack, which
 * also owns the records the tree items point to. Folders are read as they are opened, and OK
 * copies the selected folder's path into the result.
 */
#include "frontends/fltk/folder_dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Tree.H>

#include <memory>
#include <vector>

#include "frontends/fltk/display_text.h"
#include "frontends/fltk/folder_tree.h"
#include "frontends/fltk/toolkit_style.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 340;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// Each tree item carries its folder's Windows path; a folder not yet opened carries one empty
// child so that it shows an opener.
struct FolderItem {
  std::string path;
  // Set before the folder is read, so closing and reopening an item does not list it again.
  bool listed = false;
};

struct Browser {
  Fl_Tree* tree = nullptr;
  // Tree items hold raw pointers to these records; unique_ptr keeps each at a fixed address while
  // the vector grows.
  std::vector<std::unique_ptr<FolderItem>> folders;
  bool done = false;
  std::optional<std::string> chosen;

  Fl_Tree_Item* AddFolder(Fl_Tree_Item* parent, const std::string& label, const std::string& path) {
    Fl_Tree_Item* item = parent ? tree->add(parent, label.c_str()) : nullptr;
    if (!item) return nullptr;
    folders.push_back(std::make_unique<FolderItem>(FolderItem{path}));
    item->user_data(folders.back().get());
    tree->add(item, "");  // the opener's placeholder, replaced when the folder is listed
    item->close();
    return item;
  }

  void List(Fl_Tree_Item* item) {
    FolderItem* folder = static_cast<FolderItem*>(item->user_data());
    if (!folder || folder->listed) return;
    folder->listed = true;
    // Removes the placeholder, so a folder without subfolders loses its opener.
    tree->clear_children(item);
    for (const std::string& name : Subfolders(folder->path))
      AddFolder(item, DisplayText(name), SubfolderPath(folder->path, name));
  }
};

// With nothing selected `chosen` stays empty, and the OK callback then leaves the dialog open.
void Chosen(Browser& browser) {
  Fl_Tree_Item* item = browser.tree->first_selected_item();
  FolderItem* folder = item ? static_cast<FolderItem*>(item->user_data()) : nullptr;
  if (folder) browser.chosen = folder->path;
}

}  // namespace

std::optional<std::string> BrowseFolderDialog(const std::string& title,
                                              const std::string& startFolder) {
  // Declared before the window so that it is destroyed after it, since the tree's items point into
  // it.
  Browser browser;
  Fl_Group::current(nullptr);
  Fl_Double_Window window(kWidth, kHeight, "Browse for Folder");
  Fl_Box* prompt = new Fl_Box(kMargin, kMargin, kWidth - 2 * kMargin, 28);
  prompt->labeltype(kPlainLabel);
  prompt->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  prompt->copy_label(DisplayText(title).c_str());
  const int treeTop = kMargin + 32;
  const int buttonsTop = kHeight - kMargin - kButtonHeight;
  browser.tree = new Fl_Tree(kMargin, treeTop, kWidth - 2 * kMargin, buttonsTop - kMargin - treeTop);
  browser.tree->showroot(0);
  browser.tree->selectmode(FL_TREE_SELECT_SINGLE);
  browser.tree->item_labelsize(kDialogFontSize);
  browser.tree->connectorstyle(FL_TREE_CONNECTOR_DOTTED);
  browser.tree->callback([](Fl_Widget* widget, void* state) {
    Browser& owner = *static_cast<Browser*>(state);
    Fl_Tree* tree = static_cast<Fl_Tree*>(widget);
    // The tree also calls back for selecting and closing, which need no listing.
    if (tree->callback_reason() == FL_TREE_REASON_OPENED) {
      owner.List(tree->callback_item());
      tree->redraw();
    }
  }, &browser);
  for (const std::string& root : FolderTreeRoots(startFolder))
    browser.AddFolder(browser.tree->root(), DisplayText(RootLabel(root)), root);
  Fl_Button* ok = new Fl_Button(kWidth - kMargin - 2 * kButtonWidth - 6, buttonsTop, kButtonWidth,
                                kButtonHeight, "OK");
  ok->callback([](Fl_Widget*, void* state) {
    Browser& owner = *static_cast<Browser*>(state);
    Chosen(owner);
    owner.done = owner.chosen.has_value();
  }, &browser);
  Fl_Button* cancel =
      new Fl_Button(kWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight, "Cancel");
  cancel->callback([](Fl_Widget*, void* state) { static_cast<Browser*>(state)->done = true; },
                   &browser);
  window.end();
  // Replaces FLTK's default of hiding the window: the close box and Esc only end the loop, with
  // `chosen` still empty.
  window.callback([](Fl_Widget*, void* state) { static_cast<Browser*>(state)->done = true; },
                  &browser);
  // A tree rooted at one folder starts with that folder open and chosen.
  if (!startFolder.empty()) {
    // The hidden root's first child is the start folder. It is listed here by hand because opening
    // an item directly does not run the tree's callback.
    if (Fl_Tree_Item* start = browser.tree->root()->child(0)) {
      browser.List(start);
      start->open();
      browser.tree->select(start, 0);
    }
  }
  window.set_modal();
  window.position((Fl::w() - kWidth) / 2, (Fl::h() - kHeight) / 2);
  window.show();
  while (!browser.done && window.shown()) Fl::wait();
  window.hide();
  return browser.chosen;
}
