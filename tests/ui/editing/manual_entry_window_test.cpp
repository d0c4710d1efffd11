// The manual row entry window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/editing/manual_entry_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class ManualEntryWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::ManualEntryWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Systemeingabe"));
  }
};

QTEST_MAIN(ManualEntryWindowTest)
#include "manual_entry_window_test.moc"
