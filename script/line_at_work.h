#pragma once
// The script line a run is carrying out, kept so that a failure that ends the run there can say
// where it happened: the box keeps the failure's own words, and the script's name and line go to
// standard error and the transcript.
#include <cstddef>
#include <string>

struct LineAtWork {
  std::string Section;  // the section the line was read from; empty while no line is at work
  size_t Index = 0;     // the line's place in the section as the section reader gives it, from 0

  // No line at work. The section's room is kept: the next line mostly comes from the same
  // section, and a run goes through here between every two lines.
  void Clear() {
    Section.clear();
    Index = 0;
  }
};

// "<script path>:<line>", the line numbered as an editor numbers it, for the line at work in the
// script at `scriptPath`; empty text when no line is at work or the script no longer holds it.
std::string PlaceOfLine(const std::string& scriptPath, const LineAtWork& line);
