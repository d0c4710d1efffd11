// The system conversion window.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/editing/system_conversion_window.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class SystemConversionWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::SystemConversionWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Systemumstellung"));
  }
};

QTEST_MAIN(SystemConversionWindowTest)
#include "system_conversion_window_test.moc"
