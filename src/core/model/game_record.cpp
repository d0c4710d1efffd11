/*
 * Converts between the fixed-size records of the tip plan stream and the in-memory tip plan. Each
 * record holds three sign and tendency byte pairs starting at kGameRecordEntryOffset. EntriesOf
 * and SetEntries read and write those pairs, ApplyRecordsToPlan fills the plan slots and the game
 * count, and StorePlanInRecords writes the slots back.
 */
#include "core/model/game_record.h"

#include <algorithm>

namespace sorvanta {

TGameRecord DefaultGameRecord() {
  // A default record is all zero bytes apart from the entries of a fresh slot: signs 0, 1, 2 with
  // tendency 0.
  TGameRecord record{};
  SetEntries(record, TGameTips{});
  return record;
}

TGameTips EntriesOf(const TGameRecord& record) {
  TGameTips slot;
  for (std::size_t i = 0; i < 3; ++i) {
    slot.entries[i].sign = record[kGameRecordEntryOffset + 2 * i];
    // The tendency byte is read as signed, so a stored 200 comes back as -56.
    slot.entries[i].tendency = static_cast<std::int8_t>(record[kGameRecordEntryOffset + 2 * i + 1]);
  }
  return slot;
}

void SetEntries(TGameRecord& record, const TGameTips& slot) {
  for (std::size_t i = 0; i < 3; ++i) {
    record[kGameRecordEntryOffset + 2 * i] = slot.entries[i].sign;
    record[kGameRecordEntryOffset + 2 * i + 1] =
        static_cast<std::uint8_t>(slot.entries[i].tendency);
  }
}

void ApplyRecordsToPlan(const TipPlanStream& stream, TipPlan& plan, int& gameCount) {
  gameCount = 0;
  for (const auto& record : stream) {
    // Records past fourteen are ignored; the game count ends at the number of records read.
    if (gameCount == kSlotCount) break;
    TGameTips slot = EntriesOf(record);
    SortDisplayOrder(slot);
    plan[gameCount] = slot;
    ++gameCount;
  }
}

void StorePlanInRecords(const TipPlan& plan, TipPlanStream& stream) {
  // Only records already present are written; none are appended.
  const std::size_t count = std::min<std::size_t>(stream.size(), kSlotCount);
  for (std::size_t k = 0; k < count; ++k) SetEntries(stream[k], plan[k]);
}

void ResizePlanStream(TipPlanStream& stream, int n) {
  stream.resize(static_cast<std::size_t>(std::max(n, 0)), DefaultGameRecord());
}

}  // namespace sorvanta
