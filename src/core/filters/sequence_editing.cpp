/*
 * Edits the sequences of the current sequence group and keeps that group's hit-sequence bounds in
 * step with them. Editor fields come in through SequenceEditorStart and AcceptPatternKey and
 * become a record in FillFromEditor. The commands then append, replace, erase or toggle entries of
 * the group that CurrentSequenceGroup returns. A sequence that is active and not or-linked holds
 * one unit of both bounds, so adding, checking, unchecking or deleting such a sequence moves both
 * bounds by the same step. Each command that alters the sequence list ends with
 * RebuildSequenceList on the group.
 */
#include "core/filters/sequence_editing.h"

#include <algorithm>

#include "core/filters/group_lists.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

// Clamps an editor count into 0..kMaxGames before the byte cast, so a minimum of -3 is stored as 0
// and 20 is stored as kMaxGames.
std::uint8_t OccurrenceValue(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, kMaxGames));
}

// Only a sequence that is active and outside an or-link holds a share of the hit-sequence bounds.
bool Counts(const TSequenceRecord& sequence) {
  return sequence.active == 1 && sequence.orLink != 1;
}

// Moves both bounds by step, never below 0. For example, minimum 0 and maximum 3 with step -1
// become 0 and 2.
void RaiseHitSequences(TSeqgruptyp& group, int step) {
  group.minHitSequences = std::max(0, group.minHitSequences + step);
  group.maxHitSequences = std::max(0, group.maxHitSequences + step);
}

// Digits 0..2 map to their value and both '*' and blank map to kWildcard; any other character
// refuses the whole pattern.
std::optional<std::uint8_t> SymbolOf(char c) {
  switch (c) {
    case '0':
    case '1':
    case '2':
      return static_cast<std::uint8_t>(c - '0');
    case '*':
    case ' ':
      return kWildcard;
    default:
      return std::nullopt;
  }
}

// Writes the editor's fields over the record; false when the pattern cannot be stored.
bool FillFromEditor(TSequenceRecord& record, const SequenceEditorFields& fields) {
  // An empty pattern or one longer than nine symbols is refused before the record is touched.
  if (fields.pattern.empty() || fields.pattern.size() > kMaxPatternLength) return false;
  // Symbols are built in a copy, so a bad character halfway through leaves the record unchanged;
  // positions past the new length keep their old bytes.
  std::array<std::uint8_t, 9> symbols = record.symbols;
  for (std::size_t i = 0; i < fields.pattern.size(); ++i) {
    const std::optional<std::uint8_t> symbol = SymbolOf(fields.pattern[i]);
    if (!symbol) return false;
    symbols[i] = *symbol;
  }
  record.symbols = symbols;
  record.length = static_cast<std::uint8_t>(fields.pattern.size());
  record.minOccurrences = OccurrenceValue(fields.minimum);
  record.maxOccurrences = OccurrenceValue(fields.maximum);
  record.orLink = fields.orLink ? 1 : 0;
  return true;
}

}  // namespace

// For 13 games the maximum starts at 12, which is clamped to 9; 5 games give 4, and 0 games or
// fewer give 0.
int NewSequenceMaximum(int gameCount) {
  return std::clamp(gameCount - 1, 0, static_cast<int>(kMaxPatternLength));
}

SequenceEditorFields SequenceEditorStart(const TSeqgruptyp& group, std::size_t index,
                                         int gameCount) {
  SequenceEditorFields fields;
  // An index at or past the end opens a new sequence, with the empty pattern and minimum 0 from
  // the defaults.
  if (index >= group.sequences.size()) {
    fields.maximum = NewSequenceMaximum(gameCount);
    return fields;
  }
  const TSequenceRecord& sequence = group.sequences[index];
  fields.pattern = SequencePatternText(sequence);
  fields.minimum = sequence.minOccurrences;
  fields.maximum = sequence.maxOccurrences;
  fields.orLink = sequence.orLink == 1;
  return fields;
}

// Backspace passes even on a full field; the length check comes before the character checks, so at
// nine characters every other key is refused.
std::optional<char> AcceptPatternKey(std::string_view text, char key) {
  if (key == kBackspace) return key;
  if (text.size() >= kMaxPatternLength) return std::nullopt;
  if (key == ' ') return '*';
  if (key == '0' || key == '1' || key == '2' || key == '*') return key;
  return std::nullopt;
}

