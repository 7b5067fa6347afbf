#pragma once
// The wizard window as plain data: every control under its own name with its place, texts and
// states, and the handlers that change them. A front end draws the controls, forwards clicks and
// typing to the handlers, and repaints what they changed. The handlers talk to the run only
// through the form's own run state (the page flags, the mode, the stop and finish flags) and to
// the user only through the application object.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wizard/control.h"
#include "wizard/list_controls.h"
#include "wizard/resource_names.h"
#include "wizard/size_text.h"

// The pages of Notebook1.
enum WizardPage : int {
  kWelcomePage = 0,
  kLicensePage = 1,
  kReadmePage = 2,
  kUserInfoPage = 3,
  kDestinationPage = 4,
  kComponentsPage = 5,
  kShortcutsPage = 6,
  kProgressPage = 7,
  kFinishPage = 8,
};

// Who asked Button3Click to move: Next (Button3), Back (Button4), or the application, which puts
// the wizard on its first page.
enum class NavigationSender { Next, Back, Application };

// The image strip of the components list, as the window loads it.
struct TImageList {
  std::string ResourceName;  // empty until the window is created
  int ImageWidth = 16;
  int ImageHeight = 16;
  int Count = 0;
  uint32_t TransparentColour = 0x008080;  // RGB 0, 128, 128: teal
};

// One option row of the Shortcuts page: the panel, its check box, the link flag of the components
// that need it, and the folder variable whose link lines it lets through.
struct ShortcutRow {
  TControl* Panel;
  TControl* CheckBox;
  SubValue LinkFlag;
  const char* FolderVariable;
};

// A Finish option: the check box on the last page and the hidden label with the file to open.
struct FinishOption {
  TControl* CheckBox;
  TControl* File;
};

// Which of the optional wizard pages (1 to 6) the setup script uses.
struct PageFlags {
  bool ShowLicense = false;
  bool ShowReadme = false;
  bool ShowUserInfo = false;
  bool ShowDestination = false;
  bool ShowComponents = false;
  bool ShowShortcuts = false;
};

class TMainForm {
 public:
  TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Every control, parents before the controls inside them.
  std::vector<TControl*> Controls();
  // The option rows of the Shortcuts page in the order they stack, below the header Panel3.
  std::array<ShortcutRow, 5> ShortcutRows();
  std::array<FinishOption, 3> FinishOptions();

  // The window handlers.
  void FormCreate();
  void Button3Click(NavigationSender sender);
  void Button2Click();
  void FormCloseQuery(bool& canClose);
  void Image1Click();
  // A request to close the window: closes it when FormCloseQuery lets it.
  void Close();
  bool Closed() const { return closed_; }

  // The input pages.
  void Edit1Change();
  void Edit4Change();
  void CheckBox7Click();
  // The folder the user chose, with a trailing backslash, or empty text.
  std::string BrowseForFolder(const std::string& title, bool rootedAtPrograms);
  void SpeedButton1Click();
  void SpeedButton2Click();
  // Asked as Next leaves the Destination Directory page: a folder that exists and holds anything
  // is taken only when the user says Yes to installing into it. True to go on.
  bool DestinationAccepted();

  // The components page (filled by the run from the setup script). The component summary: re-ticks mandatory components, sums the disk space, and shows the
  // shortcut rows the ticked components need.
  void ListView1MouseDown();

  // What a front end calls when the user types or ticks, so the checks follow at once. Other
  // fields and boxes take the user's text or tick directly through SetText and SetChecked.
  void Edit1Typed(const std::string& text);
  void Edit4Typed(const std::string& text);
  void CheckBox7Toggled(bool checked);
  void ListView1ItemToggled(int index, bool checked);

  // The user's number format for the size texts.
  NumberLocale Locale;

  // The run as the wizard shows it: set by the run from its script, read by the handlers.
  PageFlags Pages;
  bool UninstallMode = false;
  std::string ProductName = "Orvanta";
  // The start menu's Programs folder, with its trailing backslash: the shortcut folder lies below
  // it, and its browser starts there.
  std::string ProgramsFolder;
  // Puts the run's variables into a Finish option's file as they are when Finish opens it; set by
  // the run. Without it a file opens as written.
  std::function<void(std::string& text)> ExpandVariables;
  // Once set, never cleared: no further line runs and the window may close.
  bool StopRequested = false;
  bool SetupFinished = false;  // the Finish button is showing

  TImageList ImageList1;

  // The window itself: its caption and client size. Created hidden; the run shows it.
  TControl Window =
      TControl("MainForm", ControlKind::Window, OnWindow(), {0, 0, 444, 315}, "Orvanta").Hidden();

