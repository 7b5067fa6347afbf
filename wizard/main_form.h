#pragma once
// The wizard window as plain data: every control under a name that says what it is, with its
// place, texts and states, and the handlers that change them. A front end draws the controls,
// forwards clicks and typing to the handlers, and repaints what they changed. The handlers talk to
// the run only through the form's own run state (the page flags, the mode, the stop and finish
// flags) and to the user only through the application object; the run fills and drives the
// window through the intent-level operations below, never through the controls themselves.
//
// Each control keeps its designer name as its Name(): responses files and the Windows window
// driver address controls by it. The names side by side:
//
//   Window                MainForm        |  ShortcutHeaderPanel   Panel3
//   BannerPanel           Panel1          |  ShortcutHeaderLabel   Label13
//   BannerImage           Image1          |  ProgramsRow           Panel4
//   TitleLabel            Label3          |  ProgramsCheckBox      CheckBox7
//   TitleLine             Bevel2          |  ShortcutFolderEdit    Edit5
//   WizardPages           Notebook1       |  ShortcutFolderBrowseButton  SpeedButton2
//   BrandLabel            Label1          |  StartMenuRow          Panel6
//   ButtonLine            Bevel1          |  StartMenuCheckBox     CheckBox2
//   BackButton            Button4         |  DesktopRow            Panel5
//   NextButton            Button3         |  DesktopCheckBox       CheckBox1
//   CancelButton          Button2         |  StartUpRow            Panel9
//   WelcomeLabel          Label2          |  StartUpCheckBox       CheckBox8
//   CloseProgramsLabel    Label4          |  SendToRow             Panel7
//   StartLabel            Label5          |  SendToCheckBox        CheckBox3
//   UninstallWelcomeText  Label24         |  ProgressAnimation     Animate1
//   UninstallCloseProgramsText  Label25   |  StatusGroup           GroupBox1
//   UninstallStartText    Label26         |  StatusLabel           StatLabel
//   UninstallComponentsText  Label22      |  ProgressCaptionLabel  Label17
//   UninstallFinishedText  Label23        |  ProgressPercentLabel  ProgLabel
//   LicenseQuestionLabel  Label7          |  ProgressBar           ProgressBar1
//   LicenseMemo           Memo1           |  FinishedLabel         Label19
//   ReadmeMemo            Memo2           |  RunCheckBox1..3       CheckBox4, CheckBox5, CheckBox6
//   UserInfoLabel         Label8          |  RunFileLabel1..3      Label16, Label18, Label21
//   UserNameLabel         Label9          |  FinishHintLabel       Label20
//   UserNameEdit          Edit1           |  FailureList           FailureList
//   CompanyLabel          Label10         |  ComponentImages       ImageList1 (no control)
//   CompanyEdit           Edit2           |
//   DestinationLabel      Label6          |
//   DestinationEdit       Edit4           |  The handlers, by the event they answer:
//   DestinationBrowseButton  SpeedButton1 |  LoadPictures          FormCreate
//   ComponentsLabel       Label14         |  Navigate              Button3Click
//   ComponentList         ListView1       |  Cancel                Button2Click
//   DiskSpaceLabel        Label15         |  ConfirmClose          FormCloseQuery
//                                         |  ShowAbout             Image1Click
//                                         |  CheckUserName         Edit1Change
//                                         |  CheckDestination      Edit4Change
//                                         |  EnableShortcutFolder  CheckBox7Click
//                                         |  BrowseDestination     SpeedButton1Click
//                                         |  BrowseShortcutFolder  SpeedButton2Click
//                                         |  SummariseComponents   ListView1MouseDown
//
// The splash window (prepare_form.h) keeps Image1, Label1 and Label2 as Icon, PreparingLabel and
// WaitLabel.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wizard/control.h"
#include "wizard/list_controls.h"
#include "wizard/resource_names.h"
#include "wizard/size_text.h"

// The pages of the wizard, in the order of WizardPages.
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

// Who asked Navigate to move: Next (NextButton), Back (BackButton), or the application, which puts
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
  bool ShortcutLinks::*LinkFlag;
  const char* FolderVariable;
};

// A Finish option as the setup script configures it.
struct FinishChoice {
  bool Ticked = false;
  std::string Caption;
  std::string File;  // opened when the option is ticked at Finish, its variables unexpanded
};

// What the user enters on the input pages.
struct InputFields {
  std::string UserName;
  std::string Company;
  std::string Destination;
  std::string ShortcutFolder;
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
  // The option rows of the Shortcuts page in the order they stack, below the header row.
  std::array<ShortcutRow, 5> ShortcutRows();
  std::array<FinishOption, 3> FinishOptions();

