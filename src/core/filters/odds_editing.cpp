#include "core/filters/odds_editing.h"

#include <algorithm>
#include <optional>

#include "core/decimal.h"

namespace sorvanta {

bool SetOddsActive(FilterSettings& filters, bool active) {
  const std::uint8_t value = active ? 1 : 0;
  if (filters.odds.active == value) return false;
  filters.odds.active = value;
  return true;
}

RecordEditorFields OddsEditorOpen(const TPercentRecord& odds, int gameCount) {
  RecordEditorFields fields;
  fields.lower = PlainDecimalText(odds.lower, '.');
  fields.upper = PlainDecimalText(odds.upper, '.');
  fields.active = odds.IsActive();
  fields.cells = GridFromRecord(odds, gameCount);
  return fields;
}

Status ApplyOddsEditor(FilterSettings& filters, int gameCount, const RecordEditorFields& fields) {
  // The reading of "," and "." is the same; ParseDecimal takes both as the decimal point.
  TPercentRecord edited = filters.odds;
  for (const auto& [text, bound] :
       {std::pair{&fields.lower, &edited.lower}, std::pair{&fields.upper, &edited.upper}}) {
    const std::optional<double> value = ParseDecimal(*text);
    if (!value) return Status::Fail(NotANumberMessage(*text));
    *bound = *value;
  }
  const auto games = static_cast<std::size_t>(std::clamp(gameCount, 0, kMaxGames));
  for (std::size_t line = 0; line < fields.cells.size() && line < games; ++line) {
    for (std::size_t column = 0; column < 3; ++column) {
      const std::string& cell = fields.cells[line][column];
      const std::optional<double> value = ParseDecimal(cell);
      if (!value) return Status::Fail(NotANumberMessage(cell));
      edited.Value(static_cast<int>(line) + 1, kDisplayOrder[column]) = *value;
    }
  }
  edited.active = fields.active ? 1 : 0;
  filters.odds = edited;
  return Status::Ok();
}

}  // namespace sorvanta
