#pragma once
// The control ID of each native control: 1000 plus the control's index in its form's list of
// controls (TMainForm::Controls()). A program that drives the window from outside, such as the
// window test under Wine, builds the same form and finds a control's ID by its name.
constexpr int kFirstControlId = 1000;

constexpr int ControlId(int indexInForm) { return kFirstControlId + indexInForm; }
constexpr int ControlIndex(int controlId) { return controlId - kFirstControlId; }
