/*
 * Holds the ordering and counting rules for a game's three tips and for the tip plan. The sort
 * functions reorder a slot's entries by display rank, by sign value or by descending tendency, and
 * callers rely on whichever order was applied last. CountFullSystem multiplies the number of
 * selected tips per game into the full system size and notes any game without a tip.
 */
#include "core/model/tip_plan.h"

#include <utility>

#include "core/texts.h"

namespace sorvanta {

namespace {

// Places the entries by rank of their sign (a stable insertion sort, so entries are never lost
// even if a slot did not hold each sign once).
template <class RankFn>
void SortBySign(TGameTips& slot, RankFn rank) {
  auto& e = slot.entries;
  for (int i = 1; i < 3; ++i) {
    for (int j = i; j > 0 && rank(e[j - 1].sign) > rank(e[j].sign); --j) {
      std::swap(e[j - 1], e[j]);
    }
  }
}

// Any sign outside 0..2 ranks last.
int DisplayRank(TipSign sign) {
  switch (sign) {
    case 1:
      return 0;
    case 0:
      return 1;
    case 2:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

int TGameTips::SelectedCount() const {
  int count = 0;
  for (const auto& entry : entries) count += entry.Selected() ? 1 : 0;
  return count;
}

const TTipEntry& TGameTips::EntryOf(TipSign sign) const {
  for (const auto& entry : entries) {
    if (entry.sign == sign) return entry;
  }
  // A slot that lacks the sign yields its first entry.
  return entries[0];
}

TTipEntry& TGameTips::EntryOf(TipSign sign) {
  // Reuses the const lookup and casts the constness away, which is valid because this overload
  // only runs on a non-const object.
  return const_cast<TTipEntry&>(std::as_const(*this).EntryOf(sign));
}

void SortDisplayOrder(TGameTips& slot) { SortBySign(slot, DisplayRank); }

void SortSignOrder(TGameTips& slot) {
  SortBySign(slot, [](TipSign sign) { return static_cast<int>(sign); });
}

void SortTendencyOrder(TGameTips& slot) {
  auto& e = slot.entries;
  // Compares every pair with i < j and swaps whenever the later entry has the higher tendency, so
  // equal tendencies can change places.
  for (int i = 0; i < 2; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      if (e[i].tendency < e[j].tendency) std::swap(e[i], e[j]);
    }
  }
}

bool HoldsEachSignOnce(const TGameTips& slot) {
  unsigned seen = 0;
  for (const auto& entry : slot.entries) {
    // A sign above 2 fails at once, which also keeps the shift small; seen equals 7 only when bits
    // 0, 1 and 2 are all set.
    if (entry.sign > 2) return false;
    seen |= 1u << entry.sign;
  }
  return seen == 7u;
}

FullSystemCount CountFullSystem(const TipPlan& plan, int gameCount) {
  FullSystemCount count;
  // Games beyond the slot count are skipped. For example, 2, 3 and 1 selected tips give 6 rows. A
  // game with no tip marks the count incomplete, but the product still runs over the rest.
  for (int game = 1; game <= gameCount && game <= kSlotCount; ++game) {
    const int selected = plan[game - 1].SelectedCount();
    if (selected > 0) {
      count.size *= selected;
    } else {
      count.complete = false;
    }
  }
  return count;
}

std::string FullSystemText(const FullSystemCount& count) {
  // An incomplete plan shows the missing-tips text instead of a size.
  if (!count.complete) return std::string(texts::kPlanIncomplete);
  return std::string(texts::kFullSystemPrefix) + std::to_string(count.size) +
         std::string(texts::kFullSystemSuffix);
}

TipPlan DefaultTipPlan() { return TipPlan{}; }

}  // namespace sorvanta
