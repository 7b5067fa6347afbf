#include <gtest/gtest.h>

#include <string>

#include "tests/support/wizard_fixture.h"
#include "wizard/main_form.h"

namespace {

using ComponentSummary = WizardTest;

TEST_F(ComponentSummary, ShowsOnlyTheRowsTheTickedComponentsNeed) {
  AddComponent(false, true, "0", {SubValue::LinksStartUp});
  AddComponent(false, false, "0", {SubValue::LinksDesktop, SubValue::LinksPrograms});
  form.ListView1MouseDown();
  EXPECT_TRUE(form.Panel3.Visible());
  EXPECT_EQ(form.Panel3.Place().Top, 0);
  EXPECT_TRUE(form.Panel9.Visible());
  EXPECT_EQ(form.Panel9.Place().Top, 33);  // directly under the header
  for (TControl* row : {&form.Panel4, &form.Panel5, &form.Panel6, &form.Panel7})
    EXPECT_FALSE(row->Visible()) << row->Name();

  form.ListView1ItemToggled(0, false);  // no ticked component links anywhere
  EXPECT_FALSE(form.Panel3.Visible());
  EXPECT_FALSE(form.Panel9.Visible());
}

TEST_F(ComponentSummary, ReticksAndMarksRequiredMandatoryComponentsOnlyWhenInstalling) {
  AddComponent(true, false, "1024");
  AddComponent(false, true, "512");
  form.ListView1MouseDown();
  EXPECT_TRUE(form.ListView1.Items()[0].Checked);
  EXPECT_TRUE(form.ListView1.ItemRequired(0));
  EXPECT_FALSE(form.ListView1.ItemRequired(1));
  EXPECT_EQ(form.Label15.Text(), "Disk Space Required: 1.5 KB");

  form.ListView1ItemToggled(0, false);
  EXPECT_TRUE(form.ListView1.Items()[0].Checked);

  form.UninstallMode = true;
  form.ListView1ItemToggled(0, false);
  EXPECT_FALSE(form.ListView1.Items()[0].Checked);
  EXPECT_FALSE(form.ListView1.ItemRequired(0));
  EXPECT_EQ(form.Label15.Text(), "Disk Space Required: 0.5 KB");
}

TEST_F(ComponentSummary, FollowsTheProgramsFolderBox) {
  AddComponent(false, true, "0", {SubValue::LinksPrograms});
  form.CheckBox7.SetChecked(false);
  form.ListView1MouseDown();
  EXPECT_FALSE(form.Edit5.Enabled());
  EXPECT_FALSE(form.SpeedButton2.Enabled());
  form.CheckBox7Toggled(true);
  EXPECT_TRUE(form.Edit5.Enabled());
  EXPECT_TRUE(form.SpeedButton2.Enabled());
}

}  // namespace
