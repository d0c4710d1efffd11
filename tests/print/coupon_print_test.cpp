// Coupon pages rendered with Qt: where the ink of a digit lands, and the PDF file.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <string>

#include "core/files/coupon_layout.h"
#include "core/files/system_file.h"
#include "print/coupon_painter.h"
#include "print/coupon_pdf.h"
#include "print/replacement_device.h"
#include "tests/print/file_size_limit.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

// A page image of one pixel per tenth of a millimetre (254 dots per inch).
QImage BlankPage() {
  QImage image(2100, 2970, QImage::Format_RGB32);
  image.setDotsPerMeterX(10000);
  image.setDotsPerMeterY(10000);
  image.fill(Qt::white);
  return image;
}

QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST(CouponPrint, DigitsStandAtTheirPlaceToTheTenthOfAMillimetre) {
  struct Case {
    int x;
    int y;  // as the layout gives it: negative downwards
    const char* text;
  };
  // Places from the coupon examples: the first digit, the second coupon column with 14 games
  // and 6 rows, the second line of coupons with 11 games.
  for (const Case& c :
       {Case{150, -250, "1"}, Case{650, -250, "0"}, Case{150, -850, "2"}, Case{1470, -2000, "1"}}) {
    CouponLayout layout;
    layout.pageCount = 1;
    layout.digits = {{0, c.x, c.y, c.text}};
    QImage image = BlankPage();
    {
      QPainter painter(&image);
      PaintCouponPage(painter, layout, 0);
    }
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isNull()) << c.text;
    // The text's top left corner is the given point: the digit's ink starts a little right
    // of it and below it (side bearing, space above the digits within the 5 mm cell).
    EXPECT_GE(ink.left(), c.x) << c.text;
    EXPECT_LE(ink.left(), c.x + 10) << c.text;
    EXPECT_GE(ink.top(), -c.y) << c.text;
    EXPECT_LE(ink.top(), -c.y + 15) << c.text;
    // Digits of a 5 mm cell are a little over 3 mm high.
    EXPECT_GE(ink.height(), 28) << c.text;
    EXPECT_LE(ink.height(), 38) << c.text;
  }
}

TEST(CouponPrint, OnlyTheDigitsOfThePageArePainted) {
  CouponLayout layout;
  layout.pageCount = 2;
  layout.digits = {{0, 150, -250, "1"}, {1, 1000, -1000, "2"}};
  QImage image = BlankPage();
  {
    QPainter painter(&image);
    PaintCouponPage(painter, layout, 1);
  }
  const QRect ink = InkBounds(image);
  EXPECT_GE(ink.left(), 1000);
  EXPECT_GE(ink.top(), 1000);
}

TipSystem Rows(std::size_t rows, int games) {
  TipSystem system(games);
  for (std::size_t r = 0; r < rows; ++r) {
    system.Append(std::vector<std::uint8_t>(static_cast<std::size_t>(games),
                                            static_cast<std::uint8_t>(r % 3)));
  }
  return system;
}

TEST(CouponPrint, PdfHoldsOnePagePerNineCoupons) {
  test::TempDir dir;
  CouponLayout layout;
  ASSERT_TRUE(LayOutCoupons(Rows(109, 11), 11, 12, layout));
  ASSERT_TRUE(WriteCouponPdf(layout, dir.File("coupons.pdf")));
  const auto bytes = test::ReadAll(dir.File("coupons.pdf"));
  ASSERT_GT(bytes.size(), 5u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%PDF-");
  EXPECT_EQ(test::PdfPages(test::ReadAll(dir.File("coupons.pdf"))), 2);
  EXPECT_EQ(test::FileNamesIn(dir.Path()), std::vector<std::string>{"coupons.pdf"});

  // A folder that does not exist: a message naming the file, and no file.
  const Status s = WriteCouponPdf(layout, dir.File("missing/coupons.pdf"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("coupons.pdf"), std::string::npos);
}

TEST(CouponPrint, PrintingToAPdfFileMakesOneDocument) {
  test::TempDir dir;
  CouponLayout layout;
  ASSERT_TRUE(LayOutCoupons(Rows(250, 13), 13, 10, layout));
  ASSERT_EQ(layout.pageCount, 3u);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.File("printed.pdf")));
  ASSERT_TRUE(PrintCoupons(printer, layout));
  EXPECT_EQ(test::PdfPages(test::ReadAll(dir.File("printed.pdf"))), 3);
}

// A PDF's bytes without its creation time, the one part that differs from run to run.
std::string Timeless(const std::vector<std::uint8_t>& pdf) {
  static const std::regex kDate("D:[0-9]+Z");
  return std::regex_replace(std::string(pdf.begin(), pdf.end()), kDate, "D:");
}

