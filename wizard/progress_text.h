#pragma once
// The percentage beside the progress bar.
#include <string>

// "<n>%": done / maximum in percent, rounded to the nearest whole number, halves to the even one.
std::string ProgressPercentText(int done, int maximum);
