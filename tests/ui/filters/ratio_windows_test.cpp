// The ratio condition list and its editor.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/ratio_list_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class RatioWindowsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::RatioListWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Prozentfilterextras"));
  }
};

QTEST_MAIN(RatioWindowsTest)
#include "ratio_windows_test.moc"
