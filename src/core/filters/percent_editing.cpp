/*
 * Edits the five percent records, their flags and the ratio conditions, and converts between
 * records and the text grids of the editors. Grid line g-1 is game g and column c is tip
 * kDisplayOrder[c]; only games 1..game count, held to 0..kMaxGames, are touched. Flag changes go
 * through StoreFlags or ReplacePercentRecord, which recount the active filters so the global
 * minimum follows. The key functions turn a typed '.' into ',' and map 'Y' to a bound suggestion.
 */
#include "core/filters/percent_editing.h"

#include <algorithm>
#include <optional>

#include "core/decimal.h"
#include "core/filters/group_lists.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

int GamesInUse(int gameCount) { return std::clamp(gameCount, 0, kMaxGames); }

// Filters are numbered 1..kPercentFilterCount and Filter maps number k to index k-1, so callers
// check IsFilter before calling Filter.
bool IsFilter(int filter) { return filter >= 1 && filter <= kPercentFilterCount; }

TPercentRecord& Filter(FilterSettings& filters, int filter) {
  return filters.percent[static_cast<std::size_t>(filter - 1)];
}

// Stores the two flags. N counts the active filters without or-link, so it is recounted
// whenever either flag changed; a count left stale after a new or-link would ask rows to lie
// within more filters than there are independent conditions, and no row would pass.
void StoreFlags(FilterSettings& filters, int filter, bool active, bool orLink) {
  TPercentRecord& record = Filter(filters, filter);
  // The change is read before the flags are written, so the recount runs only when a flag really
  // moves.
  const bool changed = record.IsActive() != active || record.IsOrLinked() != orLink;
  record.active = active ? 1 : 0;
  record.orLink = orLink ? 1 : 0;
  if (changed) RecountActivePercent(filters);
}

std::string WholeNumberText(std::int64_t value) { return std::to_string(value); }

// Control characters count as blank, and so does an empty text.
bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

constexpr char kBackspace = '\b';

bool IsDigitKey(char key) { return key >= '0' && key <= '9'; }

FieldKey Insert(char typed) { return FieldKey{FieldKey::Kind::Insert, typed}; }

}  // namespace

ValueGrid GridFromRecord(const TPercentRecord& record, int gameCount, int significantDigits) {
  ValueGrid grid(static_cast<std::size_t>(GamesInUse(gameCount)));
  for (std::size_t line = 0; line < grid.size(); ++line) {
    const int game = static_cast<int>(line) + 1;
    for (std::size_t column = 0; column < 3; ++column) {
      grid[line][column] =
          FormatG(record.Value(game, kDisplayOrder[column]), significantDigits, '.');
    }
  }
  return grid;
}

bool SetPercentActive(FilterSettings& filters, int filter, bool active) {
  if (!IsFilter(filter)) return false;
  const TPercentRecord& record = Filter(filters, filter);
  // Only active is compared here; the or-link is passed back unchanged, so StoreFlags recounts
  // only when active moved.
  const bool changed = record.IsActive() != active;
  StoreFlags(filters, filter, active, record.IsOrLinked());
  return changed;
}

bool ReplacePercentRecord(FilterSettings& filters, int filter, const TPercentRecord& record) {
  if (!IsFilter(filter)) return false;
  TPercentRecord& target = Filter(filters, filter);
  const bool wasActive = target.IsActive();
  const bool wasLinked = target.IsOrLinked();
  // Bounds and values are replaced too; copying an inactive record over an active one changes
  // active and so triggers the recount.
  target = record;
  if (wasActive != target.IsActive() || wasLinked != target.IsOrLinked()) {
    RecountActivePercent(filters);
  }
  return true;
}

bool CopyPercentRecord(FilterSettings& filters, int from, int to) {
  if (!IsFilter(from) || !IsFilter(to)) return false;
  // The source is copied out first, so the replace never reads a record it is overwriting.
  const TPercentRecord source = Filter(filters, from);
  return ReplacePercentRecord(filters, to, source);
}

