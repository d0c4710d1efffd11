/*
 * Stores the tip-sign change settings from the dialog and derives the mode that decides whether
 * the test runs. SetSignChangeOr and SetSignChangeBound write user input and report whether
 * anything changed. RecomputeSignChangeMode is called before a computation and sets the mode from
 * the or-box and the bounds of the matching window.
 */
#include "core/filters/sign_change.h"

#include <algorithm>

namespace sorvanta {

bool SetSignChangeOr(FilterSettings& filters, bool checked) {
  TSignChangeSettings& settings = filters.signChange;
  const std::uint8_t mode = checked ? 1 : 0;
  // A change is reported when either the box state or the mode differs.
  const bool changed = filters.signChangeOr != checked || settings.mode != mode;
  filters.signChangeOr = checked;
  settings.mode = mode;
  return changed;
}

bool SetSignChangeBound(FilterSettings& filters, int gameCount, SignChangeBound which, int value) {
  TSignChangeSettings& t = filters.signChange;
  const bool isMaximum = which == SignChangeBound::Max1 || which == SignChangeBound::Max2;
  // With 13 games the top is 12, so a minimum ranges over 0..12 and a maximum over 1..12; fewer
  // than two games still leave a top of 1.
  const int top = std::max(gameCount - 1, 1);
  const auto held = static_cast<std::uint8_t>(std::clamp(value, isMaximum ? 1 : 0, top));
  std::uint8_t& field = which == SignChangeBound::Min1   ? t.min1
                        : which == SignChangeBound::Max1 ? t.max1
                        : which == SignChangeBound::Min2 ? t.min2
                                                         : t.max2;
  if (field == held) return false;
  field = held;
  return true;
}

void RecomputeSignChangeMode(FilterSettings& filters, int gameCount) {
  TSignChangeSettings& settings = filters.signChange;
  // With 13 games, window 1 at 0..12 gives mode 0, while setting max1 to 11 gives mode 1.
  const int most = gameCount - 1;
  if (filters.signChangeOr) {
    settings.mode = settings.min2 > 0 || settings.max2 < most ? 2 : 0;
  } else {
    settings.mode = settings.min1 > 0 || settings.max1 < most ? 1 : 0;
  }
}

}  // namespace sorvanta
