// The commands on another system file, from the main window's menu and its button.

#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/editing/foreign_system_commands.h"

using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class ForeignSystemCommandsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    QVERIFY(window.findChild<sorvanta::ui::ForeignSystemCommands*>());
  }
};

QTEST_MAIN(ForeignSystemCommandsTest)
#include "foreign_system_commands_test.moc"
