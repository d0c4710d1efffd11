/*
 * Fills filter records with their default values and counts the percent filters that take part on
 * their own.
 */
#include "core/filters/records.h"

namespace sorvanta {

std::array<PercentBounds, kPercentFilterCount> TTippfiltertyp::DefaultPercentBounds() {
  std::array<PercentBounds, kPercentFilterCount> bounds;
  for (auto& pair : bounds) {
    pair.lower = Real48::FromDouble(0.0);
    pair.upper = Real48::FromDouble(100.0);
  }
  return bounds;
}

TPercentRecord DefaultOddsRecord() {
  TPercentRecord record;
  record.values.fill(1.0);
  record.lower = 1.0;
  record.upper = 1000000.0;
  return record;
}

void ResetPercentRecord(TPercentRecord& record) {
  record.values.fill(0.0);
  record.lower = 0.0;
  record.upper = 100.0;
  record.active = 0;
  record.orLink = 0;
}

int ActivePercentCount(const std::array<TPercentRecord, kPercentFilterCount>& percent) {
  int count = 0;
  // An active filter with its or-link set is left out. With filters 1 and 2 on and filter 1
  // or-linked, the count is 1.
  for (const auto& record : percent) count += record.IsActive() && !record.IsOrLinked() ? 1 : 0;
  return count;
}

}  // namespace sorvanta
