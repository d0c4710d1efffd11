// The manual row entry window: what it opens with, typing by keyboard, the size field, "Reihe
// löschen", OK with its messages and Cancel.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/workspace/plan_commands.h"
#include "tests/system_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/editing/manual_entry_window.h"

using sorvanta::test::Find;
using sorvanta::test::OpenSystem;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

const char* const kIncomplete = "Eine Reihe war unvollständig und wird nicht mit übernommen";

// "&Manuelle Tippeingabe": `use` works in the window as a user would, then OK or Cancel.
void InManualEntry(StartedWindow& w, sorvanta::test::Answers& answers,
                   const std::function<void(QDialog*)>& use) {
  answers.modal = [use](QDialog* window) {
    window->setResult(QDialog::Rejected);
    window->show();
    use(window);
    window->hide();
    return window->result();
  };
  Trigger(w, "ManuelleTippeingabe1");
}

QTableView* Grid(QDialog* window) { return Find<QTableView>(window, "stringgrid1"); }

// The grid's row columns as digit strings ("_" for an empty cell).
std::vector<std::string> Columns(QTableView* grid) {
  std::vector<std::string> columns;
  const auto* model = grid->model();
  for (int c = 0; c < model->columnCount(); ++c) {
    std::string column;
    for (int line = 0; line < model->rowCount(); ++line) {
      const QString cell = model->index(line, c).data().toString();
      column += cell.isEmpty() ? "_" : cell.toStdString();
    }
    columns.push_back(column);
  }
  return columns;
}

QString RowCount(StartedWindow& w) { return Find<QLabel>(w.centralWidget(), "Label1")->text(); }

void Click(QDialog* window, const char* button) {
  Find<QPushButton>(window, QString::fromUtf8(button))->click();
}

}  // namespace

class ManualEntryWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::ManualEntryWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Systemeingabe"));
  }

  // Down each column and on into a new one; keys other than the three signs never reach a
  // cell. The incomplete third row is dropped with one message.
  void typedRowsReplaceTheSystemAndAnIncompleteOneIsTold() {
    TempDir dir;
    StartedWindow window(dir);
    OpenSystem(window, *answers_, dir, {"22222222222"});
    InManualEntry(window, *answers_, [](QDialog* entry) {
      auto* grid = Grid(entry);
      auto* size = Find<QSpinBox>(entry, "Sysgrvorg");
      QCOMPARE(Columns(grid), std::vector<std::string>{"22222222222"});
      QCOMPARE(grid->model()->headerData(10, Qt::Vertical).toInt(), 11);
      QCOMPARE(size->value(), 1);
      QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));

      QTest::keyClicks(grid, "11111111111");
      QCOMPARE(size->value(), 2);
      QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
      for (int key : {int(Qt::Key_A), int(Qt::Key_3), int(Qt::Key_Delete), int(Qt::Key_Backspace),
                      int(Qt::Key_Return)}) {
        QTest::keyClick(grid, Qt::Key(key));
      }
      QTest::keyClicks(grid, "x 9");
      QCOMPARE(Columns(grid), (std::vector<std::string>{"11111111111", "___________"}));
      QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
      QVERIFY(entry->isVisible());

      QTest::keyClicks(grid, "10210210210");
      QTest::keyClicks(grid, "0120");
      QCOMPARE(size->value(), 3);
      QCOMPARE(Columns(grid),
               (std::vector<std::string>{"11111111111", "10210210210", "0120_______"}));
      Click(entry, "BitBtn2");
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(sorvanta::test::Rows(window.ws().system), std::string("11111111111 10210210210"));
    QCOMPARE(RowCount(window), QStringLiteral("2"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string(kIncomplete));
    QCOMPARE(answers_->shown[0].caption, std::string("Problem"));
  }

  // 200 rows by keyboard alone: the grid grows and scrolls with the cursor, "Reihe: " follows.
  void twoHundredRowsByKeyboard() {
    TempDir dir;
    StartedWindow window(dir);
    std::string typed;
    for (int r = 0; r < 200; ++r) {
      for (int g = 0; g < 11; ++g) typed += static_cast<char>('0' + (r + g) % 3);
    }
    InManualEntry(window, *answers_, [&typed](QDialog* entry) {
      auto* grid = Grid(entry);
      QTest::keyClicks(grid, QString::fromStdString(typed));
      QCOMPARE(Find<QSpinBox>(entry, "Sysgrvorg")->value(), 201);
      const int first = grid->columnAt(0) + 1;
      QVERIFY(first > 150);
      QCOMPARE(Find<QLabel>(entry, "Label7")->text(), QStringLiteral("Reihe: %1").arg(first));
      // The empty column the cursor waits in is dropped with the one message.
      Click(entry, "BitBtn2");
    });
    QCOMPARE(window.ws().system.Size(), std::size_t{200});
    QCOMPARE(window.ws().system.Row(199)[0], std::uint8_t{199 % 3});
    QCOMPARE(RowCount(window), QStringLiteral("200"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});
  }

  // Horizontal entry along a line and its end in the last cell; "Reihe löschen" and a smaller
  // size, then OK; Cancel leaves the system alone.
  void horizontalEntryDeleteRowSizeAndCancel() {
    TempDir dir;
    StartedWindow window(dir);
    const std::vector<std::string> rows = {"00000000000", "11111111111", "22222222222",
                                           "01201201201", "10210210210", "21021021021"};
    OpenSystem(window, *answers_, dir, rows);
    InManualEntry(window, *answers_, [&rows](QDialog* entry) {
      auto* grid = Grid(entry);
      QCOMPARE(Columns(grid), rows);
      QCOMPARE(Find<QSpinBox>(entry, "Sysgrvorg")->value(), 6);
      Find<QCheckBox>(entry, "Horzeing")->setChecked(true);
      grid->setCurrentIndex(grid->model()->index(3, 4));
      QTest::keyClicks(grid, "22");
      QCOMPARE(grid->currentIndex(), grid->model()->index(4, 0));
      QCOMPARE(Columns(grid)[4], std::string("10220210210"));
      grid->setCurrentIndex(grid->model()->index(10, 5));
      QTest::keyClick(grid, Qt::Key_0);
      QCOMPARE(grid->currentIndex(), grid->model()->index(10, 5));
      QCOMPARE(Columns(grid)[5], std::string("21021021020"));

      grid->setCurrentIndex(grid->model()->index(7, 2));
      Click(entry, "Reihelschen");
      QCOMPARE(Columns(grid)[2], std::string("___________"));
      Find<QSpinBox>(entry, "Sysgrvorg")->setValue(5);
      QCOMPARE(Columns(grid).size(), std::size_t{5});
      Click(entry, "BitBtn2");
    });
    QCOMPARE(sorvanta::test::Rows(window.ws().system),
             std::string("00000000000 11111111111 01201201201 10220210210"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});

    InManualEntry(window, *answers_, [](QDialog* entry) {
      QCOMPARE(Columns(Grid(entry)).size(), std::size_t{4});
      QTest::keyClicks(Grid(entry), "2222");
      Click(entry, "BitBtn1");
    });
    QCOMPARE(sorvanta::test::Rows(window.ws().system),
             std::string("00000000000 11111111111 01201201201 10220210210"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});
  }

  // A system of another game count is not opened: the grid could not hold its rows.
  void rowsOfAnotherGameCountAreRefused() {
    TempDir dir;
    StartedWindow window(dir);
    OpenSystem(window, *answers_, dir, {"11111111111"});
    // The tip plan editor's game count, as it changes it.
    window.session().Run(&window,
                         [](sorvanta::Workspace& ws) { return sorvanta::ChooseGameCount(ws, 12); });
    InManualEntry(window, *answers_, [](QDialog*) { QFAIL("opened"); });
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("Spielezahlen stimmen nicht überein"));
    QCOMPARE(window.ws().system.Size(), std::size_t{1});
  }
};

QTEST_MAIN(ManualEntryWindowTest)
#include "manual_entry_window_test.moc"
