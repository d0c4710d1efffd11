// The win table and tuning window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/evaluation/win_table_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class WinTableWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::WinTableWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Systemtuning / Gewinngarantietabelle"));
  }
};

QTEST_MAIN(WinTableWindowTest)
#include "win_table_window_test.moc"