  // The banner: a lowered panel with a teal background (RGB 0, 128, 128) around the picture.
  TControl Panel1 = TControl("Panel1", ControlKind::Panel, OnWindow(), {5, 5, 108, 264});
  TControl Image1 = TControl("Image1", ControlKind::Picture, Inside("Panel1"), {1, 1, 106, 262})
                        .WithPicture(kBannerPicture);
  // The title line, in bold with characters 15 pixels high.
  TControl Label3 = TControl("Label3", ControlKind::Label, OnWindow(), {124, 7, 0, 0}, "Welcome");
  TControl Bevel2 = TControl("Bevel2", ControlKind::Line, OnWindow(), {124, 24, 309, 4});
  TNotebook Notebook1 =
      TNotebook("Notebook1", OnWindow(), {120, 28, 317, 246},
                {"Welcome", "License", "Readme", "User Information", "Destination Directory",
                 "Components", "Shortcuts", "Installation Progress", "Congratulations"});
  TControl Label1 =
      TControl("Label1", ControlKind::Label, OnWindow(), {7, 272, 0, 0}, "Orvanta ").Disabled();
  TControl Bevel1 = TControl("Bevel1", ControlKind::Line, OnWindow(), {7, 278, 433, 9});
  TControl Button4 =
      TControl("Button4", ControlKind::Button, OnWindow(), {206, 285, 73, 25}, "< &Back");
  TControl Button3 =  // the default button: Enter presses it
      TControl("Button3", ControlKind::Button, OnWindow(), {279, 285, 72, 25}, "&Next >");
  TControl Button2 =  // the cancel button: Esc presses it
      TControl("Button2", ControlKind::Button, OnWindow(), {361, 285, 74, 25}, "&Cancel");

  // Page 0: Welcome, with the hidden stores of the uninstall texts.
  TControl Label2 = TControl("Label2", ControlKind::Label, OnPage(0), {4, 4, 265, 29},
                             "This setup wizard will lead you through the installation of %s.");
  TControl Label4 = TControl("Label4", ControlKind::Label, OnPage(0), {4, 40, 309, 29},
                             "It is recommended to close all other running programs before "
                             "proceeding with installation.");
  TControl Label5 = TControl("Label5", ControlKind::Label, OnPage(0), {4, 80, 309, 29},
                             "Press the Next button to start the installation or the Cancel "
                             "button if you don't want to install %s.");
  TControl Label24 =
      TControl("Label24", ControlKind::Label, OnPage(0), {}, "This wizard will uninstall %s.")
          .Hidden();
  TControl Label25 = TControl("Label25", ControlKind::Label, OnPage(0), {},
                              "It is recommended to close all other running programs before "
                              "proceeding with deinstallation.")
                         .Hidden();
  TControl Label26 = TControl("Label26", ControlKind::Label, OnPage(0), {},
                              "Press the Next button to start the deinstallation or the Cancel "
                              "button if you want to keep %s.")
                         .Hidden();
  TControl Label22 = TControl("Label22", ControlKind::Label, OnPage(0), {},
                              "Select the components you want to deinstall:")
                         .Hidden();
  TControl Label23 = TControl("Label23", ControlKind::Label, OnPage(0), {},
                              "The deinstallation has been completed. Some components could not "
                              "be removed.")
                         .Hidden();

  // Page 1: License. The memos are read-only, with both scroll bars and no line wrapping.
  TControl Label7 = TControl("Label7", ControlKind::Label, OnPage(1), {4, 4, 0, 0},
                             "Do you accept all terms of the following license agreement?");
  TControl Memo1 = TControl("Memo1", ControlKind::Memo, OnPage(1), {4, 20, 309, 221});

  // Page 2: Readme.
  TControl Memo2 = TControl("Memo2", ControlKind::Memo, OnPage(2), {4, 4, 309, 237});

  // Page 3: User Information. The accelerators of Label9 and Label10 focus Edit1 and Edit2.
  TControl Label8 = TControl("Label8", ControlKind::Label, OnPage(3), {4, 4, 309, 13},
                             "Please enter the requested information.");
  TControl Label9 = TControl("Label9", ControlKind::Label, OnPage(3), {32, 32, 0, 0}, "&Name:");
  TControl Edit1 = TControl("Edit1", ControlKind::Edit, OnPage(3), {84, 28, 181, 21});
  TControl Label10 =
      TControl("Label10", ControlKind::Label, OnPage(3), {32, 60, 0, 0}, "&Company:");
  TControl Edit2 = TControl("Edit2", ControlKind::Edit, OnPage(3), {84, 56, 181, 21});

  // Page 4: Destination Directory.
  TControl Label6 = TControl("Label6", ControlKind::Label, OnPage(4), {4, 4, 309, 25},
                             "Choose the location where you want the %s files to be installed:");
  TControl Edit4 = TControl("Edit4", ControlKind::Edit, OnPage(4), {4, 36, 281, 21});
  TControl SpeedButton1 =
      TControl("SpeedButton1", ControlKind::SpeedButton, OnPage(4), {290, 36, 22, 22})
          .WithHint("Select directory")
          .WithPicture(kFolderGlyph);

  // Page 5: Components.
  TControl Label14 = TControl("Label14", ControlKind::Label, OnPage(5), {4, 4, 0, 0},
                              "Select the components you want to install by checking the boxes:");
  TListView ListView1 = TListView("ListView1", OnPage(5), {4, 24, 309, 201});
  TControl Label15 = TControl("Label15", ControlKind::Label, OnPage(5), {4, 228, 0, 0},
                              "Disk Space Required: 0 Byte");

