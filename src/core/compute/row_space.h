#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"

namespace sorvanta {

// The rows a system can hold, numbered: per game only the signs that occur in the system count,
// so the space is the product of those choices (at most 3^14 points) and every row of the
// system has a code in it. Two rows differ in a game exactly when their digits there differ.
class RowSpace {
 public:
  // Per game the signs that occur, bit s for sign s.
  using SignSets = std::array<unsigned, kMaxGames>;

  explicit RowSpace(const TipSystem& system);
  RowSpace(int games, const SignSets& signs);

  // Adds the signs that occur in the system's rows to the sets.
  static void CollectSigns(const TipSystem& system, SignSets& signs);

  int Games() const { return games_; }
  std::uint32_t Size() const { return size_; }
  std::uint32_t Code(const std::uint8_t* row) const;

  // The games in which the space has a choice, with their strides and digit counts.
  struct Axis {
    std::uint32_t stride = 0;
    std::uint8_t digits = 0;
    std::uint8_t game = 0;
  };
  const std::vector<Axis>& Axes() const { return axes_; }

  // Digits of a code, two bits per axis, so that neighbours can be formed without division.
  std::uint32_t Digits(std::uint32_t code) const;

  // A queued point with its digits, for SpreadDistances.
  static std::uint64_t Queued(std::uint32_t code, std::uint32_t digits) {
    return code | (std::uint64_t{digits} << 32);
  }
  // Breadth-first from the queued points (their distances already set) over every point that
  // they bring closer, up to the cap: distance[p] becomes min(its value, distance from the
  // queued points). The queue is used up.
  void SpreadDistances(std::vector<std::uint8_t>& distance, std::vector<std::uint64_t>& queue,
                       std::uint8_t cap) const;

  // Number of points within the given distance of any point.
  std::uint64_t BallSize(int radius) const;

  // Calls visit(code) for every point within radius of the point (code, digits), the point
  // itself included.
  template <class Visit>
  void ForEachInBall(std::uint32_t code, std::uint32_t digits, int radius, Visit visit) const {
    visit(code);
    if (radius > 0) Ball(code, digits, radius, 0, visit);
  }

 private:
  template <class Visit>
  void Ball(std::uint32_t code, std::uint32_t digits, int radius, std::size_t fromAxis,
            Visit& visit) const {
    for (std::size_t a = fromAxis; a < axes_.size(); ++a) {
      const Axis& axis = axes_[a];
      const std::uint32_t own = (digits >> (2 * a)) & 3u;
      for (std::uint32_t v = 0; v < axis.digits; ++v) {
        if (v == own) continue;
        const std::uint32_t next = code + v * axis.stride - own * axis.stride;
        const std::uint32_t nextDigits = (digits & ~(3u << (2 * a))) | (v << (2 * a));
        visit(next);
        if (radius > 1) Ball(next, nextDigits, radius - 1, a + 1, visit);
      }
    }
  }

  int games_ = 0;
  std::uint32_t size_ = 1;
  std::array<std::array<std::uint8_t, 3>, kMaxGames> digitOf_{};  // per game and sign
  std::vector<Axis> axes_;
};

}  // namespace sorvanta
