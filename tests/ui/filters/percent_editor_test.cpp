// The percent filter editors.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/percent_editor.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class PercentEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::PercentEditor*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Prozform1"));
  }
};

QTEST_MAIN(PercentEditorTest)
#include "percent_editor_test.moc"
