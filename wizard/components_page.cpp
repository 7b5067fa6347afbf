// The component summary: its disk-space line and the shortcut rows the ticked components need.
#include "wizard/main_form.h"

void TMainForm::ListView1MouseDown() {
  bool install = !UninstallMode;
  std::array<ShortcutRow, 5> rows = ShortcutRows();
  Panel3.SetVisible(false);
  for (const ShortcutRow& row : rows) row.Panel->SetVisible(false);
  int64_t total = 0;
  for (int i = 0; i < ListView1.Count(); ++i) {
    const ComponentItem& item = ListView1.Items()[i];
    // A mandatory component is always installed; an uninstall may leave it.
    const bool required = install && item.Sub(SubValue::Mandatory) == "1";
    ListView1.SetItemRequired(i, required);
    if (required) ListView1.SetItemChecked(i, true);
    if (!item.Checked) continue;
    total += item.Bytes();
    for (const ShortcutRow& row : rows) {
      if (item.Sub(row.LinkFlag) != "1") continue;
      row.Panel->SetVisible(true);
      Panel3.SetVisible(true);
    }
  }
  Label15.SetText("Disk Space Required: " + SizeToStr(total, Locale));
  LayOutShortcutRows();
  CheckBox7Click();
}

// The visible rows stack from the top in table order; a hidden row takes no space.
void TMainForm::LayOutShortcutRows() {
  int top = Panel3.Visible() ? Panel3.Place().Height : 0;  // the header stays at the top
  for (const ShortcutRow& row : ShortcutRows()) {
    if (!row.Panel->Visible()) continue;
    row.Panel->MoveTo(row.Panel->Place().Left, top);
    top += row.Panel->Place().Height;
  }
}

void TMainForm::ListView1ItemToggled(int index, bool checked) {
  ListView1.SetItemChecked(index, checked);
  ListView1MouseDown();
}
