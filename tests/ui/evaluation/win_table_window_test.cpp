// The win table and tuning window: the table of a small plan with its percentages and case
// count, a click on a line and "Fall suchen", a raise and an elimination that the main window's
// "Systemgröße:" follows, and a table run stopped by the progress window's "Abbruch".

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <set>
#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/workspace/plan_commands.h"
#include "tests/system_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/progress_window.h"
#include "ui/app/session.h"
#include "ui/evaluation/win_table_window.h"

using sorvanta::test::Find;
using sorvanta::test::OpenSystem;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

const char* const kOnes = "11111111111";
const char* const kTwos = "22222222222";

// Every game on 1 as its first choice; the first `twoWay` games also on 0, the first `threeWay`
// on 0 and 2.
void SetPlan(StartedWindow& w, int twoWay, int threeWay = 0) {
  w.session().Run(&w, [&](sorvanta::Workspace& ws) {
    for (int game = 1; game <= 11; ++game) {
      const auto& slot = ws.plan[static_cast<std::size_t>(game - 1)];
      auto set = [&](sorvanta::TipSign sign, bool on, int tendency) {
        if (slot.EntryOf(sign).Selected() != on) sorvanta::ToggleTip(ws, game, sign, tendency);
      };
      set(1, true, 5);
      set(0, game <= twoWay || game <= threeWay, 3);
      set(2, game <= threeWay, 1);
    }
    return sorvanta::Outcome::Of(sorvanta::Touched::Plan);
  });
}

sorvanta::ui::WinTableWindow* OpenTable(StartedWindow& w) {
  Trigger(w, "Gewinntabellen1");
  auto* table = w.toolWindows().winTable;
  if (!table->isVisible()) qFatal("not shown");
  return table;
}

QPushButton* Button(QWidget* w, const char* name) { return Find<QPushButton>(w, name); }
QString Text(QWidget* w, const char* name) { return Find<QLabel>(w, name)->text(); }
QString RowCount(StartedWindow& w) { return Text(w.centralWidget(), "Label1"); }

// The pattern table as the user reads it: one line of seven numbers per pattern.
QStringList GridLines(QWidget* table) {
  const QAbstractItemModel* model = Find<QTableView>(table, "gewinngrid")->model();
  QStringList lines;
  for (int r = 0; r < model->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c) {
      cells << model->index(r, c).data().toString();
    }
    lines << cells.join(QLatin1Char(' '));
  }
  return lines;
}

QStringList Percents(QWidget* table) {
  QStringList texts;
  for (const char* name : {"pr0", "Pr1", "Pr2", "Pr3", "Pr4"}) texts << Text(table, name);
  return texts;
}

