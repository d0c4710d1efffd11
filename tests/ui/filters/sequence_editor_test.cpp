// The sequence editor.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/sequence_editor.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class SequenceEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::SequenceEditor*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral(""));
  }
};

QTEST_MAIN(SequenceEditorTest)
#include "sequence_editor_test.moc"
