// The filter group tabs of the main window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/main_window/filter_group_tabs.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class FilterGroupTabsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::FilterGroupTabs*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral(""));
  }
};

QTEST_MAIN(FilterGroupTabsTest)
#include "filter_group_tabs_test.moc"