  // The window handlers.
  void LoadPictures();
  void Navigate(NavigationSender sender);
  void Cancel();
  void ConfirmClose(bool& canClose);
  void ShowAbout();
  // A request to close the window: closes it when ConfirmClose lets it.
  void Close();
  bool Closed() const { return closed_; }

  // The input pages.
  void CheckUserName();
  void CheckDestination();
  void EnableShortcutFolder();
  // The folder the user chose, with a trailing backslash, or empty text.
  std::string BrowseForFolder(const std::string& title, bool rootedAtPrograms);
  void BrowseDestination();
  void BrowseShortcutFolder();
  // Asked as Next leaves the Destination Directory page: a folder that exists and holds anything
  // is taken only when the user says Yes to installing into it. True to go on.
  bool DestinationAccepted();

  // The components page (filled by the run from the setup script). The component summary:
  // re-ticks mandatory components, sums the disk space, and shows the shortcut rows the ticked
  // components need.
  void SummariseComponents();

  // What a front end calls when the user types or ticks, so the checks follow at once. Other
  // fields and boxes take the user's text or tick directly through SetText and SetChecked.
  void UserNameTyped(const std::string& text);
  void DestinationTyped(const std::string& text);
  void ProgramsShortcutToggled(bool checked);
  void ComponentToggled(int index, bool checked);

  // What the run shows, from the setup script until the last page.
  //
  // The product's name (ProductName): the window's caption "<name> Setup", every "%s" of the
  // texts that name the product, and in an uninstall the title line.
  void NameProduct(const std::string& productName);
  // The texts of the License and Readme pages.
  void ShowLicenseText(const std::string& text) { LicenseMemo.SetText(text); }
  void ShowReadmeText(const std::string& text) { ReadmeMemo.SetText(text); }
  // The Finish options the script configures (run1 to run3); an option without one stays hidden.
  void OfferFinishOptions(const std::array<std::optional<FinishChoice>, 3>& choices);
  // Offers the input fields; a destination shows without its trailing backslash unless it is a
  // bare drive such as C:\.
  void FillInputFields(const InputFields& fields);
  InputFields EnteredInput() const;
  // The progress page as the run takes it over: the status to prepare and the animation of
  // copying (installation) or deleting (uninstall), moved a little left for the wider clip.
  void EnterProgressPage();
  void ShowStatus(const std::string& text) { StatusLabel.SetText(text); }
  // The progress bar counts `maximum` units from 0.
  void StartProgress(int maximum);
  // `done` units are done: the bar and the percentage say so.
  void ShowProgress(int done);
  // One more unit (a copied block); the percentage waits for the line's end.
  void AdvanceProgress() { ProgressBar.SetPosition(ProgressBar.Position() + 1); }
  // The lines have run: the status says the run is finishing and the bar is full.
  void ShowFinalizing();
  // The last page: what the run did (`failures`, one line each; in an uninstall, whether a
  // recorded component was left unticked) and Finish in place of Next, the only way on.
  void ShowFinishPage(const std::vector<std::string>& failures, bool componentKept);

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

  TImageList ComponentImages;

  // The window itself: its caption and client size. Created hidden; the run shows it.
  TControl Window =
      TControl("MainForm", ControlKind::Window, OnWindow(), {0, 0, 444, 315}, "Orvanta").Hidden();

  // The banner: a lowered panel with a teal background (RGB 0, 128, 128) around the picture.
  TControl BannerPanel = TControl("Panel1", ControlKind::Panel, OnWindow(), {5, 5, 108, 264});
  TControl BannerImage =
      TControl("Image1", ControlKind::Picture, Inside("Panel1"), {1, 1, 106, 262})
          .WithPicture(kBannerPicture);
  // The title line, in bold with characters 15 pixels high.
  TControl TitleLabel =
      TControl("Label3", ControlKind::Label, OnWindow(), {124, 7, 0, 0}, "Welcome");
  TControl TitleLine = TControl("Bevel2", ControlKind::Line, OnWindow(), {124, 24, 309, 4});
  TNotebook WizardPages =
      TNotebook("Notebook1", OnWindow(), {120, 28, 317, 246},
                {"Welcome", "License", "Readme", "User Information", "Destination Directory",
                 "Components", "Shortcuts", "Installation Progress", "Congratulations"});
  TControl BrandLabel =
      TControl("Label1", ControlKind::Label, OnWindow(), {7, 272, 0, 0}, "Orvanta ").Disabled();
  TControl ButtonLine = TControl("Bevel1", ControlKind::Line, OnWindow(), {7, 278, 433, 9});
  TControl BackButton =
      TControl("Button4", ControlKind::Button, OnWindow(), {206, 285, 73, 25}, "< &Back");
  TControl NextButton =  // the default button: Enter presses it
      TControl("Button3", ControlKind::Button, OnWindow(), {279, 285, 72, 25}, "&Next >");
  TControl CancelButton =  // the cancel button: Esc presses it
      TControl("Button2", ControlKind::Button, OnWindow(), {361, 285, 74, 25}, "&Cancel");

