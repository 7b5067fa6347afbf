// The component summary: its disk-space line and the shortcut rows the ticked components need.
#include "wizard/main_form.h"

void TMainForm::SummariseComponents() {
  bool install = !UninstallMode;
  std::array<ShortcutRow, 5> rows = ShortcutRows();
  ShortcutHeaderPanel.SetVisible(false);
  for (const ShortcutRow& row : rows) row.Panel->SetVisible(false);
  int64_t total = 0;
  for (int i = 0; i < ComponentList.Count(); ++i) {
    const ComponentItem& item = ComponentList.Items()[i];
    // A mandatory component is always installed; an uninstall may leave it.
    const bool required = install && item.Mandatory;
    ComponentList.SetItemRequired(i, required);
    if (required) ComponentList.SetItemChecked(i, true);
    if (!item.Checked) continue;
    total += item.SizeBytes;
    for (const ShortcutRow& row : rows) {
      if (!(item.Links.*row.LinkFlag)) continue;
      row.Panel->SetVisible(true);
      ShortcutHeaderPanel.SetVisible(true);
    }
  }
  DiskSpaceLabel.SetText("Disk Space Required: " + SizeToStr(total, Locale));
  LayOutShortcutRows();
  EnableShortcutFolder();
}

// The visible rows stack from the top in table order; a hidden row takes no space.
void TMainForm::LayOutShortcutRows() {
  // The header stays at the top.
  int top = ShortcutHeaderPanel.Visible() ? ShortcutHeaderPanel.Place().Height : 0;
  for (const ShortcutRow& row : ShortcutRows()) {
    if (!row.Panel->Visible()) continue;
    row.Panel->MoveTo(row.Panel->Place().Left, top);
    top += row.Panel->Place().Height;
  }
}

void TMainForm::ComponentToggled(int index, bool checked) {
  ComponentList.SetItemChecked(index, checked);
  SummariseComponents();
}
