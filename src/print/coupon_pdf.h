#pragma once

#include <string>

#include "core/files/coupon_layout.h"
#include "core/result.h"

namespace sorvanta {

// Renders the coupon pages into a PDF file, one A4 page per page of the layout, every digit at
// its place to the tenth of a millimetre from the top left of the page. The file appears only
// when it is complete. A layout without pages writes nothing.
//
// Needs no display: without a running Qt application it starts one on the offscreen platform.
Status WriteCouponPdf(const CouponLayout& layout, const std::string& path);

}  // namespace sorvanta
