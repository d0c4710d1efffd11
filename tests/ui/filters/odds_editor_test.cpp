// The odds editor: its cell rules, and what OK stores and the main window shows.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/filters/odds_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class OddsEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  static QWidget* Open(StartedWindow& w) {
    Find<QPushButton>(w.centralWidget(), "qbbutton")->click();
    return Find<QWidget>(&w, "Tquotblockform");
  }
  // Opens cell (game, column) for editing and answers with the editor the user types into.
  static QLineEdit* EditCell(QTableWidget* grid, int game, int column) {
    grid->setCurrentCell(game - 1, column);
    grid->editItem(grid->item(game - 1, column));
    return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
  }

 private slots:
  // A cell that is no number says where it goes wrong as it is opened, and editing goes on; an
  // empty one starts as "1".
  void cellsOpenedForEditing() {
    TempDir dir;
    StartedWindow window(dir);
    QWidget* editor = Open(window);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->windowTitle(), QStringLiteral("Quotenblock"));
    auto* grid = Find<QTableWidget>(editor, "Blockgrid");
    QCOMPARE(grid->rowCount(), 11);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));

    grid->item(3, 1)->setText(QStringLiteral("2.5.1"));
    QLineEdit* cell = EditCell(grid, 4, 1);
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("Error at position: 4"));
    QVERIFY(cell);
    QCOMPARE(cell->text(), QStringLiteral("2.5.1"));
    cell->clear();
    QTest::keyClicks(cell, "3,x25");  // "," is typed as this window's decimal point
    QTest::keyClick(cell, Qt::Key_Return);
    QCOMPARE(cell->text(), QStringLiteral("3.25"));
    QVERIFY(grid->indexWidget(grid->currentIndex()));  // Enter ends nothing
    grid->setCurrentCell(0, 0);                        // leaving the cell takes the text
    QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("3.25"));

    grid->item(5, 2)->setText(QString());
    QCOMPARE(EditCell(grid, 6, 2)->text(), QStringLiteral("1"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});

    auto* upper = Find<QLineEdit>(editor, "Edit2");
    upper->clear();
    QTest::keyClicks(upper, "5.0,0x");  // the bounds are whole numbers
    QCOMPARE(upper->text(), QStringLiteral("500"));
  }

  // OK stores the odds, bounds and flag; the main window's box follows, and unchecking "Aktiv"
  // switches the filter off again.
  void okStoresAndTheMainWindowBoxFollows() {
    TempDir dir;
    StartedWindow window(dir);
    QWidget* editor = Open(window);
    auto* grid = Find<QTableWidget>(editor, "Blockgrid");
    for (int game = 0; game < 11; ++game) grid->item(game, 0)->setText(QStringLiteral("2.0"));
    Find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("1000"));
    Find<QCheckBox>(editor, "aktiv")->setChecked(true);
    Find<QPushButton>(editor, "BitBtn1")->click();
    QVERIFY(!editor->isVisible());
    const sorvanta::TPercentRecord& odds = window.ws().filters.odds;
    QVERIFY(odds.IsActive());
    QCOMPARE(odds.upper, 1000.0);
    QCOMPARE(odds.Value(11, 1), 2.0);
    QCOMPARE(odds.Value(11, 0), 1.0);
    QVERIFY(window.ws().modified);
    auto* box = Find<QCheckBox>(window.centralWidget(), "CheckBox1");
    QVERIFY(box->isChecked());

    Open(window);
    QCOMPARE(grid->item(10, 0)->text(), QStringLiteral("2"));
    QVERIFY(Find<QCheckBox>(editor, "aktiv")->isChecked());
    Find<QCheckBox>(editor, "aktiv")->setChecked(false);
    Find<QPushButton>(editor, "BitBtn1")->click();
    QVERIFY(!window.ws().filters.odds.IsActive());
    QVERIFY(!box->isChecked());
    QVERIFY(answers_->shown.empty());
  }
};

QTEST_MAIN(OddsEditorTest)
#include "odds_editor_test.moc"
