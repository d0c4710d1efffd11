#pragma once

#include <optional>
#include <utility>

#include "core/result.h"

namespace sorvanta {

// What a command changed in the workspace, so that every view redraws exactly what concerns it.
enum class Touched : unsigned {
  None = 0,
  Plan = 1,         // tendencies, status line
  GameCount = 2,    // captions and limits that follow the game count
  Filters = 4,      // any filter setting
  System = 8,       // the current system's rows
  Files = 16,       // file names and the tip plan title
  Foreign = 32,     // the foreign system
  Coupons = 64,     // rows per coupon
  Everything = 127  // after "Neu", opening a plan set, the start-up
};

constexpr Touched operator|(Touched a, Touched b) {
  return static_cast<Touched>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr Touched& operator|=(Touched& a, Touched b) { return a = a | b; }
// True when any part of `part` was touched.
constexpr bool Concerns(Touched what, Touched part) {
  return (static_cast<unsigned>(what) & static_cast<unsigned>(part)) != 0;
}

// What a command of the main window or a tool window reports back: what it touched, and the
// message the user must read, if any.
struct Outcome {
  Touched touched = Touched::None;
  std::optional<Message> message;

  // Nothing to tell the user: the command did what was asked.
  bool ok() const { return !message; }
  explicit operator bool() const { return ok(); }
  // Where only success counts (the command line, a caller that goes on only after success).
  operator Status() const { return message ? Status::Fail(*message) : Status::Ok(); }

  static Outcome Of(Touched touched) { return Outcome{touched, std::nullopt}; }
  // A command that may fail: on failure the status's message goes with it. What was touched
  // before the failure still counts.
  static Outcome Of(Touched touched, const Status& status) {
    Outcome outcome{touched, std::nullopt};
    if (!status) outcome.message = status.message();
    return outcome;
  }
};

}  // namespace sorvanta
