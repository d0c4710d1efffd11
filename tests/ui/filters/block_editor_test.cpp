// The block editor: what it opens with, the grid, the run rules of its spin edits, the marking
// aids, OK and Cancel.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <set>

#include "tests/ui/ui_fixture.h"
#include "ui/filters/block_editor.h"
#include "ui/main_window/tip_plan_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

namespace {

using Cells = std::set<std::pair<int, int>>;

// The grid's cells that show "X", as (row, column).
Cells Marked(QTableWidget* grid) {
  Cells cells;
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      const QTableWidgetItem* item = grid->item(row, column);
      if (item && item->text() == QStringLiteral("X")) cells.insert({row, column});
    }
  }
  return cells;
}

void ClickCell(QTableWidget* grid, int row, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

QListWidget* Blocks(StartedWindow& w) {
  return Find<QListWidget>(w.centralWidget(), QStringLiteral("listbox1"));
}

// The next editor shows and `use` works in it as a user would; OK or Cancel (or neither: the
// window closed) ends it.
void Answer(sorvanta::test::Answers& answers, const std::function<void(QDialog*)>& use) {
  answers.modal = [use](QDialog* editor) {
    editor->setResult(QDialog::Rejected);
    editor->show();
    use(editor);
    editor->hide();
    return editor->result();
  };
}

void OnNewBlock(StartedWindow& w, sorvanta::test::Answers& answers,
                const std::function<void(QDialog*)>& use) {
  Answer(answers, use);
  Find<QPushButton>(w.centralWidget(), QStringLiteral("neuerblock1"))->click();
}

}  // namespace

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

  // A new block: empty grid of the game count, hits 0..11, runs 0..11 with the minimum run
  // fixed at 0; a click or Enter toggles a cell, the header and game column stay; Cancel stores
  // nothing.
  void newBlockGridAndCancel() {
    TempDir dir;
    StartedWindow window(dir);
    OnNewBlock(window, *answers_, [](QDialog* editor) {
      auto* grid = Find<QTableWidget>(editor, "Blockgrid");
      QCOMPARE(editor->windowTitle(), QStringLiteral("Filterblock 1"));
      QCOMPARE(grid->rowCount(), 12);
      QCOMPARE(grid->item(0, 1)->text() + grid->item(0, 2)->text() + grid->item(0, 3)->text(),
               QStringLiteral("102"));
      QCOMPARE(grid->item(11, 0)->text(), QStringLiteral("11"));
      QVERIFY(Marked(grid).empty());
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit4")->value(), 0);
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit3")->value(), 11);
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit2")->value(), 11);
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit5")->value(), 0);
      QVERIFY(!Find<QSpinBox>(editor, "SpinEdit5")->isEnabled());
      QCOMPARE(Find<QCheckBox>(editor, "oderbox")->text(), QStringLiteral("oder Filter 2"));

      ClickCell(grid, 3, 2);
      ClickCell(grid, 0, 1);
      ClickCell(grid, 4, 0);
      grid->setCurrentCell(7, 3);
      QTest::keyClick(grid, Qt::Key_Return);
      QCOMPARE(Marked(grid), (Cells{{3, 2}, {7, 3}}));
      ClickCell(grid, 3, 2);
      QCOMPARE(Marked(grid), (Cells{{7, 3}}));
      Find<QPushButton>(editor, "BitBtn2")->click();
    });
    QCOMPARE(Blocks(window)->count(), 0);
    QVERIFY(window.ws().filters.groups[0].blocks.empty());
    QCOMPARE(window.ws().filters.groups[0].maxHitBlocks, 0);
  }

  // The minimum run follows the minimum hits: fixed at 0 or 1 below 2, free up to the minimum
  // from 2 on; a new maximum sets it to 1 (0 for a maximum of 0). OK stores what shows.
  void runRulesAndOk() {
    TempDir dir;
    StartedWindow window(dir);
    struct Step {
      const char* spin;
      int value;
      int run;
      bool enabled;
    };
    const Step steps[] = {
        {"SpinEdit4", 3, 0, true},  {"SpinEdit5", 3, 3, true}, {"SpinEdit4", 2, 2, true},
        {"SpinEdit4", 1, 1, false}, {"SpinEdit4", 4, 1, true}, {"SpinEdit5", 4, 4, true},
        {"SpinEdit3", 0, 0, true},  {"SpinEdit3", 6, 1, true}, {"SpinEdit5", 3, 3, true},
    };
    OnNewBlock(window, *answers_, [&steps](QDialog* editor) {
      auto* run = Find<QSpinBox>(editor, "SpinEdit5");
      for (const Step& step : steps) {
        Find<QSpinBox>(editor, QString::fromUtf8(step.spin))->setValue(step.value);
        QCOMPARE(run->value(), step.run);
        QCOMPARE(run->isEnabled(), step.enabled);
      }
      QCOMPARE(run->maximum(), 4);
      Find<QSpinBox>(editor, "SpinEdit2")->setValue(5);
      Find<QCheckBox>(editor, "oderbox")->setChecked(true);
      auto* grid = Find<QTableWidget>(editor, "Blockgrid");
      ClickCell(grid, 2, 3);
      Find<QPushButton>(editor, "BitBtn1")->click();
    });
    QVERIFY(!QTest::currentTestFailed());
    const auto& block = window.ws().filters.groups[0].blocks.at(0);
    QCOMPARE(block.minHits, std::uint8_t{4});
    QCOMPARE(block.maxHits, std::uint8_t{6});
    QCOMPARE(block.minRun, std::uint8_t{3});
    QCOMPARE(block.maxRun, std::uint8_t{5});
    QCOMPARE(block.orLink, std::uint8_t{1});
    QCOMPARE(block.active, std::uint8_t{1});
    QVERIFY(block.Marked(2, 2));
    // An or-linked block does not count towards the hit blocks.
    QCOMPARE(window.ws().filters.groups[0].maxHitBlocks, 0);

    // Opened again, it shows what was stored.
    Blocks(window)->setCurrentRow(0);
    Answer(*answers_, [](QDialog* editor) {
      QCOMPARE(editor->windowTitle(), QStringLiteral("Block"));
      QCOMPARE(Marked(Find<QTableWidget>(editor, "Blockgrid")), (Cells{{2, 3}}));
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit4")->value(), 4);
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit5")->value(), 3);
      QVERIFY(Find<QSpinBox>(editor, "SpinEdit5")->isEnabled());
      QCOMPARE(Find<QSpinBox>(editor, "SpinEdit2")->value(), 5);
      QVERIFY(Find<QCheckBox>(editor, "oderbox")->isChecked());
    });
    Find<QPushButton>(window.centralWidget(), "blockanders1")->click();
    QCOMPARE(answers_->modalsRun.size(), std::size_t{2});
  }

  // The marking aids add the plan's tips to the marks already set and never take one away.
  void markingAidsAddThePlansTips() {
    TempDir dir;
    StartedWindow window(dir);
    auto* plan = window.tipPlanEditor();
    plan->Open();
    // Game 1: tip 1 with 2; game 2: tip 0 with 1 and tip 2 with 3; game 3: tip 2 with 1.
    for (const auto& [game, sign, tendency] :
         {std::tuple{1, 1, 2}, std::tuple{2, 0, 1}, std::tuple{2, 2, 3}, std::tuple{3, 2, 1}}) {
      Find<QSpinBox>(plan, "EintrSpin")->setValue(tendency);
      Find<QPushButton>(plan, QStringLiteral("tipb%1%2").arg(game).arg(sign))->click();
    }
    plan->hide();

    struct Case {
      const char* button;
      int tendency;
      Cells marked;  // besides (5, 2), set by hand
    };
    const Case cases[] = {
        {"Button1", 1, {{1, 1}}},         {"Button3", 1, {{2, 2}}},
        {"Button2", 1, {{2, 3}, {3, 3}}}, {"Button4", 1, {{1, 1}, {2, 3}, {3, 3}}},
        {"Button5", 1, {{2, 2}, {3, 3}}}, {"Button5", 3, {{2, 3}}},
    };
    for (const Case& c : cases) {
      OnNewBlock(window, *answers_, [&c](QDialog* editor) {
        auto* grid = Find<QTableWidget>(editor, "Blockgrid");
        ClickCell(grid, 5, 2);
        Find<QSpinBox>(editor, "SpinEdit1")->setValue(c.tendency);
        Find<QPushButton>(editor, QString::fromUtf8(c.button))->click();
        Cells expected = c.marked;
        expected.insert({5, 2});
        QCOMPARE(Marked(grid), expected);
      });
      if (QTest::currentTestFailed()) qWarning("%s with %d", c.button, c.tendency);
      QVERIFY(!QTest::currentTestFailed());
    }
    QVERIFY(window.ws().filters.groups[0].blocks.empty());
  }

  // A double-click on the editor's background saves its picture as "block.BMP".
  void doubleClickSavesItsPicture() {
    TempDir dir;
    StartedWindow window(dir);
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Dir()));
    OnNewBlock(window, *answers_, [](QDialog* editor) {
      QTest::mouseDClick(editor, Qt::LeftButton, {}, QPoint(2, 2));
    });
    QDir::setCurrent(before);
    QVERIFY(QFile::exists(QString::fromStdString(dir.File("block.BMP"))));
  }
};

QTEST_MAIN(BlockEditorTest)
#include "block_editor_test.moc"
