#pragma once

#include <cstddef>
#include <span>

#include <QFont>

#include "core/files/coupon_layout.h"

class QPainter;
class QPrinter;

namespace sorvanta {

// The coupon font: "arial" (or a font of its widths where it is missing), sized so that Arial's
// character cell is 5 mm high.
QFont CouponFont();

// Paints the digits of one page in the painter's device coordinates, whatever the device's
// resolution.
void PaintCouponDigits(QPainter& painter, std::span<const PrintedDigit> digits);
// The same for the digits of one page of the layout.
void PaintCouponPage(QPainter& painter, const CouponLayout& layout, std::size_t page);

// Prints the pages: one print job per page on a printer; when the printer writes a PDF file,
// one document of all pages, since each job would replace the file of the one before.
// Returns false when the printer could not be started or a page could not be laid out.
bool PrintCoupons(QPrinter& printer, CouponPages& pages);
bool PrintCoupons(QPrinter& printer, const CouponLayout& layout);

}  // namespace sorvanta
