#pragma once
// Sets the decimal separator for one test and restores "." afterwards.
#include "numeric/conversions.h"

class SeparatorScope {
public:
    explicit SeparatorScope(char separator) { slc::SetDecimalSeparator(separator); }
    ~SeparatorScope() { slc::SetDecimalSeparator('.'); }
};