std::optional<TSequenceRecord> SequenceFromEditor(const SequenceEditorFields& fields) {
  TSequenceRecord record;
  // The new record starts active; FillFromEditor fills in the remaining fields.
  record.active = 1;
  if (!FillFromEditor(record, fields)) return std::nullopt;
  return record;
}

bool AddSequence(FilterSettings& filters, const SequenceEditorFields& fields) {
  const std::optional<TSequenceRecord> record = SequenceFromEditor(fields);
  if (!record) return false;
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  group.sequences.push_back(*record);
  // The bounds rise only after the record is stored, and only for a record that counts.
  if (Counts(*record)) RaiseHitSequences(group, 1);
  RebuildSequenceList(group);
  return true;
}

bool ChangeSequence(FilterSettings& filters, std::size_t index,
                    const SequenceEditorFields& fields) {
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  if (index >= group.sequences.size()) return false;
  // Works on a copy, so a refused pattern leaves the stored sequence as it was; the bounds are not
  // adjusted here even when the or-link changes.
  TSequenceRecord changed = group.sequences[index];
  if (!FillFromEditor(changed, fields)) return false;
  group.sequences[index] = changed;
  RebuildSequenceList(group);
  return true;
}

bool DeleteSequence(FilterSettings& filters, std::size_t index) {
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  if (index >= group.sequences.size()) return false;
  // An unchecked sequence gave its share of the bounds back when it was unchecked.
  const bool counted = Counts(group.sequences[index]);
  // The share is read before erasing because the later sequences move up into this index.
  group.sequences.erase(group.sequences.begin() + static_cast<std::ptrdiff_t>(index));
  if (counted) RaiseHitSequences(group, -1);
  RebuildSequenceList(group);
  return true;
}

// Unlike DeleteSequence, the bounds are left to the rebuild.
bool DeleteEditedSequence(FilterSettings& filters, std::size_t index) {
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  if (index >= group.sequences.size()) return false;
  group.sequences.erase(group.sequences.begin() + static_cast<std::ptrdiff_t>(index));
  RebuildSequenceList(group);
  return true;
}

bool SetSequenceActive(FilterSettings& filters, std::size_t index, bool active) {
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  bool changed = false;
  // Only a real change of state acts, so checking an already checked sequence leaves the bounds
  // alone; the rebuild runs either way.
  if (index < group.sequences.size() && (group.sequences[index].active == 1) != active) {
    TSequenceRecord& sequence = group.sequences[index];
    sequence.active = active ? 1 : 0;
    changed = true;
    if (sequence.orLink != 1) RaiseHitSequences(group, active ? 1 : -1);
  }
  RebuildSequenceList(group);
  return changed;
}

bool SetHitSequences(FilterSettings& filters, Bound which, int value) {
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  // The value is held within 0..HitSequenceLimit of the group; no rebuild follows, and the result
  // tells whether the stored bound changed.
  const int held = std::clamp(value, 0, HitSequenceLimit(group));
  std::int32_t& field = which == Bound::Minimum ? group.minHitSequences : group.maxHitSequences;
  if (field == held) return false;
  field = held;
  return true;
}

bool SetSequenceGroupOrLink(FilterSettings& filters, bool linked) {
  TSeqgruptyp& group = CurrentSequenceGroup(filters);
  const std::uint8_t value = linked ? 1 : 0;
  // The flag is stored and the list rebuilt even when nothing changed.
  const bool changed = group.orLink != value;
  group.orLink = value;
  RebuildSequenceList(group);
  return changed;
}

std::string SequencePatternText(const TSequenceRecord& sequence) {
  // The length is capped at nine so a larger stored length cannot read past the symbols; a
  // non-wildcard symbol of 9 or more shows as '?'.
  const std::size_t length = std::min<std::size_t>(sequence.length, kMaxPatternLength);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint8_t symbol = sequence.symbols[i];
    text += symbol == kWildcard ? '*' : symbol < 9 ? static_cast<char>('0' + symbol) : '?';
  }
  return text;
}

std::string SequenceItemText(const TSequenceRecord& sequence) {
  // The item is the pattern, the min text and minimum, the max text and maximum, and the or-text
  // only when orLink is 1.
  std::string text = SequencePatternText(sequence);
  text += texts::kSequenceItemMin;
  text += std::to_string(sequence.minOccurrences);
  text += texts::kSequenceItemMax;
  text += std::to_string(sequence.maxOccurrences);
  if (sequence.orLink == 1) text += texts::kItemOr;
  return text;
}

}  // namespace sorvanta
