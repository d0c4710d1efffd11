// The tip distribution window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/evaluation/tip_distribution_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class TipDistributionWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::TipDistributionWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Tippverteilung"));
  }
};

QTEST_MAIN(TipDistributionWindowTest)
#include "tip_distribution_window_test.moc"
