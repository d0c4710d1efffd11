// The block editor.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/block_editor.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class BlockEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::BlockEditor*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Block"));
  }
};

QTEST_MAIN(BlockEditorTest)
#include "block_editor_test.moc"