bool SetGlobalPercentMinimum(FilterSettings& filters, int value) {
  // The value is held to 0..the active count, e.g. 7 with three active filters stores 3.
  const int held = std::clamp(value, 0, ActivePercentCount(filters.percent));
  if (filters.globalPercentMinimum == held) return false;
  filters.globalPercentMinimum = held;
  return true;
}

RecordEditorFields PercentEditorOpen(const TPercentRecord& record, int gameCount) {
  RecordEditorFields fields;
  // Bounds use ',' with five significant digits, while the cells from GridFromRecord use '.'.
  fields.lower = FormatG(record.lower, 5, ',');
  fields.upper = FormatG(record.upper, 5, ',');
  fields.active = record.IsActive();
  fields.orLink = record.IsOrLinked();
  fields.cells = GridFromRecord(record, gameCount);
  return fields;
}

void LoadTipPlanIntoGrid(TipPlan& plan, int gameCount, ValueGrid& grid) {
  const int games = GamesInUse(gameCount);
  grid.resize(static_cast<std::size_t>(games));
  for (int game = 1; game <= games; ++game) {
    TGameTips& slot = plan[static_cast<std::size_t>(game - 1)];
    // SortTendencyOrder is called on the slot in place, so the plan passed in is modified before
    // each column reads the tendency of its tip.
    SortTendencyOrder(slot);
    for (std::size_t column = 0; column < 3; ++column) {
      grid[static_cast<std::size_t>(game - 1)][column] =
          WholeNumberText(slot.EntryOf(kDisplayOrder[column]).tendency);
    }
  }
}

void ConvertGridToPercent(ValueGrid& grid) {
  for (GridLine& line : grid) {
    std::array<std::int64_t, 3> numbers{};
    std::int64_t sum = 0;
    for (std::size_t column = 0; column < 3; ++column) {
      // Each cell counts by its leading whole number. For example, 1, 1, 2 give sum 4 and shares
      // 25, 25, 50.
      numbers[column] = LeadingWholeNumber(line[column]);
      sum += numbers[column];
    }
    // A line without any weight has no shares; it is left as the user typed it.
    if (sum == 0) continue;
    for (std::size_t column = 0; column < 3; ++column) {
      const double share = 100.0 * static_cast<double>(numbers[column]) / static_cast<double>(sum);
      line[column] = FormatG(share, 4, '.');
    }
  }
}

ValueGrid BlockCountGrid(const TTippfiltertyp& group, int gameCount) {
  ValueGrid grid(static_cast<std::size_t>(GamesInUse(gameCount)));
  for (std::size_t line = 0; line < grid.size(); ++line) {
    const int game = static_cast<int>(line) + 1;
    for (std::size_t column = 0; column < 3; ++column) {
      // A cell counts the blocks that mark that tip of that game, e.g. 2 when two blocks of the
      // group mark it.
      const auto count = std::count_if(
          group.blocks.begin(), group.blocks.end(),
          [&](const TBlockRecord& block) { return block.Marked(game, kDisplayOrder[column]); });
      grid[line][column] = WholeNumberText(count);
    }
  }
  return grid;
}

Status SuggestBounds(const ValueGrid& grid, int gameCount, std::string& lower, std::string& upper) {
  // The divisor is the game count held to 1..kMaxGames, so it is never zero. For example, one game
  // with 50, 30, 20 sums 25+9+4=38, giving bounds 37 and 39.
  const int games = std::clamp(gameCount, 1, kMaxGames);
  double sum = 0.0;
  for (std::size_t line = 0; line < grid.size() && line < static_cast<std::size_t>(games); ++line) {
    for (const std::string& cell : grid[line]) {
      const std::optional<double> x = ParseDecimal(cell);
      if (!x) return Status::Fail(NotANumberMessage(cell));
      sum = sum + *x * *x * 0.01;
    }
  }
  const double average = sum / games;
  lower = FormatG(average - 1, 3, ',');
  upper = FormatG(average + 1, 3, ',');
  return Status::Ok();
}