  // Page 6: Shortcuts, a header row and five option rows stacked from the top.
  TControl Panel3 = TControl("Panel3", ControlKind::Panel, OnPage(6), {0, 0, 317, 33});
  TControl Label13 =
      TControl("Label13", ControlKind::Label, Inside("Panel3", 6), {4, 4, 309, 25},
               "Please check the boxes if you want to add shortcuts to these locations.");
  TControl Panel4 = TControl("Panel4", ControlKind::Panel, OnPage(6), {0, 33, 317, 52});
  TControl CheckBox7 = TControl("CheckBox7", ControlKind::CheckBox, Inside("Panel4", 6),
                                {24, 4, 0, 0}, "Add shortcuts to Programs folder:")
                           .Ticked();
  TControl Edit5 = TControl("Edit5", ControlKind::Edit, Inside("Panel4", 6), {40, 24, 213, 21});
  TControl SpeedButton2 =
      TControl("SpeedButton2", ControlKind::SpeedButton, Inside("Panel4", 6), {258, 23, 22, 22})
          .WithHint("Select shortcut folder");
  TControl Panel6 = TControl("Panel6", ControlKind::Panel, OnPage(6), {0, 85, 317, 24});
  TControl CheckBox2 = TControl("CheckBox2", ControlKind::CheckBox, Inside("Panel6", 6),
                                {24, 4, 0, 0}, "Add shortcuts to Start Menu")
                           .Ticked();
  TControl Panel5 = TControl("Panel5", ControlKind::Panel, OnPage(6), {0, 109, 317, 24});
  TControl CheckBox1 = TControl("CheckBox1", ControlKind::CheckBox, Inside("Panel5", 6),
                                {24, 4, 0, 0}, "Add shortcuts to Desktop")
                           .Ticked();
  TControl Panel9 = TControl("Panel9", ControlKind::Panel, OnPage(6), {0, 133, 317, 24});
  TControl CheckBox8 = TControl("CheckBox8", ControlKind::CheckBox, Inside("Panel9", 6),
                                {24, 4, 0, 0}, "Add shortcuts to Start Up")
                           .Ticked();
  TControl Panel7 = TControl("Panel7", ControlKind::Panel, OnPage(6), {0, 157, 317, 24});
  TControl CheckBox3 = TControl("CheckBox3", ControlKind::CheckBox, Inside("Panel7", 6),
                                {24, 4, 0, 0}, "Add shortcuts to Send To")
                           .Ticked();

  // Page 7: Installation Progress.
  TAnimate Animate1 = TAnimate("Animate1", OnPage(7), {20, 0, 272, 60});
  TControl GroupBox1 =
      TControl("GroupBox1", ControlKind::GroupBox, OnPage(7), {4, 66, 309, 96}, "Status");
  TControl StatLabel = TControl("StatLabel", ControlKind::Label, Inside("GroupBox1", 7),
                                {18, 22, 0, 0}, "Preparing...");
  TControl Label17 =
      TControl("Label17", ControlKind::Label, Inside("GroupBox1", 7), {18, 44, 0, 0}, "Progress:");
  TControl ProgLabel =
      TControl("ProgLabel", ControlKind::Label, Inside("GroupBox1", 7), {66, 44, 0, 0}, "0%");
  TProgressBar ProgressBar1 =
      TProgressBar("ProgressBar1", Inside("GroupBox1", 7), {18, 66, 273, 15});

  // Page 8: Congratulations, with the Finish options.
  TControl Label19 = TControl("Label19", ControlKind::Label, OnPage(8), {4, 4, 309, 29},
                              "The installation of %s has been successfully completed.");
  TControl CheckBox4 = TControl("CheckBox4", ControlKind::CheckBox, OnPage(8), {24, 36, 289, 17});
  TControl CheckBox5 = TControl("CheckBox5", ControlKind::CheckBox, OnPage(8), {24, 60, 289, 17});
  TControl CheckBox6 = TControl("CheckBox6", ControlKind::CheckBox, OnPage(8), {24, 84, 289, 17});
  TControl Label16 = TControl("Label16", ControlKind::Label, OnPage(8), {24, 116, 0, 0}).Hidden();
  TControl Label18 = TControl("Label18", ControlKind::Label, OnPage(8), {24, 132, 0, 0}).Hidden();
  TControl Label21 = TControl("Label21", ControlKind::Label, OnPage(8), {24, 148, 0, 0}).Hidden();
  TControl Label20 = TControl("Label20", ControlKind::Label, OnPage(8), {4, 228, 0, 0},
                              "Press the Finish button to close the setup wizard.");
  // The operations of the run that failed, one a line; shown only when there are any.
  TListBox FailureList =
      TListBox("FailureList", ControlKind::ListBox, OnPage(8), {4, 108, 309, 114});

 private:
  static ControlParent OnPage(int page) { return Inside("Notebook1", page); }

  bool ShortcutsPageEmpty();
  bool PassesOver(int page, bool shortcutsEmpty) const;
  void SwitchToUninstallTexts();
  void EnterPage(int page);
  void Finish();
  void LayOutShortcutRows();

  bool closed_ = false;
};
