#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/tip_plan.h"

namespace sorvanta {

inline constexpr std::size_t kGameRecordSize = 84;
inline constexpr std::size_t kGameRecordEntryOffset = 77;

// One game of the tip plan file, kept as its 84 bytes: only the six entry bytes at offset 77
// are ours, every other byte is carried through as it was loaded.
using TGameRecord = std::array<std::uint8_t, kGameRecordSize>;

// The tip plan stream: one record per game, game 1 first.
using TipPlanStream = std::vector<TGameRecord>;

TGameRecord DefaultGameRecord();

TGameTips EntriesOf(const TGameRecord& record);
void SetEntries(TGameRecord& record, const TGameTips& slot);

// Game count and slots from the stream (each record's entries put into display order).
// The stream must hold kMinGames..kMaxGames records; readers reject anything else.
void ApplyRecordsToPlan(const TipPlanStream& stream, TipPlan& plan, int& gameCount);

// Writes the slots, in whatever order their entries stand, into the records.
void StorePlanInRecords(const TipPlan& plan, TipPlanStream& stream);

// Keeps the first min(n, size) records and appends default records up to n.
void ResizePlanStream(TipPlanStream& stream, int n);

}  // namespace sorvanta
