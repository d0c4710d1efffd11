#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/compute/missing_tips.h"
#include "core/result.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;
class Progress;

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

// "Filtern": the rows of the system through the filters, then the reduction or selection as
// "Start" does; no progress window, no abort.
ComputeOutcome RunFilter(Workspace& ws, const ComputeSettings& settings);

// "Differenzsystem" with the difference 2..5.
ComputeOutcome RunDifference(Workspace& ws, int difference, Progress& progress);

// "Verteilung nach Tippplan" with the count of the "Reihenanzahl" field.
ComputeOutcome RunDistribution(Workspace& ws, const std::string& countText, Progress& progress);

}  // namespace sorvanta
