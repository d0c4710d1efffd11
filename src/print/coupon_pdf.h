#pragma once

#include <string>

#include "core/files/coupon_layout.h"
#include "core/result.h"

namespace sorvanta {

// Renders the coupon pages into a PDF file, one A4 page per page, every digit at its place to
// the tenth of a millimetre from the top left of the page. The pages are laid out and written one
// at a time, so memory does not grow with the system. The file is written under the name exactly
// as given and appears only when it is complete and on the disk; on any failure the old file
// stays as it was. No pages write nothing.
//
// Needs no display: without a running Qt application it starts one on the offscreen platform.
Status WriteCouponPdf(CouponPages& pages, const std::string& path);
Status WriteCouponPdf(const CouponLayout& layout, const std::string& path);

}  // namespace sorvanta
