#include "print/coupon_painter.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QPrinter>
#include <QString>

#include "core/texts.h"

namespace sorvanta {

namespace {

// Coordinates of the layout are tenths of a millimetre.
constexpr double kUnitsPerInch = 254.0;

// The coupons were laid out for Arial on a platform whose positive font height is the character
// cell: ascent 1854 and descent 434 in Arial's 2048 units. The em and the baseline follow from
// those, so a substitute font with other vertical metrics prints its digits at the same size and
// on the same line.
constexpr double kArialAscent = 1854.0;
constexpr double kArialCell = 1854.0 + 434.0;
constexpr double kEm = kCouponFontHeight * 2048.0 / kArialCell;
constexpr double kBaseline = kCouponFontHeight * kArialAscent / kArialCell;

}  // namespace

QFont CouponFont() {
  QFont font;
  // Where Arial is missing, a font with its widths keeps the digits the same size.
  font.setFamilies({QString::fromUtf8(texts::kCouponFont.data(),
                                      static_cast<qsizetype>(texts::kCouponFont.size())),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Nimbus Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(kEm + 0.5));
  return font;
}

void PaintCouponDigits(QPainter& painter, std::span<const PrintedDigit> digits) {
  const QPaintDevice* device = painter.device();
  painter.save();
  painter.scale(device->logicalDpiX() / kUnitsPerInch, device->logicalDpiY() / kUnitsPerInch);
  painter.setFont(CouponFont());
  painter.setPen(Qt::black);
  for (const PrintedDigit& digit : digits) {
    // The point is the top left of the cell; the layout's y runs negative downwards.
    painter.drawText(QPointF(digit.x, -digit.y + kBaseline), QString::fromStdString(digit.text));
  }
  painter.restore();
}

void PaintCouponPage(QPainter& painter, const CouponLayout& layout, std::size_t page) {
  // The digits come page by page, so a page is one stretch of the list.
  const auto onPage = std::ranges::equal_range(layout.digits, page, {}, &PrintedDigit::page);
  PaintCouponDigits(painter, {onPage.begin(), onPage.end()});
}

bool PrintCoupons(QPrinter& printer, CouponPages& pages) {
  if (pages.PageCount() == 0) return true;
  QPainter painter;
  std::vector<PrintedDigit> digits;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    if (!painter.begin(&printer)) return false;
    for (std::size_t page = 0; page < pages.PageCount(); ++page) {
      if (!pages.NextPage(digits)) {
        painter.end();
        return false;
      }
      if (page > 0) printer.newPage();
      PaintCouponDigits(painter, digits);
    }
    return painter.end();
  }
  for (std::size_t page = 0; page < pages.PageCount(); ++page) {
    if (!pages.NextPage(digits)) return false;
    if (!painter.begin(&printer)) return false;
    PaintCouponDigits(painter, digits);
    if (!painter.end()) return false;
  }
  return true;
}

bool PrintCoupons(QPrinter& printer, const CouponLayout& layout) {
  LayoutCouponPages pages(layout);
  return PrintCoupons(printer, pages);
}

}  // namespace sorvanta
