#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// The seed of the random thinning: the UTC time of day in milliseconds, so two runs within the
// same millisecond of the day pick the same rows.
std::uint32_t ClockSeed(
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// Reads the "Reihenanzahl" field: digits only, at most 2147483647. Anything else is refused
// with a message and `count` is left alone.
Status ReadGivenCount(std::string_view text, std::int32_t& count);

// Thins the system at random to `count` rows; the rest keep their order. A count not below the
// number of rows is the warning "Vorgegebene Zahl ist größer als Vollsystem nach
// Filterdurchlauf" and the system stays as it is. A negative count removes every row.
Status SelectGivenCount(TipSystem& system, std::int32_t count, std::uint32_t seed);

// The warning for a given count that leaves nothing to choose.
Message GivenCountNotBelowRowsMessage();

}  // namespace sorvanta
