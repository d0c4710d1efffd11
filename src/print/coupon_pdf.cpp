#include "print/coupon_pdf.h"

#include <memory>

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "core/files/file_access.h"
#include "core/texts.h"
#include "print/coupon_painter.h"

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

}  // namespace

Status WriteCouponPdf(const CouponLayout& layout, const std::string& path) {
  if (layout.pageCount == 0) return Status::Ok();
  const std::unique_ptr<QGuiApplication> application = StartApplicationIfNeeded();
  // Written under a temporary name in the same folder and renamed when complete.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return NotWritten(path);
  {
    QPdfWriter writer(&file);
    writer.setResolution(254);  // one device unit is a tenth of a millimetre
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Sorvanta"));
    QPainter painter;
    if (!painter.begin(&writer)) {
      file.cancelWriting();
      return NotWritten(path);
    }
    for (std::size_t page = 0; page < layout.pageCount; ++page) {
      if (page > 0) writer.newPage();
      PaintCouponPage(painter, layout, page);
    }
    if (!painter.end()) {
      file.cancelWriting();
      return NotWritten(path);
    }
  }
  if (!file.commit()) return NotWritten(path);
  return Status::Ok();
}

}  // namespace sorvanta
