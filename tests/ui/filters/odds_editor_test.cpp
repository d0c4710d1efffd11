// The odds editor.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/odds_editor.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class OddsEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::OddsEditor*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Quotenblock"));
  }
};

QTEST_MAIN(OddsEditorTest)
#include "odds_editor_test.moc"
