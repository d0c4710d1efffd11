#pragma once

#include <cstddef>

namespace sorvanta {

// How a long computation shows how far it is and learns that the user wants it stopped.
// The window's version updates the progress window and serves pending events; the command
// line draws a bar; tests record.
class Progress {
 public:
  virtual ~Progress() = default;
  // The count the progress window shows ("Systemberechnung ist jetzt bei Reihe ").
  virtual void Report(std::size_t count) = 0;
  // How much of the work is done, for a progress bar: done out of total (candidates).
  virtual void Advance(std::size_t done, std::size_t total) {
    (void)done;
    (void)total;
  }
  // Asked between steps; once it answers true it keeps answering true (the abort flag stays
  // set until the next computation command clears it).
  virtual bool ShouldAbort() = 0;
};

// For callers that neither show progress nor stop.
class NoProgress final : public Progress {
 public:
  void Report(std::size_t) override {}
  bool ShouldAbort() override { return false; }
};

}  // namespace sorvanta
