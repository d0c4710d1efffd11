// The filter check window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/evaluation/filter_check_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class FilterCheckWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::FilterCheckWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Filtercheck"));
  }
};

QTEST_MAIN(FilterCheckWindowTest)
#include "filter_check_window_test.moc"