TEST(CouponPrint, PagesLaidOutOneByOneMakeTheSamePdf) {
  struct Case {
    std::size_t rows;
    int games;
    int rowsPerCoupon;
  };
  for (const Case& c :
       {Case{108, 11, 12}, Case{109, 11, 12}, Case{250, 13, 10}, Case{163, 14, 6}}) {
    const std::string where = std::to_string(c.rows) + " rows of " + std::to_string(c.games);
    test::TempDir dir;
    const TipSystem system = Rows(c.rows, c.games);
    CouponLayout layout;
    ASSERT_TRUE(LayOutCoupons(system, c.games, c.rowsPerCoupon, layout));
    ASSERT_TRUE(WriteCouponPdf(layout, dir.File("whole.pdf")));
    ASSERT_TRUE(WriteSystemFile(dir.File("s.prd"), system));
    SystemFileCouponPages pages;
    ASSERT_TRUE(pages.Open(dir.File("s.prd"), c.games, c.rowsPerCoupon));
    ASSERT_TRUE(WriteCouponPdf(pages, dir.File("paged.pdf")));
    const auto whole = test::ReadAll(dir.File("whole.pdf"));
    EXPECT_EQ(test::PdfPages(whole), static_cast<int>(layout.pageCount)) << where;
    EXPECT_EQ(Timeless(test::ReadAll(dir.File("paged.pdf"))), Timeless(whole)) << where;
  }
}

// Writes fail past the limit as on a full disk: at the first block, among the pages, at the
// last bytes. The old file stays, nothing else is left in the folder.
TEST(CouponPrint, AFailedWriteKeepsTheOldPdf) {
  test::TempDir dir;
  CouponLayout layout;
  ASSERT_TRUE(LayOutCoupons(Rows(6000, 13), 13, 12, layout));
  ASSERT_TRUE(WriteCouponPdf(layout, dir.File("c.pdf")));
  const std::size_t whole = test::ReadAll(dir.File("c.pdf")).size();
  ASSERT_GT(whole, 3u * 65536);
  const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
  test::WriteAll(dir.File("c.pdf"), old);
  for (const std::size_t room : {std::size_t{100}, whole / 2, whole - 1}) {
    Status s;
    {
      test::ScopedFileSizeLimit limit(room);
      s = WriteCouponPdf(layout, dir.File("c.pdf"));
    }
    ASSERT_FALSE(s) << room;
    EXPECT_EQ(s.message().text, dir.File("c.pdf") + ": Die Datei wird zu groß.") << room;
    EXPECT_EQ(test::ReadAll(dir.File("c.pdf")), old) << room;
    EXPECT_EQ(test::FileNamesIn(dir.Path()), std::vector<std::string>{"c.pdf"}) << room;
  }
}

// The page source fails (its file was cut meanwhile): no PDF replaces the old one.
TEST(CouponPrint, APageThatCannotBeReadKeepsTheOldPdf) {
  test::TempDir dir;
  ASSERT_TRUE(WriteSystemFile(dir.File("s.prd"), Rows(300, 11)));
  SystemFileCouponPages pages;
  ASSERT_TRUE(pages.Open(dir.File("s.prd"), 11, 12));
  std::filesystem::resize_file(dir.File("s.prd"), 110 * 11);
  const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
  test::WriteAll(dir.File("c.pdf"), old);
  const Status s = WriteCouponPdf(pages, dir.File("c.pdf"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find(dir.File("s.prd")), std::string::npos) << s.message().text;
  EXPECT_EQ(test::ReadAll(dir.File("c.pdf")), old);
  EXPECT_EQ(test::FileNamesIn(dir.Path()), (std::vector<std::string>{"c.pdf", "s.prd"}));
}

TEST(CouponPrint, TargetsThatAreNoFileAreRefused) {
  test::TempDir dir;
  CouponLayout layout;
  ASSERT_TRUE(LayOutCoupons(Rows(10, 11), 11, 12, layout));
  ASSERT_EQ(::mkfifo(dir.File("pipe.pdf").c_str(), 0644), 0);
  std::filesystem::create_directory(dir.File("folder.pdf"));
  for (const char* name : {"pipe.pdf", "folder.pdf"}) {
    const Status s = WriteCouponPdf(layout, dir.File(name));
    ASSERT_FALSE(s) << name;
    EXPECT_EQ(s.message().text.rfind(dir.File(name) + ": ", 0), 0u) << s.message().text;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe.pdf")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder.pdf")));
}

// Beyond the size Qt's PDF writer can index the device refuses, rather than let a broken file
// be kept.
TEST(CouponPrint, TheDeviceRefusesMoreThanItsMostBytes) {
  test::TempDir dir;
  ReplacementFile file;
  ASSERT_TRUE(ReplacementFile::Open(dir.File("c.pdf"), NameMatch::Exact, file));
  {
    ReplacementDevice device(file, dir.File("c.pdf"), 10);
    EXPECT_EQ(device.write("123456", 6), 6);
    EXPECT_FALSE(device.Failed());
    EXPECT_EQ(device.write("123456", 6), -1);
    EXPECT_TRUE(device.Failed());
    const Status s = device.Commit();
    ASSERT_FALSE(s);
    EXPECT_EQ(s.message().text, dir.File("c.pdf") + ": Die Datei wird zu groß.");
  }
  EXPECT_TRUE(test::FileNamesIn(dir.Path()).empty());
}

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
