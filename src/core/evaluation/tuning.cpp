/*
 * Adds rows to the workspace system for cases the system covers worse than the tuning settings
 * require. The constructor indexes the foreign system's rows by their space code. Apply picks the
 * first rule a case breaks and passes a distance level and a needed count to AddRows. AddRows
 * appends the case row itself, or lets AddFromForeign choose foreign rows near the case. Every
 * appended row goes to both the system and the PatternCounter, so later evaluations see it.
 */
#include "core/evaluation/tuning.h"

#include <algorithm>

namespace sorvanta {

Tuner::Tuner(Workspace& ws, const CaseRun& run, PatternCounter& counter)
    : ws_(ws), run_(run), counter_(counter) {
  for (std::size_t i = 0; i < ws.foreign.Size(); ++i) {
    foreignAt_[run.Space().Code(ws.foreign.Row(i).data())].push_back(static_cast<std::uint32_t>(i));
  }
}

void Tuner::Apply(const std::uint8_t* row, WinPattern& pattern, const TuningSettings& s,
                  std::size_t rowLimit) {
  const auto& c = pattern.c;
  // A case already covered at rank 1 needs nothing.
  if (c[0] != 0) return;
  const int m2 = s.minimum[0], m3 = s.minimum[1], m4 = s.minimum[2], m5 = s.minimum[3];
  if (s.rank1) {
    AddRows(row, pattern, s.fromForeign, 0, 0, rowLimit);
  } else if (m2 > c[1]) {
    // A need of 0 means the single nearest row within the level is enough; e.g. m2 = 3 with c1 = 1
    // asks for 2 rows at distance 1.
    AddRows(row, pattern, s.fromForeign, 1, m2 == 1 ? 0 : m2 - c[1], rowLimit);
  } else if (c[1] == m2 && m3 > c[2]) {
    // Without fromForeign, ranks 3 to 5 add nothing.
    if (s.fromForeign) {
      AddRows(row, pattern, true, 2, m2 == 0 && m3 == 1 ? 0 : m3 - c[2], rowLimit);
    }
  } else if (c[1] == m2 && c[2] == m3 && m4 > c[3]) {
    if (s.fromForeign) {
      AddRows(row, pattern, true, 3, m2 == 0 && m3 == 0 && m4 == 1 ? 0 : m4 - c[3], rowLimit);
    }
  } else if (c[1] == m2 && c[2] == m3 && c[3] == m4 && m5 > c[4]) {
    // The fifth rank looks at the same distance as the fourth.
    if (s.fromForeign) {
      AddRows(row, pattern, true, 3, m2 == 0 && m3 == 0 && m4 == 0 && m5 == 1 ? 0 : m5 - c[4],
              rowLimit);
    }
  }
}

void Tuner::Append(std::span<const std::uint8_t> row) {
  ws_.system.Append(row);
  counter_.Add(row);
}

void Tuner::AddRows(const std::uint8_t* row, WinPattern& pattern, bool fromForeign, int level,
                    int need, std::size_t rowLimit) {
  // Once the system holds rowLimit rows, nothing more is added.
  if (rowLimit <= ws_.system.Size()) return;
  const std::span<const std::uint8_t> caseRow(row, static_cast<std::size_t>(run_.Games()));
  if (!fromForeign) {
    Append(caseRow);
    // The pattern is evaluated again so that the caller sees the case now covered at rank 1.
    pattern = counter_.Evaluate(row);
    return;
  }
  if (ws_.foreign.Empty()) return;
  AddFromForeign(row, level, need);
}

void Tuner::ForeignNear(const std::uint8_t* row, int level, std::vector<std::size_t>& out) const {
  out.clear();
  const RowSpace& space = run_.Space();
  // A small ball around the case is walked through the code index; otherwise scanning every
  // foreign row is cheaper. Sorting gives foreign order in both branches.
  if (space.BallSize(level) < ws_.foreign.Size()) {
    const std::uint32_t code = space.Code(row);
    space.ForEachInBall(code, space.Digits(code), level, [&](std::uint32_t c) {
      const auto found = foreignAt_.find(c);
      if (found == foreignAt_.end()) return;
      out.insert(out.end(), found->second.begin(), found->second.end());
    });
    std::sort(out.begin(), out.end());
  } else {
    const std::span<const std::uint8_t> caseRow(row, static_cast<std::size_t>(run_.Games()));
    for (std::size_t i = 0; i < ws_.foreign.Size(); ++i) {
      if (RowDistance(ws_.foreign.Row(i), caseRow) <= level) out.push_back(i);
    }
  }
}

// Rows farther from the case than the level are never taken, so only the rows near it are
// walked, in their order in the foreign system.
void Tuner::AddFromForeign(const std::uint8_t* row, int level, int need) {
  const std::span<const std::uint8_t> caseRow(row, static_cast<std::size_t>(run_.Games()));
  ForeignNear(row, level, scratch_);
  std::size_t closest = 0;
  int closestDistance = -1;
  struct Scored {
    std::int64_t score;
    std::size_t position;
  };
  std::vector<Scored> scored;
  for (std::size_t position : scratch_) {
    const auto foreignRow = ws_.foreign.Row(position);
    const int e = RowDistance(foreignRow, caseRow);
    // An exact match is taken alone and ends the search.
    if (e == 0) {
      Append(foreignRow);
      return;
    }
    // Only a strictly smaller distance replaces the closest row, so the first in foreign order
    // wins ties.
    if (e < level || (e == level && need == 0)) {
      if (closestDistance < 0 || e < closestDistance) {
        closest = position;
        closestDistance = e;
      }
    } else if (e == level && closestDistance < 0) {
      const WinPattern own = counter_.Evaluate(foreignRow.data());
      // A foreign row that already matches a system row is skipped.
      if (own.c[0] >= 1) continue;
      std::int64_t score = 0;
      for (int r = 1; r <= 5; ++r)
        score = score * 10 + std::min(own.c[static_cast<std::size_t>(r)], 9);
      scored.push_back({score, position});
    }
  }
  if (closestDistance >= 0) {
    Append(ws_.foreign.Row(closest));
    return;
  }
  // A stable sort keeps foreign order among equal scores.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.score < b.score; });
  // A negative need takes no rows.
  const std::size_t take = std::min(scored.size(), static_cast<std::size_t>(std::max(need, 0)));
  for (std::size_t i = 0; i < take; ++i) Append(ws_.foreign.Row(scored[i].position));
}

}  // namespace sorvanta
