#pragma once

#include <cstddef>

#include <QFont>

#include "core/files/coupon_layout.h"

class QPainter;
class QPrinter;

namespace sorvanta {

// The coupon font: "arial" (or a font of its widths where it is missing), sized so that Arial's
// character cell is 5 mm high.
QFont CouponFont();

// Paints the digits of one page of the layout in the painter's device coordinates, whatever
// the device's resolution.
void PaintCouponPage(QPainter& painter, const CouponLayout& layout, std::size_t page);

// Prints the layout: one print job per page on a printer; when the printer writes a PDF file,
// one document of all pages, since each job would replace the file of the one before.
// Returns false when the printer could not be started.
bool PrintCoupons(QPrinter& printer, const CouponLayout& layout);

}  // namespace sorvanta
