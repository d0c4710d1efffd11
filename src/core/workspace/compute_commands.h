#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/compute/missing_tips.h"
#include "core/compute/progress.h"
#include "core/compute/smallest.h"
#include "core/result.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// How the main window limits the rows ("Tippreihenbegrenzung").
enum class Limitation { Guarantee, GivenCount };

struct ComputeSettings {
  Limitation limitation = Limitation::Guarantee;
  // The win guarantee as the number of games that may be wrong: 0 (all right, no reduction) to
  // 4. Anything else is refused before the computation starts.
  int wrongGames = 0;
  std::string countText = "1";        // the "Reihenanzahl" field
  std::optional<std::uint32_t> seed;  // of the random thinning; the clock when absent
};

struct ComputeOutcome {
  bool computed = false;  // the plan was complete and the computation ran
  bool aborted = false;
  std::optional<Message> message;      // a refusal or warning to show
  std::optional<MissingTips> missing;  // selected tips that no row carries: the warning window

  // What the views must redraw, and the message.
  Outcome AsOutcome() const { return Outcome{computed ? Touched::System : Touched::None, message}; }
};

inline constexpr int kMostWrongGames = 4;

// "Start" ("Garantiesystem" / "Zufallsgenerator"): the full system through the filters, then the
// guarantee reduction or the given-count selection, the presence check, and the tip entries back
// in their order. A "Reihenanzahl" that cannot be read stops it before anything changes.
ComputeOutcome RunStart(Workspace& ws, const ComputeSettings& settings, Progress& progress);

// "Minimalsystem": "Start" in guarantee mode with the smallest system in place of the guarantee
// reduction (ReduceToSmallest, the plan's first-choice row as favourite). The same guarantee, the
// same refusals, the same presence check; an abort keeps the smallest verified system found so
// far, and an abort during the expansion leaves the system empty as "Garantiesystem" does,
// since no cover of the whole filtered full system exists yet.
ComputeOutcome RunSmallest(Workspace& ws, int wrongGames, const SmallestBudget& budget,
                           Progress& progress);

// A progress that hears when the expansion is over and the search for the smallest system
// begins: from then on Report gives the rows of the smallest cover found so far (the system kept
// at the end is always the smallest one that passed the check) and Advance the budget used
// (milliseconds out of the seconds, or steps when the budget counts steps).
class SmallestSearchProgress : public Progress {
 public:
  virtual void SearchBegins(const SmallestBudget& budget) = 0;
};

// "Filtern": the rows of the system through the filters, then the reduction or selection as
// "Start" does; no progress window, no abort.
ComputeOutcome RunFilter(Workspace& ws, const ComputeSettings& settings);

// "Differenzsystem" with the difference 2..5.
ComputeOutcome RunDifference(Workspace& ws, int difference, Progress& progress);

// "Verteilung nach Tippplan" with the count of the "Reihenanzahl" field.
ComputeOutcome RunDistribution(Workspace& ws, const std::string& countText, Progress& progress);

}  // namespace sorvanta
