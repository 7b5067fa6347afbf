/*
 * Checks that the progress bar clamps its position and that the lists mark themselves changed only
 * when their content or ticks really change.
 */
#include "wizard/list_controls.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressBar, KeepsItsPositionInsideTheRange) {
  TProgressBar bar("ProgressBar1", OnWindow(), {});
  bar.SetMax(544);
  bar.SetPosition(600);  // a copy's last partial block steps past the whole blocks counted
  EXPECT_EQ(bar.Position(), 544);
  bar.SetPosition(-1);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetPosition(300);
  bar.SetMax(0);  // an empty WorkList
  EXPECT_EQ(bar.Position(), 0);
}

TEST(ListControls, MarkChangesOfTheirEntries) {
  TListView list("ListView1", OnWindow(), {});
  list.Add(ComponentItem());
  // Add has marked the list, so the mark is cleared to let the next calls show their own effect.
  list.ClearChanged();
  // A new entry is already unticked, so this changes nothing and leaves no mark.
  list.SetItemChecked(0, false);
  EXPECT_FALSE(list.Changed());
  list.SetItemChecked(0, true);
  EXPECT_TRUE(list.Changed());

  TListBox box("ListBox1", ControlKind::ListBox, OnWindow(), {});
  box.ClearChanged();
  box.Clear();
  EXPECT_FALSE(box.Changed());
  box.Add("copyfile,a,b");
  EXPECT_TRUE(box.Changed());
  EXPECT_EQ(box.Items().size(), 1u);
}

}  // namespace
