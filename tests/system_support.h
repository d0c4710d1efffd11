#pragma once

// Tip rows and systems written as digit strings, and counted systems, for tests and benchmarks.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/tip_system.h"

namespace sorvanta {

// A failing comparison of systems prints their rows as digit strings (the first 40 of them),
// not the bytes of the object. GoogleTest finds it next to TipSystem.
inline void PrintTo(const TipSystem& system, std::ostream* os) {
  constexpr std::size_t kShownRows = 40;
  *os << system.Size() << (system.Size() == 1 ? " row" : " rows") << " of " << system.RowLength()
      << " games";
  for (std::size_t i = 0; i < system.Size() && i < kShownRows; ++i) {
    *os << (i == 0 ? ": " : " ");
    for (std::uint8_t sign : system.Row(i)) {
      if (sign <= 9) {
        *os << static_cast<char>('0' + sign);
      } else {
        *os << '(' << static_cast<int>(sign) << ')';
      }
    }
  }
  if (system.Size() > kShownRows) *os << " ...";
}

}  // namespace sorvanta

namespace sorvanta::test {

// "10211020120" -> {1,0,2,1,1,0,2,0,1,2,0}
inline std::vector<std::uint8_t> Row(const std::string& digits) {
  std::vector<std::uint8_t> row;
  for (char c : digits) row.push_back(static_cast<std::uint8_t>(c - '0'));
  return row;
}

// A system of `games` games holding the rows in the order given.
inline TipSystem System(const std::vector<std::string>& rows, int games) {
  TipSystem system(games);
  for (const auto& r : rows) system.Append(Row(r));
  return system;
}

// The same with as many games as the first row has digits.
inline TipSystem System(const std::vector<std::string>& rows) {
  return System(rows, static_cast<int>(rows.front().size()));
}

// The rows as digit strings separated by spaces, for comparing whole systems in one line.
inline std::string Rows(const TipSystem& system) {
  std::string out;
  for (std::size_t i = 0; i < system.Size(); ++i) {
    if (i) out += ' ';
    for (auto s : system.Row(i)) out += static_cast<char>('0' + s);
  }
  return out;
}

// Row r holds r in base 3, game 1 the lowest digit.
inline TipSystem NumberedRows(std::size_t rows, int games) {
  TipSystem system(games);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(games));
  for (std::size_t r = 0; r < rows; ++r) {
    std::size_t rest = r;
    for (auto& sign : row) {
      sign = static_cast<std::uint8_t>(rest % 3);
      rest /= 3;
    }
    system.Append(row);
  }
  return system;
}

}  // namespace sorvanta::test
