// The system conversion window: the count table and its three drag modes, "Anderes System
// laden", and the rebuild through the lists, "-->", the grid and "Neuaufbau übernehmen".

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "tests/system_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/editing/system_conversion_window.h"

using sorvanta::test::Find;
using sorvanta::test::Has;
using sorvanta::test::OpenSystem;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;
using sorvanta::test::WriteSystem;

namespace {

// Columns of the count table: the signs 1, 0, 2.
constexpr int kOne = 1;
constexpr int kDraw = 2;
constexpr int kTwo = 3;

// "&Systemumstellung": `use` works in the window as a user would, then it is closed.
void InConversion(StartedWindow& w, sorvanta::test::Answers& answers,
                  const std::function<void(QDialog*)>& use) {
  answers.modal = [use](QDialog* window) {
    window->show();
    use(window);
    Find<QPushButton>(window, "BitBtn1")->click();
    return window->result();
  };
  Trigger(w, "Systemumstellung1");
}

std::string Rows(StartedWindow& w) { return sorvanta::test::Rows(w.ws().system); }

// The counts of one game line: signs 1, 0, 2.
QString CountLine(QDialog* window, int game) {
  auto* table = Find<QTableWidget>(window, "StringGrid1");
  QStringList counts;
  for (int c = 1; c <= 3; ++c) counts << table->item(game, c)->text();
  return counts.join(' ');
}

// Press on one cell of the count table, release on another.
void Drag(QDialog* window, int fromColumn, int fromLine, int toColumn, int toLine) {
  auto* table = Find<QTableWidget>(window, "StringGrid1");
  const QPoint from = table->visualItemRect(table->item(fromLine, fromColumn)).center();
  const QPoint to = table->visualItemRect(table->item(toLine, toColumn)).center();
  QTest::mousePress(table->viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(table->viewport(), to);
  QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, to);
}

// A user's choice in the list of one game.
void Choose(QDialog* window, int game, const QString& item) {
  auto* list = Find<QComboBox>(window, QStringLiteral("SpBox%1").arg(game));
  const int index = list->findText(item);
  QVERIFY2(index >= 0, qPrintable(item));
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The columns of the new-system grid as digit strings ("_" for an empty cell).
std::vector<std::string> NewColumns(QDialog* window) {
  const auto* model = Find<QTableView>(window, "StringGrid2")->model();
  std::vector<std::string> columns;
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

}  // namespace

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

  // Each mode on a small known system; the table shows the counts after every change, and
  // drags that cannot mean anything leave the system alone.
  void dragsSwapAndMoveTipsAndGames() {
    TempDir dir;
    StartedWindow window(dir);
    OpenSystem(window, *answers_, dir,
               {"00001000000", "11112111111", "22221222222", "01201201201"});
    InConversion(window, *answers_, [&window](QDialog* conversion) {
      auto* table = Find<QTableWidget>(conversion, "StringGrid1");
      QCOMPARE(table->rowCount(), 12);
      QCOMPARE(table->item(0, 1)->text() + table->item(0, 2)->text() + table->item(0, 3)->text(),
               QStringLiteral("102"));
      QCOMPARE(table->item(11, 0)->text(), QStringLiteral("11"));
      QCOMPARE(CountLine(conversion, 5), QStringLiteral("3 0 1"));

      Drag(conversion, kOne, 5, kTwo, 5);
      QCOMPARE(Rows(window), std::string("00002000000 11111111111 22222222222 01202201201"));
      QCOMPARE(CountLine(conversion, 5), QStringLiteral("1 0 3"));
      QCOMPARE(Find<QLabel>(window.centralWidget(), "Label1")->text(), QStringLiteral("4"));

      Find<QRadioButton>(conversion, "RadioButton2")->click();
      QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
      Drag(conversion, kOne, 1, kDraw, 11);
      QCOMPARE(Rows(window), std::string("00002000000 11111111111 22222222222 11202201200"));

      Find<QRadioButton>(conversion, "RadioButton3")->click();
      QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectItems);
      Drag(conversion, kDraw, 2, kOne, 2);
      QCOMPARE(Rows(window), std::string("01002000000 11111111111 22222222222 11202201200"));
      QCOMPARE(CountLine(conversion, 2), QStringLiteral("3 0 1"));

      const std::string before = Rows(window);
      Drag(conversion, kOne, 3, kTwo, 4);  // two lines in a tip mode
      Drag(conversion, 0, 3, kTwo, 3);     // from the game numbers
      Drag(conversion, kOne, 0, kOne, 3);  // from the header
      QCOMPARE(Rows(window), before);
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(answers_->shown.empty());
    // What was done stays when the window closes; the lists are gone with it.
    QCOMPARE(Rows(window), std::string("01002000000 11111111111 22222222222 11202201200"));
    QVERIFY(!Has<QComboBox>(&window, "SpBox1"));
  }

  // "Anderes System laden" discards the system first; the table counts the new one.
  void anotherSystemIsLoaded() {
    TempDir dir;
    StartedWindow window(dir);
    OpenSystem(window, *answers_, dir, {"00000000000"});
    const QString other = WriteSystem(dir, "anderes.prd", {"11111111111", "12111111111"});
    InConversion(window, *answers_, [&](QDialog* conversion) {
      answers_->files = {other};
      Find<QPushButton>(conversion, "Button2")->click();
      QCOMPARE(Rows(window), std::string("11111111111 12111111111"));
      QCOMPARE(CountLine(conversion, 2), QStringLiteral("1 0 1"));
      QCOMPARE(answers_->fileRequests.back().filter, QStringLiteral("Tippreihen|*.prd"));
      Find<QPushButton>(conversion, "Button2")->click();  // cancelled: the system stays empty
      QCOMPARE(CountLine(conversion, 1), QStringLiteral("0 0 0"));
    });
    QVERIFY(window.ws().system.Empty());
    QCOMPARE(window.ws().files.system, other.toStdString());
  }

  // A new system from the games of the current one, from single signs and from typing; the
  // messages for one and for several incomplete rows.
  void systemRebuiltThroughTheGrid() {
    TempDir dir;
    StartedWindow window(dir);
    OpenSystem(window, *answers_, dir, {"10211020120", "01201201201", "22122222222"});
    InConversion(window, *answers_, [&](QDialog* conversion) {
      auto* list = Find<QComboBox>(conversion, "SpBox1");
      QCOMPARE(list->count(), 15);
      QCOMPARE(list->currentText(), QStringLiteral("leer"));
      QCOMPARE(list->itemText(3), QStringLiteral("Aktuelles Spiel 3"));
      QCOMPARE(list->itemText(14), QStringLiteral("2"));
      QCOMPARE(NewColumns(conversion), std::vector<std::string>{"___________"});

      // Game 3 of every row into every line: the new grid grows to the three rows.
      for (int g = 1; g <= 11; ++g) Choose(conversion, g, QStringLiteral("Aktuelles Spiel 3"));
      QCOMPARE(NewColumns(conversion),
               (std::vector<std::string>{"22222222222", "22222222222", "11111111111"}));
      Choose(conversion, 11, QStringLiteral("0"));
      Find<QPushButton>(conversion, "Button1")->click();
      QCOMPARE(Rows(window), std::string("22222222220 22222222220 11111111110"));
      QVERIFY(answers_->shown.empty());
      QCOMPARE(Find<QComboBox>(conversion, "SpBox1")->currentText(), QStringLiteral("leer"));
      QCOMPARE(NewColumns(conversion), std::vector<std::string>{"___________"});

      // "-->" copies the system; typed signs move along the line.
      Find<QPushButton>(conversion, "Button3")->click();
      QCOMPARE(Find<QComboBox>(conversion, "SpBox4")->currentText(),
               QStringLiteral("Aktuelles Spiel 4"));
      auto* grid = Find<QTableView>(conversion, "StringGrid2");
      grid->setCurrentIndex(grid->model()->index(0, 1));
      QTest::keyClicks(grid, "01a");
      QCOMPARE(grid->currentIndex(), grid->model()->index(1, 0));
      QCOMPARE(NewColumns(conversion),
               (std::vector<std::string>{"22222222220", "02222222220", "11111111110"}));
      Find<QPushButton>(conversion, "Button1")->click();
      QCOMPARE(Rows(window), std::string("22222222220 02222222220 11111111110"));

      // Only game 1 filled: every row incomplete, one message for all of them.
      Choose(conversion, 1, QStringLiteral("Aktuelles Spiel 1"));
      Find<QPushButton>(conversion, "Button1")->click();
      QVERIFY(window.ws().system.Empty());
      QCOMPARE(Find<QLabel>(window.centralWidget(), "Label1")->text(), QStringLiteral("0"));
    });
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text,
             std::string("Einige Reihen waren unvollständig und wurden nicht mit übernommen"));
    QCOMPARE(answers_->shown[0].caption, std::string("Problem"));

    // Right after opening, the one empty column is the one incomplete row.
    OpenSystem(window, *answers_, dir, {"10211020120"});
    InConversion(window, *answers_,
                 [](QDialog* conversion) { Find<QPushButton>(conversion, "Button1")->click(); });
    QVERIFY(window.ws().system.Empty());
    QCOMPARE(answers_->shown.back().text,
             std::string("Eine Reihe war unvollständig und wird nicht mit übernommen"));
  }
};

QTEST_MAIN(SystemConversionWindowTest)
#include "system_conversion_window_test.moc"
