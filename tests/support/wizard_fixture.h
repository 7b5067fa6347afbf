#pragma once
// A fresh wizard window for each test, with the product named "Demo", and a FakeApplication
// answering its questions.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/fake_application.h"
#include "wizard/main_form.h"

class WizardTest : public testing::Test {
 protected:
  WizardTest() {
    form.ProductName = "Demo";
    form.FormCreate();
  }

  // Adds a component entry as the list builder would leave it; `links` are set to "1".
  void AddComponent(bool mandatory, bool ticked, const std::string& sizeBytes,
                    std::initializer_list<SubValue> links = {}) {
    ComponentItem item;
    item.Caption = "Component " + std::to_string(form.ListView1.Count());
    item.SubItems.fill("0");
    item.Sub(SubValue::SizeText) = "n.a.";
    item.Sub(SubValue::Mandatory) = mandatory ? "1" : "0";
    item.Sub(SubValue::SizeBytes) = sizeBytes;
    item.Sub(SubValue::TickedByDefault) = ticked ? "1" : "0";
    for (SubValue link : links) item.Sub(link) = "1";
    item.Checked = ticked;
    form.ListView1.Add(item);
  }

  FakeApplication app;
  TMainForm form;
};
