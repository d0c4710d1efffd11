/*
 * Builds the work file paths from the data directory, keeps the plan's file name and window title
 * set together, and resets the workspace for a new plan.
 */
#include "core/workspace/workspace.h"

#include "core/filters/group_lists.h"
#include "core/texts.h"

namespace sorvanta {

std::string DataDirectoryFromSetting(const std::optional<std::string>& pathValue) {
  if (!pathValue) return "";
  std::string dir = *pathValue;
  // An empty value also gets "/", giving "/"; only a missing setting yields the empty directory.
  // For example, "/data" becomes "/data/" and "/data/" stays as it is.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

FileNames WorkFileNames(const std::string& dataDir) {
  FileNames names;
  names.dataDir = dataDir;
  names.plan = dataDir + std::string(texts::kWorkPlanFile);
  names.filterGroups = dataDir + std::string(texts::kWorkFilterGroupFile);
  names.oddsPercent = dataDir + std::string(texts::kWorkOddsPercentFile);
  names.system = dataDir + std::string(texts::kWorkSystemFile);
  names.couponSettings = dataDir + std::string(texts::kCouponSettingsFile);
  return names;
}

void SetPlanFileName(Workspace& ws, const std::string& fileName) {
  ws.files.plan = fileName;
  ws.planTitle = std::string(texts::kTitleLoadedPrefix) + fileName;
}

void SetPlanUnnamed(Workspace& ws) {
  ws.files.plan = std::string(texts::kNewPlanName);
  ws.planTitle = std::string(texts::kTitleNewPrefix) + std::string(texts::kNewPlanName);
}

void ApplyLoadedPlan(Workspace& ws, TipPlanStream stream, const std::string& fileName) {
  ws.planStream = std::move(stream);
  // The stream is moved into the workspace first, and its records are then applied to the plan
  // with the game count. Only after that does the title show the name.
  ApplyRecordsToPlan(ws.planStream, ws.plan, ws.gameCount);
  SetPlanFileName(ws, fileName);
}

Outcome NewPlan(Workspace& ws) {
  // Every percent record is reset before the active count is recounted, since that count is read
  // from the records.
  for (auto& record : ws.filters.percent) ResetPercentRecord(record);
  RecountActivePercent(ws.filters);
  ResetFilterGroups(ws.filters);
  ResetSequenceGroups(ws.filters);

  ws.ClearSystem();
  ws.plan = DefaultTipPlan();
  ws.planStream.clear();
  ResizePlanStream(ws.planStream, ws.gameCount);
  SetPlanUnnamed(ws);
  ws.modified = true;
  return Outcome::Of(Touched::Everything);
}

}  // namespace sorvanta
