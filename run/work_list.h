#pragma once
// The lines the progress page executes, and what it shows while it does.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "run/source_sizes.h"
#include "script/line_at_work.h"
#include "script/run_context.h"
#include "script/script_ini.h"
#include "script/script_line.h"
#include "wizard/main_form.h"

// Each WorkList line counts this many progress units; a copied file adds one per 4096-byte block.
constexpr int kUnitsPerLine = 150;

// The WorkList as the run executes it.
struct CollectedWork {
  // The lines to run, each parsed as it was collected; a deque, as thousands of lines are
  // gathered without knowing how many, and moving what was gathered costs as much as parsing it.
  std::deque<ScriptLine> Lines;
  // Where each of Lines was read: its section and its place there. A vector: a place is small to
  // move, and each container kind costs the shipped executable code of its own.
  std::vector<LineAtWork> Places;
  int64_t Blocks = 0;  // the whole 4096-byte blocks of the sources of every copyfile line met
};

// Collects the lines of the ticked components' install sections (uninstall sections in
// UninstallMode), in list order, parsed with the run's variables. In an installation, a link line
// that mentions the folder variable of a shortcut location whose check box is clear (in any letter
// case, anywhere in the line) is left out. Lines that hold more than HeldTextLimit once their
// variables are put in end the run (FatalScriptError) at run.AtWork. The copies' sources are
// measured through `sizes`.
CollectedWork CollectWorkList(const ScriptIni& script, TMainForm& form, RunContext& run,
                              SourceSizes& sizes);

// The progress bar's maximum for `lines` lines and `blocks` copied blocks, kept within what the
// bar can hold.
int ProgressMaximum(size_t lines, int64_t blocks);

// The status text for a line, or empty text when its command leaves the status as it is.
std::string StatusTextFor(const ScriptLine& line);
