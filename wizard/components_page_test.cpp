/*
 * Checks how ticked components drive the summary: which shortcut rows show and where, the disk
 * space total, and whether the shortcut folder can be edited. Each test adds components to the
 * fixture's form, runs SummariseComponents, then toggles something and looks at the controls
 * again.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/wizard_fixture.h"
#include "wizard/main_form.h"

namespace {

using ComponentSummary = WizardTest;

TEST_F(ComponentSummary, ShowsOnlyTheRowsTheTickedComponentsNeed) {
  AddComponent(false, true, 0, {&ShortcutLinks::StartUp});
  // This component is not ticked, so its two links must not bring up any row.
  AddComponent(false, false, 0, {&ShortcutLinks::Desktop, &ShortcutLinks::Programs});
  form.SummariseComponents();
  EXPECT_TRUE(form.ShortcutHeaderPanel.Visible());
  EXPECT_EQ(form.ShortcutHeaderPanel.Place().Top, 0);
  EXPECT_TRUE(form.StartUpRow.Visible());
  EXPECT_EQ(form.StartUpRow.Place().Top, 33);  // directly under the header
  for (TControl* row : {&form.ProgramsRow, &form.DesktopRow, &form.StartMenuRow, &form.SendToRow})
    EXPECT_FALSE(row->Visible()) << row->Name();

  form.ComponentToggled(0, false);  // no ticked component links anywhere
  EXPECT_FALSE(form.ShortcutHeaderPanel.Visible());
  EXPECT_FALSE(form.StartUpRow.Visible());
}

TEST_F(ComponentSummary, ReticksAndMarksRequiredMandatoryComponentsOnlyWhenInstalling) {
  AddComponent(true, false, 1024);
  AddComponent(false, true, 512);
  form.SummariseComponents();
  EXPECT_TRUE(form.ComponentList.Items()[0].Checked);
  EXPECT_TRUE(form.ComponentList.ItemRequired(0));
  EXPECT_FALSE(form.ComponentList.ItemRequired(1));
  // 1024 + 512 = 1536 bytes, which is 1.5 KB.
  EXPECT_EQ(form.DiskSpaceLabel.Text(), "Disk Space Required: 1.5 KB");

  // The summary that follows the toggle ticks a mandatory component again.
  form.ComponentToggled(0, false);
  EXPECT_TRUE(form.ComponentList.Items()[0].Checked);

  // In an uninstall the same toggle sticks, and only the 512 bytes of the other component are
  // counted.
  form.UninstallMode = true;
  form.ComponentToggled(0, false);
  EXPECT_FALSE(form.ComponentList.Items()[0].Checked);
  EXPECT_FALSE(form.ComponentList.ItemRequired(0));
  EXPECT_EQ(form.DiskSpaceLabel.Text(), "Disk Space Required: 0.5 KB");
}

TEST_F(ComponentSummary, FollowsTheProgramsFolderBox) {
  AddComponent(false, true, 0, {&ShortcutLinks::Programs});
  // The Programs row is needed here, yet the folder stays disabled while its box is unticked.
  form.ProgramsCheckBox.SetChecked(false);
  form.SummariseComponents();
  EXPECT_FALSE(form.ShortcutFolderEdit.Enabled());
  EXPECT_FALSE(form.ShortcutFolderBrowseButton.Enabled());
  form.ProgramsShortcutToggled(true);
  EXPECT_TRUE(form.ShortcutFolderEdit.Enabled());
  EXPECT_TRUE(form.ShortcutFolderBrowseButton.Enabled());
}

}  // namespace
