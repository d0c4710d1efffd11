#include "core/filters/sign_change.h"

#include "core/workspace.h"

namespace sorvanta {

void SetSignChangeOr(Workspace& ws, bool checked) {
  TSignChangeSettings& settings = ws.filters.signChange;
  const std::uint8_t mode = checked ? 1 : 0;
  if (ws.filters.signChangeOr != checked || settings.mode != mode) ws.modified = true;
  ws.filters.signChangeOr = checked;
  settings.mode = mode;
}

void RecomputeSignChangeMode(FilterSettings& filters, int gameCount) {
  TSignChangeSettings& settings = filters.signChange;
  const int most = gameCount - 1;
  if (filters.signChangeOr) {
    settings.mode = settings.min2 > 0 || settings.max2 < most ? 2 : 0;
  } else {
    settings.mode = settings.min1 > 0 || settings.max1 < most ? 1 : 0;
  }
}

}  // namespace sorvanta