Status ApplyPercentEditor(FilterSettings& filters, int gameCount, int filter,
                          const RecordEditorFields& fields) {
  // An out-of-range filter number is reported as success and changes nothing.
  if (!IsFilter(filter)) return Status::Ok();
  TPercentRecord& record = Filter(filters, filter);
  // Texts are written into the stored record as they are parsed, so a failing text returns with
  // the earlier texts already stored. From the cells on, the flags are already stored as well.
  for (const auto& [text, bound] :
       {std::pair{&fields.lower, &record.lower}, std::pair{&fields.upper, &record.upper}}) {
    const std::optional<double> value = ParseDecimal(*text);
    if (!value) return Status::Fail(NotANumberMessage(*text));
    *bound = *value;
  }
  // Flags are stored before the cells, through StoreFlags, so the active count is recounted when
  // they change.
  StoreFlags(filters, filter, fields.active, fields.orLink);
  const int games = GamesInUse(gameCount);
  for (std::size_t line = 0; line < fields.cells.size() && line < static_cast<std::size_t>(games);
       ++line) {
    for (std::size_t column = 0; column < 3; ++column) {
      const std::string& cell = fields.cells[line][column];
      const std::optional<double> value = ParseDecimal(cell);
      if (!value) return Status::Fail(NotANumberMessage(cell));
      record.Value(static_cast<int>(line) + 1, kDisplayOrder[column]) = *value;
    }
  }
  return Status::Ok();
}

FieldKey PercentFieldKey(char key) {
  // 'Y' asks the editor to suggest bounds instead of inserting a character.
  if (key == 'Y') return FieldKey{FieldKey::Kind::SuggestBounds, 0};
  if (key == '.') return Insert(',');
  if (IsDigitKey(key) || key == ',' || key == kBackspace) return Insert(key);
  return FieldKey{};
}

FieldKey RatioPercentageKey(char key) {
  if (key == '.') return Insert(',');
  // Ratio percentages also accept '-', so a negative percentage can be typed.
  if (IsDigitKey(key) || key == ',' || key == '-' || key == kBackspace) return Insert(key);
  return FieldKey{};
}

std::string PercentCellEditStart(std::string_view text) {
  return text.empty() ? std::string("0") : std::string(text);
}

std::string RatioConditionText(const TRatioCondition& condition) {
  std::string text(texts::kPercentFilterShort);
  text += std::to_string(condition.left);
  text += '>';
  text += texts::kPercentFilterShort;
  text += std::to_string(condition.right);
  text += '+';
  text += PlainDecimalText(condition.percentage);
  text += '%';
  return text;
}

Status ApplyRatioEditor(TRatioCondition& condition, int left, int right,
                        std::string_view percentage) {
  double value = 0.0;
  // A blank percentage reads as 0 instead of failing; any other text must parse.
  if (!IsBlankText(percentage)) {
    const std::optional<double> parsed = ParseDecimal(percentage);
    if (!parsed) return Status::Fail(NotANumberMessage(percentage));
    value = *parsed;
  }
  // Filter numbers are held to 1..kPercentFilterCount, e.g. 0 becomes 1. The condition is changed
  // only after the percentage has been read.
  condition.left = std::clamp(left, 1, kPercentFilterCount);
  condition.right = std::clamp(right, 1, kPercentFilterCount);
  condition.percentage = value;
  return Status::Ok();
}

bool SetRatioConditionActive(FilterSettings& filters, std::size_t index, bool active) {
  // An index past the list returns false, like an unchanged flag.
  if (index >= filters.ratioConditions.size()) return false;
  bool& flag = filters.ratioConditions[index].active;
  if (flag == active) return false;
  flag = active;
  return true;
}

}  // namespace sorvanta
