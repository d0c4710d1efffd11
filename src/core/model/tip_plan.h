#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {

inline constexpr int kMinGames = 11;
inline constexpr int kMaxGames = 14;
inline constexpr int kSlotCount = 14;

// A tip sign as printed: 1 home win, 0 draw, 2 away win.
using TipSign = std::uint8_t;

// Signs in the order the user sees them: 1, 0, 2.
inline constexpr std::array<TipSign, 3> kDisplayOrder = {1, 0, 2};

inline constexpr bool IsValidGameCount(int n) { return n >= kMinGames && n <= kMaxGames; }

struct TTipEntry {
  std::uint8_t sign = 0;
  std::int8_t tendency = 0;  // selected when > 0

  bool Selected() const { return tendency > 0; }
  friend bool operator==(const TTipEntry&, const TTipEntry&) = default;
};

// One game's three tips. The three entries always hold the signs 0, 1, 2 once each; only
// their order changes, and that order matters to the expansion and the editor.
struct TGameTips {
  std::array<TTipEntry, 3> entries{{{0, 0}, {1, 0}, {2, 0}}};

  int SelectedCount() const;
  // The entry holding the given sign, wherever it stands.
  const TTipEntry& EntryOf(TipSign sign) const;
  TTipEntry& EntryOf(TipSign sign);
  friend bool operator==(const TGameTips&, const TGameTips&) = default;
};

// Fourteen slots, always present; slots beyond the game count keep their entries.
using TipPlan = std::array<TGameTips, kSlotCount>;

void SortDisplayOrder(TGameTips& slot);
void SortSignOrder(TGameTips& slot);
// Exchange sort by descending tendency; ties are not stable (1,1,2 on signs 1,0,2 gives 2,0,1).
void SortTendencyOrder(TGameTips& slot);

// True when the three entries hold each sign 0, 1, 2 exactly once.
bool HoldsEachSignOnce(const TGameTips& slot);

struct FullSystemCount {
  std::int32_t size = 1;
  bool complete = true;
  friend bool operator==(const FullSystemCount&, const FullSystemCount&) = default;
};

FullSystemCount CountFullSystem(const TipPlan& plan, int gameCount);

// "VOLLSYSTEM: <size> Reihen" or "Es Fehlen noch Tips".
std::string FullSystemText(const FullSystemCount& count);

TipPlan DefaultTipPlan();

}  // namespace sorvanta
