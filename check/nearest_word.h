#pragma once
// The known word a misspelt one was most likely meant to be, for a "did you mean" hint.
#include <string>
#include <vector>

// The candidate nearest to `word` (A-Z case ignored), counting a letter added, dropped, changed
// or two neighbours swapped as one edit each; empty text when none is within two edits and a third
// of the word's length (at least one).
std::string NearestWord(const std::string& word, const std::vector<std::string>& candidates);

// " (did you mean 'x'?)" for the nearest candidate, or empty text.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& candidates);
