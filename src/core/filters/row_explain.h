#pragma once

#include <string>

#include "core/filters/records.h"
#include "core/filters/row_test.h"

namespace sorvanta {

// Why a row is in the system or not: every part of the row test in the order of the full-system
// pass, with the numbers behind each verdict, then the verdict for each kind of caller. The text
// is for the user and in the program's language.
std::string ExplainRow(RowView row, const FilterSettings& filters);

}  // namespace sorvanta
