#pragma once
// A fresh wizard window for each test, with the product named "Demo", and a FakeApplication
// answering its questions.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/support/fake_application.h"
#include "wizard/main_form.h"

class WizardTest : public testing::Test {
 protected:
  WizardTest() {
    form.ProductName = "Demo";
    form.LoadPictures();
  }

  // Adds a component entry as the list builder would leave it, linking into the folders of
  // `links`.
  void AddComponent(bool mandatory, bool ticked, int64_t sizeBytes,
                    std::initializer_list<bool ShortcutLinks::*> links = {}) {
    ComponentItem item;
    item.Caption = "Component " + std::to_string(form.ComponentList.Count());
    item.Mandatory = mandatory;
    item.SizeBytes = sizeBytes;
    item.TickedByDefault = ticked;
    for (bool ShortcutLinks::*link : links) item.Links.*link = true;
    item.Checked = ticked;
    form.ComponentList.Add(item);
  }

  FakeApplication app;
  TMainForm form;
};