  // Page 0: Welcome, with the hidden stores of the uninstall texts.
  TControl WelcomeLabel =
      TControl("Label2", ControlKind::Label, OnPage(0), {4, 4, 265, 29},
               "This setup wizard will lead you through the installation of %s.");
  TControl CloseProgramsLabel =
      TControl("Label4", ControlKind::Label, OnPage(0), {4, 40, 309, 29},
               "It is recommended to close all other running programs before "
               "proceeding with installation.");
  TControl StartLabel = TControl("Label5", ControlKind::Label, OnPage(0), {4, 80, 309, 29},
                                 "Press the Next button to start the installation or the Cancel "
                                 "button if you don't want to install %s.");
  TControl UninstallWelcomeText =
      TControl("Label24", ControlKind::Label, OnPage(0), {}, "This wizard will uninstall %s.")
          .Hidden();
  TControl UninstallCloseProgramsText =
      TControl("Label25", ControlKind::Label, OnPage(0), {},
               "It is recommended to close all other running programs before "
               "proceeding with deinstallation.")
          .Hidden();
  TControl UninstallStartText =
      TControl("Label26", ControlKind::Label, OnPage(0), {},
               "Press the Next button to start the deinstallation or the Cancel "
               "button if you want to keep %s.")
          .Hidden();
  TControl UninstallComponentsText = TControl("Label22", ControlKind::Label, OnPage(0), {},
                                              "Select the components you want to deinstall:")
                                         .Hidden();
  TControl UninstallFinishedText =
      TControl("Label23", ControlKind::Label, OnPage(0), {},
               "The deinstallation has been completed. Some components could not "
               "be removed.")
          .Hidden();

  // Page 1: License. The memos are read-only, with both scroll bars and no line wrapping.
  TControl LicenseQuestionLabel =
      TControl("Label7", ControlKind::Label, OnPage(1), {4, 4, 0, 0},
               "Do you accept all terms of the following license agreement?");
  TControl LicenseMemo = TControl("Memo1", ControlKind::Memo, OnPage(1), {4, 20, 309, 221});

  // Page 2: Readme.
  TControl ReadmeMemo = TControl("Memo2", ControlKind::Memo, OnPage(2), {4, 4, 309, 237});

  // Page 3: User Information. The accelerators of UserNameLabel and CompanyLabel focus UserNameEdit
  // and CompanyEdit.
  TControl UserInfoLabel = TControl("Label8", ControlKind::Label, OnPage(3), {4, 4, 309, 13},
                                    "Please enter the requested information.");
  TControl UserNameLabel =
      TControl("Label9", ControlKind::Label, OnPage(3), {32, 32, 0, 0}, "&Name:");
  TControl UserNameEdit = TControl("Edit1", ControlKind::Edit, OnPage(3), {84, 28, 181, 21});
  TControl CompanyLabel =
      TControl("Label10", ControlKind::Label, OnPage(3), {32, 60, 0, 0}, "&Company:");
  TControl CompanyEdit = TControl("Edit2", ControlKind::Edit, OnPage(3), {84, 56, 181, 21});

  // Page 4: Destination Directory.
  TControl DestinationLabel =
      TControl("Label6", ControlKind::Label, OnPage(4), {4, 4, 309, 25},
               "Choose the location where you want the %s files to be installed:");
  TControl DestinationEdit = TControl("Edit4", ControlKind::Edit, OnPage(4), {4, 36, 281, 21});
  TControl DestinationBrowseButton =
      TControl("SpeedButton1", ControlKind::SpeedButton, OnPage(4), {290, 36, 22, 22})
          .WithHint("Select directory")
          .WithPicture(kFolderGlyph);

  // Page 5: Components.
  TControl ComponentsLabel =
      TControl("Label14", ControlKind::Label, OnPage(5), {4, 4, 0, 0},
               "Select the components you want to install by checking the boxes:");
  TListView ComponentList = TListView("ListView1", OnPage(5), {4, 24, 309, 201});
  TControl DiskSpaceLabel = TControl("Label15", ControlKind::Label, OnPage(5), {4, 228, 0, 0},
                                     "Disk Space Required: 0 Byte");

