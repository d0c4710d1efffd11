#pragma once

#include <optional>
#include <string>

#include "core/compute/missing_tips.h"
#include "core/filters/records.h"
#include "core/model/game_record.h"
#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

// Where the work files live and what they are called.
struct FileNames {
  std::string dataDir;  // empty, or ends with "/"
  std::string plan;     // "NEU" while the plan has never been stored
  std::string filterGroups;
  std::string oddsPercent;
  std::string system;
  std::string couponSettings;
};

// The data directory from the "PATH" setting: the value plus "/", or empty (the working
// directory) when the setting is missing.
std::string DataDirectoryFromSetting(const std::optional<std::string>& pathValue);
FileNames WorkFileNames(const std::string& dataDir);

// The one model the main window (or the command-line front end) owns for the whole run.
struct Workspace {
  int gameCount = kMinGames;
  TipPlan plan = DefaultTipPlan();
  TipPlanStream planStream;
  TipSystem system{kMinGames};
  TipSystem foreign{kMinGames};
  std::string foreignFileName;
  FilterSettings filters;
  // The central target: its two spin edits, and whether "Zentralvorgabe akt. Gruppe:" is on.
  int centralMin = 0;
  int centralMax = kMinGames;
  bool centralOn = false;
  FileNames files = WorkFileNames("");
  int rowsPerCoupon = 12;
  bool modified = false;
  std::string planTitle{"RIZIVUR"};
  // Which tips the current system carries, refreshed by the presence check.
  TipPresence presence;

  explicit Workspace(const std::string& dataDir = "") : files(WorkFileNames(dataDir)) {}

  FullSystemCount FullSystem() const { return CountFullSystem(plan, gameCount); }
  // The status line: the full-system text.
  std::string StatusLine() const { return FullSystemText(FullSystem()); }
  // Percent filters that are on and not or-linked ("aus " + N).
  int ActivePercentFilters() const { return ActivePercentCount(filters.percent); }
  // Empties the system; it then takes rows of the current game count.
  void ClearSystem() { system.Reset(gameCount); }
};

// The tip plan file name, and the title that shows it ("RIZIVUR: " + name).
void SetPlanFileName(Workspace& ws, const std::string& fileName);

// The plan counts as never stored: name "NEU", title "RIZIVUR NEU".
void SetPlanUnnamed(Workspace& ws);

// Applies a loaded tip plan stream: game count, slots, title.
void ApplyLoadedPlan(Workspace& ws, TipPlanStream stream, const std::string& fileName);

// "Neu": percent filters reset, groups reduced to one empty group, tip plan default with a
// stream of game-count default records, system cleared, plan name "NEU"; the odds record and
// the game count stay. Sets the modified flag.
Outcome NewPlan(Workspace& ws);

}  // namespace sorvanta
