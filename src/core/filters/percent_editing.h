#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/records.h"
#include "core/model/tip_plan.h"
#include "core/result.h"

namespace sorvanta {

// Percent filters are numbered 1..5 as the user sees them; a number outside changes nothing.

// The grid of a value editor: one line per game from game 1, cells in display order
// (tip 1, tip 0, tip 2).
using GridLine = std::array<std::string, 3>;
using ValueGrid = std::vector<GridLine>;

// What a value editor (a percent filter's or the odds editor) shows and what its OK reads.
struct RecordEditorFields {
  std::string lower;
  std::string upper;
  bool active = false;
  bool orLink = false;  // the odds editor has none
  ValueGrid cells;
};

// The values of games 1..game count as grid text, "%g" style with "." as decimal point.
ValueGrid GridFromRecord(const TPercentRecord& record, int gameCount, int significantDigits = 6);

// The editing commands below change only the filter settings; those that answer a bool answer
// whether they changed something the user would lose without saving (the caller keeps the
// modified flag).

// Check box k of "Prozentfiltervorgabe" (and the editor's "Aktiv" through it): stores the active
// flag; when it changed, the active count N is recounted and the global percent minimum becomes
// N.
bool SetPercentActive(FilterSettings& filters, int filter, bool active);
// Puts a whole record in place of filter k at once ("Blockladen", a loaded ".PRZ" record). The
// main window's check box and count follow, as after a click.
bool ReplacePercentRecord(FilterSettings& filters, int filter, const TPercentRecord& record);
// "Block 1 laden" / "Blockladen": the whole record of filter `from` into filter `to`.
bool CopyPercentRecord(FilterSettings& filters, int from, int to);
// The "Prozentfiltervorgabe" spin edit: how many percent filters a row must satisfy, held
// within 0..N.
bool SetGlobalPercentMinimum(FilterSettings& filters, int value);

// Opening editor k: cells "%g", bounds general format with 5 significant digits, the flags.
RecordEditorFields PercentEditorOpen(const TPercentRecord& record, int gameCount);
// "Tipplan einladen": the internal tendencies of the tip plan as whole numbers. Each game's
// slot is left in tendency order.
void LoadTipPlanIntoGrid(TipPlan& plan, int gameCount, ValueGrid& grid);
// "Prozentumwandlung": each line's whole numbers (the digits a cell starts with) become shares
// of their sum in percent, 4 significant digits.
void ConvertGridToPercent(ValueGrid& grid);
// "Akt. Filtergruppe laden": per game and tip the number of blocks of the group marking it,
// checked or not.
ValueGrid BlockCountGrid(const TTippfiltertyp& group, int gameCount);
// The "Y" key: avg = sum of x * x / 100 over every cell of games 1..game count, divided by the
// game count; lower = avg - 1 and upper = avg + 1 with 3 significant digits. A cell that is not
// a number gives its message and leaves lower and upper alone.
Status SuggestBounds(const ValueGrid& grid, int gameCount, std::string& lower, std::string& upper);
// The editor's OK: stores in this order lower bound, upper bound, active flag (with the check
// box's effects), or-link, and the cells of games 1..game count. A text that is not a number
// ends it with its message; what was stored before stays and the editor stays open for the
// correction.
Status ApplyPercentEditor(FilterSettings& filters, int gameCount, int filter,
                          const RecordEditorFields& fields);

// What a key typed into a field of a value editor does: it goes in as `typed`, it is refused
// (Enter among them, so it ends nothing), or, in a percent editor, it sets the suggested bounds.
struct FieldKey {
  enum class Kind { Insert, Refuse, SuggestBounds };
  Kind kind = Kind::Refuse;
  char typed = 0;
  friend bool operator==(const FieldKey&, const FieldKey&) = default;
};
// The grid and the bounds of a percent editor: digits, ",", "." (typed as ",") and backspace;
// the capital "Y" is not typed but suggests the bounds.
FieldKey PercentFieldKey(char key);
// The percentage of the ratio editor: digits, ",", "." (typed as ","), "-" and backspace.
FieldKey RatioPercentageKey(char key);
// A percent editor's cell opened for editing while empty starts as "0".
std::string PercentCellEditStart(std::string_view text);

// Ratio conditions ("Prozentfilterextras"): "PF2>PF1+5%".
std::string RatioConditionText(const TRatioCondition& condition);
// The editor's OK. Filter numbers are held within 1..5; an empty percentage is 0. A
// percentage that is not a number gives its message and stores nothing.
Status ApplyRatioEditor(TRatioCondition& condition, int left, int right,
                        std::string_view percentage);
// True when the flag changed.
bool SetRatioConditionActive(FilterSettings& filters, std::size_t index, bool active);

}  // namespace sorvanta