  // Page 6: Shortcuts, a header row and five option rows stacked from the top.
  TControl ShortcutHeaderPanel = TControl("Panel3", ControlKind::Panel, OnPage(6), {0, 0, 317, 33});
  TControl ShortcutHeaderLabel =
      TControl("Label13", ControlKind::Label, Inside("Panel3", 6), {4, 4, 309, 25},
               "Please check the boxes if you want to add shortcuts to these locations.");
  TControl ProgramsRow = TControl("Panel4", ControlKind::Panel, OnPage(6), {0, 33, 317, 52});
  TControl ProgramsCheckBox = TControl("CheckBox7", ControlKind::CheckBox, Inside("Panel4", 6),
                                       {24, 4, 0, 0}, "Add shortcuts to Programs folder:")
                                  .Ticked();
  TControl ShortcutFolderEdit =
      TControl("Edit5", ControlKind::Edit, Inside("Panel4", 6), {40, 24, 213, 21});
  TControl ShortcutFolderBrowseButton =
      TControl("SpeedButton2", ControlKind::SpeedButton, Inside("Panel4", 6), {258, 23, 22, 22})
          .WithHint("Select shortcut folder");
  TControl StartMenuRow = TControl("Panel6", ControlKind::Panel, OnPage(6), {0, 85, 317, 24});
  TControl StartMenuCheckBox = TControl("CheckBox2", ControlKind::CheckBox, Inside("Panel6", 6),
                                        {24, 4, 0, 0}, "Add shortcuts to Start Menu")
                                   .Ticked();
  TControl DesktopRow = TControl("Panel5", ControlKind::Panel, OnPage(6), {0, 109, 317, 24});
  TControl DesktopCheckBox = TControl("CheckBox1", ControlKind::CheckBox, Inside("Panel5", 6),
                                      {24, 4, 0, 0}, "Add shortcuts to Desktop")
                                 .Ticked();
  TControl StartUpRow = TControl("Panel9", ControlKind::Panel, OnPage(6), {0, 133, 317, 24});
  TControl StartUpCheckBox = TControl("CheckBox8", ControlKind::CheckBox, Inside("Panel9", 6),
                                      {24, 4, 0, 0}, "Add shortcuts to Start Up")
                                 .Ticked();
  TControl SendToRow = TControl("Panel7", ControlKind::Panel, OnPage(6), {0, 157, 317, 24});
  TControl SendToCheckBox = TControl("CheckBox3", ControlKind::CheckBox, Inside("Panel7", 6),
                                     {24, 4, 0, 0}, "Add shortcuts to Send To")
                                .Ticked();

  // Page 7: Installation Progress.
  TAnimate ProgressAnimation = TAnimate("Animate1", OnPage(7), {20, 0, 272, 60});
  TControl StatusGroup =
      TControl("GroupBox1", ControlKind::GroupBox, OnPage(7), {4, 66, 309, 96}, "Status");
  TControl StatusLabel = TControl("StatLabel", ControlKind::Label, Inside("GroupBox1", 7),
                                  {18, 22, 0, 0}, "Preparing...");
  TControl ProgressCaptionLabel =
      TControl("Label17", ControlKind::Label, Inside("GroupBox1", 7), {18, 44, 0, 0}, "Progress:");
  TControl ProgressPercentLabel =
      TControl("ProgLabel", ControlKind::Label, Inside("GroupBox1", 7), {66, 44, 0, 0}, "0%");
  TProgressBar ProgressBar =
      TProgressBar("ProgressBar1", Inside("GroupBox1", 7), {18, 66, 273, 15});

  // Page 8: Congratulations, with the Finish options.
  TControl FinishedLabel = TControl("Label19", ControlKind::Label, OnPage(8), {4, 4, 309, 29},
                                    "The installation of %s has been successfully completed.");
  TControl RunCheckBox1 =
      TControl("CheckBox4", ControlKind::CheckBox, OnPage(8), {24, 36, 289, 17});
  TControl RunCheckBox2 =
      TControl("CheckBox5", ControlKind::CheckBox, OnPage(8), {24, 60, 289, 17});
  TControl RunCheckBox3 =
      TControl("CheckBox6", ControlKind::CheckBox, OnPage(8), {24, 84, 289, 17});
  TControl RunFileLabel1 =
      TControl("Label16", ControlKind::Label, OnPage(8), {24, 116, 0, 0}).Hidden();
  TControl RunFileLabel2 =
      TControl("Label18", ControlKind::Label, OnPage(8), {24, 132, 0, 0}).Hidden();
  TControl RunFileLabel3 =
      TControl("Label21", ControlKind::Label, OnPage(8), {24, 148, 0, 0}).Hidden();
  TControl FinishHintLabel = TControl("Label20", ControlKind::Label, OnPage(8), {4, 228, 0, 0},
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
