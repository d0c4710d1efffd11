#pragma once

#include <string>

#include "core/result.h"

namespace sorvanta {

inline constexpr int kDefaultRowsPerCoupon = 12;

bool IsValidRowsPerCoupon(int rows);

// Reads the seventh integer of the coupon settings file. Succeeds with the value when the file
// holds seven integers (the value may be any number; only 6, 8, 10 and 12 are applied).
Status ReadStoredRowsPerCoupon(const std::string& path, int& stored);

// Writes rows per coupon as the seventh integer, leaving the first six as they are. The file
// must exist and hold at least six integers; a 24-byte file grows to 28 bytes.
Status StoreRowsPerCoupon(const std::string& path, int rows);

// A new installation's file: six zero integers, then 12.
Status CreateDefaultCouponSettings(const std::string& path);

}  // namespace sorvanta
