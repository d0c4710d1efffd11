#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>

#include "core/compute/progress.h"

namespace sorvanta::cli {

// Progress on a terminal: a bar of the candidates done out of the full system and the count of
// rows, redrawn at most every 100 ms, only when the output is a terminal. Ctrl+C asks the
// computation to stop, as "Abbruch" does in the window; a second Ctrl+C ends the program.
class TerminalProgress final : public Progress {
 public:
  explicit TerminalProgress(std::ostream& out);
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Report(std::size_t count) override;
  void Advance(std::size_t done, std::size_t total) override;
  bool ShouldAbort() override;

  // Whether Ctrl+C was pressed.
  static bool Interrupted();
  // Whether the computation was told to stop, so that what it left is a partial result.
  bool AbortHeard() const { return heard_; }
  // Ends the bar's line, so that messages start on a line of their own.
  void EndLine();

 private:
  void Draw(bool force);

  std::ostream& out_;
  bool terminal_;
  std::size_t count_ = 0;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
  bool drawn_ = false;
  bool heard_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace sorvanta::cli
