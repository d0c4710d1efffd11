// The sequence tabs of the main window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/main_window/sequence_tabs.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class SequenceTabsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::SequenceTabs*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral(""));
  }
};

QTEST_MAIN(SequenceTabsTest)
#include "sequence_tabs_test.moc"