void ClickLine(QWidget* table, int line) {
  auto* grid = Find<QTableView>(table, "gewinngrid");
  const QRect cell = grid->visualRect(grid->model()->index(line, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

std::set<QString> Found(QWidget* table) {
  auto* list = Find<QComboBox>(table, "Fallanz");
  std::set<QString> found;
  for (int i = 0; i < list->count(); ++i) found.insert(list->itemText(i));
  return found;
}

}  // namespace

class WinTableWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  // Both menu entries open the one window, captioned for the game count; "mit allen Optionen"
  // goes back to all first-choice tips right; a double-click saves "gewinntab.BMP".
  void openedFromBothMenuEntries() {
    TempDir dir;
    StartedWindow window(dir);
    auto* table = OpenTable(window);
    QCOMPARE(table->objectName(), QStringLiteral("TGewinntabelle"));
    QCOMPARE(table->windowTitle(), QStringLiteral("Systemtuning / Gewinngarantietabelle"));
    QVERIFY(!table->isModal());
    table->close();
    Trigger(window, "Systemtuning1");
    QVERIFY(table->isVisible());
    QCOMPARE(Find<QCheckBox>(table, "Plus11Check")->text(), QStringLiteral("+11"));
    QCOMPARE(Find<QRadioButton>(table, "z9")->text(), QStringLiteral("2"));
    QCOMPARE(Text(table, "Rang5"), QStringLiteral("7er"));
    QVERIFY(Find<QRadioButton>(table, "Z0")->isChecked());
    QCOMPARE(Find<QLineEdit>(table, "Edit1")->text(), QStringLiteral("1000"));
    Find<QRadioButton>(table, "z3")->click();
    Find<QCheckBox>(table, "CheckBox2")->click();
    QVERIFY(Find<QRadioButton>(table, "Z0")->isChecked());

    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Dir()));
    QTest::mouseDClick(table, Qt::LeftButton, {}, QPoint(2, 2));
    QDir::setCurrent(before);
    QVERIFY(!QImage(QString::fromStdString(dir.File("gewinntab.BMP"))).isNull());
  }

  // Three games on 1 or 0, one row 11111111111: of the 8 cases one is won at rank 1, three at
  // rank 2, three at rank 3, one at rank 4. A click on a line asks "Fall suchen" for its cases.
  void tableForASmallPlanAndItsCases() {
    TempDir dir;
    StartedWindow window(dir);
    SetPlan(window, 3);
    OpenSystem(window, *answers_, dir, {kOnes});
    auto* table = OpenTable(window);
    Button(table, "BitBtn1")->click();
    QCOMPARE(GridLines(table),
             (QStringList{"1 0 0 0 0 0 1", "0 1 0 0 0 0 3", "0 0 1 0 0 0 3", "0 0 0 1 0 0 1"}));
    const QAbstractItemModel* grid = Find<QTableView>(table, "gewinngrid")->model();
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("11er"));
    QCOMPARE(grid->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Zahl der Fälle"));
    QCOMPARE(Percents(table), (QStringList{"12,5", "37,5", "37,5", "12,5", "0"}));
    QCOMPARE(Text(table, "Fallabel"), QStringLiteral("Insgesamt 8 Fälle."));
    QVERIFY(answers_->shown.empty());

    ClickLine(table, 1);
    QCOMPARE(Find<QSpinBox>(table, "min10spin")->value(), 1);
    QVERIFY(!Find<QCheckBox>(table, "Plus11Check")->isChecked());
    Button(table, "Button2")->click();
    QCOMPARE(Found(table), (std::set<QString>{"01111111111", "10111111111", "11011111111"}));
    QCOMPARE(Find<QComboBox>(table, "Fallanz")->currentIndex(), 0);

    ClickLine(table, 0);
    QVERIFY(Find<QCheckBox>(table, "Plus11Check")->isChecked());
    QCOMPARE(Find<QSpinBox>(table, "min10spin")->value(), 0);
    Button(table, "Button2")->click();
    QCOMPARE(Found(table), (std::set<QString>{kOnes}));
    QCOMPARE(window.ws().system.Size(), std::size_t{1});  // a search adds nothing

    // "+11" ticked: "OK" adds every case the system misses, and says so.
    Button(table, "BitBtn1")->click();
    QCOMPARE(window.ws().system.Size(), std::size_t{8});
    QCOMPARE(RowCount(window), QStringLiteral("8"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text,
             std::string("Während des Durchlaufes wurden Reihen zugefügt. Um Gewinntabelle zu "
                         "aktualisieren, Vorgang bitte wiederholen."));
  }

  // "Hochfahren auf" 5 grows the system to at least 5 rows, "Eliminieren ab Rang" 1 takes every
  // row that is a case; "Systemgröße:" follows both.
  void raiseAndEliminationChangeTheSystemSize() {
    TempDir dir;
    StartedWindow window(dir);
    SetPlan(window, 3);
    OpenSystem(window, *answers_, dir, {kOnes, kTwos});
    auto* table = OpenTable(window);
    auto* target = Find<QLineEdit>(table, "Edit1");
    QTest::keyClicks(target, "x");  // digits only
    QCOMPARE(target->text(), QStringLiteral("1000"));
    target->clear();
    QCOMPARE(target->text(), QStringLiteral("0"));
    target->setText(QStringLiteral("5"));

    Button(table, "Button1")->click();
    const std::size_t raised = window.ws().system.Size();
    QVERIFY(raised >= 5 && raised <= 9);
    QCOMPARE(RowCount(window), QString::number(raised));
    QCOMPARE(Text(table, "Label13"), QString::number(raised));
    QVERIFY(!Find<QCheckBox>(table, "Anzan")->isChecked());
    QCOMPARE(Percents(table), (QStringList{"", "", "", "", ""}));
    QVERIFY(answers_->shown.empty());

    Find<QSpinBox>(table, "Wegrangspin")->setValue(1);
    Button(table, "FallwegB")->click();
    QCOMPARE(sorvanta::test::Rows(window.ws().system), std::string(kTwos));
    QCOMPARE(RowCount(window), QStringLiteral("1"));
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("Es wurden Reihen entfernt. Um Gewinntabelle "
                                                  "zu aktualisieren, Vorgang bitte wiederholen."));
  }

  // "Abbruch" in the progress window stops a run over 177147 cases: the earlier table goes, and
  // nothing of the part counted stands in its place.
  void abortedTableRunShowsNoTable() {
    TempDir dir;
    StartedWindow window(dir);
    SetPlan(window, 3);
    OpenSystem(window, *answers_, dir, {kOnes});
    auto* table = OpenTable(window);
    Button(table, "BitBtn1")->click();
    QCOMPARE(GridLines(table).size(), 4);

    SetPlan(window, 0, 11);
    bool progressShown = false;
    QTimer::singleShot(0, window.progressWindow(), [&] {
      progressShown = window.progressWindow()->isVisible();
      Button(window.progressWindow(), "Button1")->click();
    });
    Button(table, "BitBtn1")->click();
    QVERIFY(progressShown);
    QVERIFY(!window.progressWindow()->isVisible());
    QVERIFY(GridLines(table).isEmpty());
    QCOMPARE(Percents(table), (QStringList{"", "", "", "", ""}));
    QCOMPARE(Text(table, "Fallabel"), QStringLiteral("Abgebrochen: keine vollständige Tabelle."));
    QVERIFY(answers_->shown.empty());
    QCOMPARE(window.ws().system.Size(), std::size_t{1});
  }
};

QTEST_MAIN(WinTableWindowTest)
#include "win_table_window_test.moc"
