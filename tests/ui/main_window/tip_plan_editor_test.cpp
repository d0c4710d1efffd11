// The tip plan editor: the keys of its grid, the tip buttons and the game count, each going
// into the model at once and shown in the main window.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/main_window/tip_plan_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class TipPlanEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:

  void keysEnterTendencies() {
    TempDir dir;
    StartedWindow window(dir);
    window.tipPlanEditor()->Open();
    auto* grid = Find<QTableWidget>(window.tipPlanEditor(), "tippgrid");
    grid->setCurrentCell(2, 1);  // game 3, sign 0
    QTest::keyClick(grid, Qt::Key_7);
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("7"));
    QCOMPARE(window.ws().plan[2].EntryOf(0).tendency, 7);
    QCOMPARE(Find<QLabel>(window.tipPlanEditor(), "weg31")->text(), QStringLiteral("0"));
    QTest::keyClick(grid, Qt::Key_X);  // a letter enters 0
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("0"));
    QCOMPARE(window.ws().plan[2].EntryOf(0).tendency, 0);
    QVERIFY(Find<QLabel>(window.tipPlanEditor(), "weg31")->text().isEmpty());
  }

  // Tendencies 5 (sign 1) and 7 (sign 2) list 2, 1; the status line follows every press.
  void tipButtonsToggleWithTheEntryValue() {
    TempDir dir;
    StartedWindow window(dir);
    window.tipPlanEditor()->Open();
    auto* editor = window.tipPlanEditor();
    Find<QSpinBox>(editor, "EintrSpin")->setValue(5);
    Find<QPushButton>(editor, "tipb41")->click();
    Find<QSpinBox>(editor, "EintrSpin")->setValue(7);
    Find<QPushButton>(editor, "tipb42")->click();
    QCOMPARE(Find<QLabel>(editor, "weg41")->text(), QStringLiteral("2"));
    QCOMPARE(Find<QLabel>(editor, "weg42")->text(), QStringLiteral("1"));
    QVERIFY(Find<QLabel>(editor, "weg43")->text().isEmpty());
    for (int game = 1; game <= 11; ++game) {
      if (game != 4)
        Find<QPushButton>(editor, QStringLiteral("tipb%1%2").arg(game).arg(1))->click();
    }
    QCOMPARE(Find<QLabel>(editor, "Label2")->text(), QStringLiteral("VOLLSYSTEM: 2 Reihen"));
    QCOMPARE(Find<QLabel>(window.centralWidget(), "StaticText1")->text(),
             QStringLiteral("VOLLSYSTEM: 2 Reihen"));
    Find<QPushButton>(editor, "tipb42")->click();  // again: deselected
    QCOMPARE(window.ws().plan[3].EntryOf(2).tendency, 0);
  }

  // A new game count rebuilds the lines and moves what follows the count in the main window;
  // the central target reaches the blocks only while it is on in the workspace.
  void gameCountRebuildsTheLinesAndTheMainWindowFollows() {
    TempDir dir;
    StartedWindow window(dir);
    auto* editor = window.tipPlanEditor();
    editor->Open();
    Find<QRadioButton>(editor, "b13")->click();
    QCOMPARE(window.ws().gameCount, 13);
    QCOMPARE(Find<QTableWidget>(editor, "tippgrid")->rowCount(), 13);
    Find<QLabel>(editor, "Spiel_13");
    QCOMPARE(Find<QRadioButton>(window.centralWidget(), "Gewinngarantie1")->text(),
             QStringLiteral("13"));
    QCOMPARE(Find<QRadioButton>(window.centralWidget(), "Gewinngarantie5")->text(),
             QStringLiteral("9"));
    QCOMPARE(Find<QSpinBox>(window.centralWidget(), "tzmaxspin")->value(), 12);
    QCOMPARE(Find<QSpinBox>(window.centralWidget(), "zspinmax")->value(), 13);
    Find<QRadioButton>(editor, "b11")->click();
    QCOMPARE(Find<QTableWidget>(editor, "tippgrid")->rowCount(), 11);
    QVERIFY(!sorvanta::test::Has<QLabel>(editor, "Spiel_12"));
    editor->hide();
    QVERIFY(!sorvanta::test::Has<QLabel>(editor, "Spiel_1"));  // the lines live while it shows
  }
};

QTEST_MAIN(TipPlanEditorTest)
#include "tip_plan_editor_test.moc"
