// The filter display.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/filter_display.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class FilterDisplayTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::FilterDisplay*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Filteranzeige"));
  }
};

QTEST_MAIN(FilterDisplayTest)
#include "filter_display_test.moc"
