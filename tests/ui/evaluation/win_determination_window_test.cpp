// The win determination window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/evaluation/win_determination_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class WinDeterminationWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::WinDeterminationWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Gewinnermittlung"));
  }
};

QTEST_MAIN(WinDeterminationWindowTest)
#include "win_determination_window_test.moc"
