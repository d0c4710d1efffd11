#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/filters/records.h"

namespace sorvanta {

// Every command here works on the current sequence group (the active tab). Sequence positions
// are counted from 0; a position that is no sequence of the group changes nothing.

inline constexpr std::size_t kMaxPatternLength = 9;
inline constexpr char kBackspace = '\b';

// What the sequence editor shows and what its OK reads.
struct SequenceEditorFields {
  std::string pattern;  // "0", "1", "2" and "*"
  int minimum = 0;
  int maximum = 0;
  bool orLink = false;
};

// The maximum a new sequence starts with: game count - 1, within the editor's range 0..9.
int NewSequenceMaximum(int gameCount);
// What the editor opens with on position index: that sequence, or for index == number of
// sequences a new one (empty pattern, minimum 0, the maximum above, no or-link).
SequenceEditorFields SequenceEditorStart(const TSeqgruptyp& group, std::size_t index,
                                         int gameCount);

// The key filter of the pattern field: the character to insert, or nullopt when the key is
// refused. A blank becomes "*"; "0", "1", "2", "*" are taken while the text is shorter than
// nine characters; backspace is always taken.
std::optional<char> AcceptPatternKey(std::string_view text, char key);
// The record the editor's OK builds (active 1, as the edit buffer holds it), or nullopt for an
// empty pattern or one the key filter would not have let through.
std::optional<TSequenceRecord> SequenceFromEditor(const SequenceEditorFields& fields);

// The editing commands below change only the filter settings; each answers whether it changed
// something the user would lose without saving (the caller keeps the modified flag).

// OK on a new sequence: appended; one that is not or-linked raises both hit-sequence bounds by
// 1. Then the list rebuild. False (nothing stored, bounds as they were) for an empty pattern.
bool AddSequence(FilterSettings& filters, const SequenceEditorFields& fields);
// OK on an existing sequence: it keeps its own active byte; bounds only follow the rebuild.
bool ChangeSequence(FilterSettings& filters, std::size_t index, const SequenceEditorFields& fields);
// The tab's delete button: later sequences move up; a sequence that counted towards the hit
// sequences (checked, not or-linked) lowers both bounds by 1. Then the list rebuild.
bool DeleteSequence(FilterSettings& filters, std::size_t index);
// "Sequenz löschen" in the editor: removes the sequence without touching the bounds but for
// the clamping of the rebuild.
bool DeleteEditedSequence(FilterSettings& filters, std::size_t index);
// Check mark: active 1 or 0; a sequence that is not or-linked raises (check) or lowers
// (uncheck, never below 0) both bounds by 1; then the list rebuild.
bool SetSequenceActive(FilterSettings& filters, std::size_t index, bool active);

// Controls of the sequence tab.
bool SetHitSequences(FilterSettings& filters, Bound which, int value);
bool SetSequenceGroupOrLink(FilterSettings& filters, bool linked);

// The pattern as typed: the symbols with "*" for the wildcard ("1*1").
std::string SequencePatternText(const TSequenceRecord& sequence);
// The list item: "1*1  min.1  max.2 oder".
std::string SequenceItemText(const TSequenceRecord& sequence);

}  // namespace sorvanta
