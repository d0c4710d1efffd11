/*
 * Shows a progress bar on standard error and turns Ctrl+C into a stop request for the running
 * computation. The constructor installs a SIGINT handler that only sets a flag; ShouldAbort polls
 * it and keeps the answer, and the destructor restores the default handler and ends the bar's
 * line.
 */
#include "cli/terminal_progress.h"

#include <csignal>
#include <ostream>
#include <string>

#include <unistd.h>

namespace sorvanta::cli {

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void OnInterrupt(int) {
  // A second Ctrl+C while the flag is still set exits at once with 130 (128 plus SIGINT), without
  // running destructors.
  if (gInterrupted) std::_Exit(130);
  gInterrupted = 1;
}

}  // namespace

TerminalProgress::TerminalProgress(std::ostream& out)
    : out_(out), terminal_(::isatty(STDERR_FILENO) != 0) {
  // Cleared so that an interrupt left from an earlier run neither counts as a stop nor turns the
  // next Ctrl+C into an exit.
  gInterrupted = 0;
  std::signal(SIGINT, OnInterrupt);
}

TerminalProgress::~TerminalProgress() {
  std::signal(SIGINT, SIG_DFL);
  EndLine();
}

void TerminalProgress::EndLine() {
  if (drawn_) out_ << "\n" << std::flush;
  drawn_ = false;
  terminal_ = false;
}

bool TerminalProgress::Interrupted() { return gInterrupted != 0; }

void TerminalProgress::Report(std::size_t count) {
  count_ = count;
  Draw(false);
}

void TerminalProgress::Advance(std::size_t done, std::size_t total) {
  done_ = done;
  total_ = total;
  Draw(false);
}

bool TerminalProgress::ShouldAbort() {
  Draw(false);
  if (Interrupted()) heard_ = true;
  return heard_;
}

void TerminalProgress::Draw(bool force) {
  if (!terminal_) return;
  const auto now = std::chrono::steady_clock::now();
  if (!force && drawn_ && now - last_ < std::chrono::milliseconds(100)) return;
  last_ = now;
  drawn_ = true;
  constexpr int kWidth = 30;
  const double share = total_ > 0 ? static_cast<double>(done_) / static_cast<double>(total_) : 0;
  // Done 15 of 60 gives 0.25 × 30 = 7.5, so 7 '#' and 23 '.'; a total of 0 draws an empty bar.
  const int filled = static_cast<int>(share * kWidth);
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.resize(kWidth, '.');
  // "\r" returns to the start of the line so each draw overwrites the last; the trailing spaces
  // clear what a longer earlier line left behind.
  out_ << "\r[" << bar << "] " << done_ << "/" << total_ << " Kandidaten, Reihe " << count_ << "   "
       << std::flush;
}

}  // namespace sorvanta::cli
