#include "print/coupon_pdf.h"

#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/files/file_access.h"
#include "core/texts.h"
#include "print/coupon_painter.h"
#include "print/replacement_device.h"

namespace sorvanta {

namespace {

// Fonts need a Qt application; the command line has none, and no display either.
std::unique_ptr<QGuiApplication> StartApplicationIfNeeded() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "sorvanta";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

Status NotWritten(const std::string& path) {
  return Status::Fail(FileErrorMessage(path, texts::kFileNotWritable));
}

// Paints every page into the device; stops at the first page that cannot be laid out or
// written, since the file will not be kept anyway.
Status PaintPages(CouponPages& pages, ReplacementDevice& device, const std::string& path) {
  QPdfWriter writer(&device);
  writer.setResolution(254);  // one device unit is a tenth of a millimetre
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setCreator(QStringLiteral("Sorvanta"));
  QPainter painter;
  if (!painter.begin(&writer)) return NotWritten(path);
  std::vector<PrintedDigit> digits;
  for (std::size_t page = 0; page < pages.PageCount() && !device.Failed(); ++page) {
    if (Status s = pages.NextPage(digits); !s) {
      painter.end();
      return s;
    }
    if (page > 0) writer.newPage();
    PaintCouponDigits(painter, digits);
  }
  if (!painter.end()) return NotWritten(path);
  return Status::Ok();
}

}  // namespace

Status WriteCouponPdf(CouponPages& pages, const std::string& path) {
  if (pages.PageCount() == 0) return Status::Ok();
  ReplacementFile file;
  if (Status s = ReplacementFile::Open(path, NameMatch::Exact, file); !s) return s;
  const std::unique_ptr<QGuiApplication> application = StartApplicationIfNeeded();
  ReplacementDevice device(file, path);
  if (Status s = PaintPages(pages, device, path); !s) return s;
  return device.Commit();
}

Status WriteCouponPdf(const CouponLayout& layout, const std::string& path) {
  LayoutCouponPages pages(layout);
  return WriteCouponPdf(pages, path);
}

}  // namespace sorvanta
