/*
 * Moves the odds record between FilterSettings and the editor's texts, and sorts the keys typed
 * into the grid and bounds. ApplyOddsEditor parses every text into a copy of the record and
 * assigns the copy only once all of them read as numbers. The key functions return an insert or
 * the default FieldKey; the cell helpers give a start text and a position warning.
 */
#include "core/filters/odds_editing.h"

#include <algorithm>
#include <optional>

#include "core/decimal.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

constexpr char kBackspace = '\b';
constexpr std::string_view kErrorAtPosition = "Error at position: ";

bool IsDigitKey(char key) { return key >= '0' && key <= '9'; }

}  // namespace

bool SetOddsActive(FilterSettings& filters, bool active) {
  // Nothing is written, and false is returned, when the stored byte already matches the wanted
  // state.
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
  // Only games 1..game count are read, with the count held to 0..kMaxGames; values of games beyond
  // the grid keep their copied values.
  const auto games = static_cast<std::size_t>(std::clamp(gameCount, 0, kMaxGames));
  for (std::size_t line = 0; line < fields.cells.size() && line < games; ++line) {
    for (std::size_t column = 0; column < 3; ++column) {
      const std::string& cell = fields.cells[line][column];
      const std::optional<double> value = ParseDecimal(cell);
      if (!value) return Status::Fail(NotANumberMessage(cell));
      // Grid column c holds tip kDisplayOrder[c], the same mapping GridFromRecord uses on opening.
      edited.Value(static_cast<int>(line) + 1, kDisplayOrder[column]) = *value;
    }
  }
  edited.active = fields.active ? 1 : 0;
  filters.odds = edited;
  return Status::Ok();
}

FieldKey OddsCellKey(char key) {
  if (key == ',') return FieldKey{FieldKey::Kind::Insert, '.'};
  if (IsDigitKey(key) || key == '.' || key == kBackspace)
    return FieldKey{FieldKey::Kind::Insert, key};
  return FieldKey{};
}

FieldKey OddsBoundKey(char key) {
  if (IsDigitKey(key) || key == kBackspace) return FieldKey{FieldKey::Kind::Insert, key};
  return FieldKey{};
}

std::string OddsCellEditStart(std::string_view text) {
  return text.empty() ? std::string("1") : std::string(text);
}

std::optional<Message> OddsCellWarning(std::string_view text) {
  const DecimalReading reading = ReadDecimal(text);
  if (reading.value) return std::nullopt;
  std::string warning(kErrorAtPosition);
  warning += std::to_string(reading.errorPosition);
  return Message{std::string(texts::kCaptionWarning), std::move(warning), MessageIcon::Warning};
}

}  // namespace sorvanta
