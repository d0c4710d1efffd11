// The tip distribution window, opened by "Übersicht": the counts of 1, 0 and 2 per game over the
// current system.

#include <QDialog>
#include <QTableWidget>
#include <QtTest>
#include <vector>

#include "core/workspace/plan_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/evaluation/tip_distribution_window.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

// Every cell of the grid as the user reads it, line by line.
std::vector<QStringList> Opened(StartedWindow& window, sorvanta::test::Answers& answers) {
  std::vector<QStringList> lines;
  answers.modal = [&lines](QDialog* shown) {
    shown->show();
    auto* grid = Find<QTableWidget>(shown, "StringGrid1");
    for (int line = 0; line < grid->rowCount(); ++line) {
      QStringList cells;
      for (int column = 0; column < grid->columnCount(); ++column) {
        cells << (grid->item(line, column) ? grid->item(line, column)->text() : QString());
      }
      lines.push_back(cells);
    }
    shown->hide();
    return int(QDialog::Accepted);
  };
  Trigger(window, "ansicht");
  return lines;
}

// Three rows of 11 games: game 1 carries 1, 0, 2 once each, game 2 "0" three times, every other
// game "1" twice and "2" once.
void LoadThreeRows(StartedWindow& window, const TempDir& dir, sorvanta::test::Answers& answers) {
  std::vector<std::uint8_t> rows;
  const std::uint8_t firsts[] = {1, 0, 2};
  for (int r = 0; r < 3; ++r) {
    rows.push_back(firsts[r]);
    rows.push_back(0);
    for (int game = 3; game <= 11; ++game) rows.push_back(r == 2 ? 2 : 1);
  }
  sorvanta::test::WriteAll(dir.File("drei.prd"), rows);
  answers.files = {QString::fromStdString(dir.File("drei.prd"))};
  Trigger(window, "System1");
  QCOMPARE(window.ws().system.Size(), 3u);
}

}  // namespace

class TipDistributionWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::TipDistributionWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Tippverteilung"));
  }

  void countsTheSignsOfAKnownSystem() {
    TempDir dir;
    StartedWindow window(dir);
    LoadThreeRows(window, dir, *answers_);

    const auto lines = Opened(window, *answers_);
    QCOMPARE(lines.size(), 12u);
    QCOMPARE(lines[0], (QStringList{"", "1", "0", "2"}));
    QCOMPARE(lines[1], (QStringList{"1", "1", "1", "1"}));
    QCOMPARE(lines[2], (QStringList{"2", "0", "3", "0"}));
    for (int game = 3; game <= 11; ++game) {
      QCOMPARE(lines[static_cast<std::size_t>(game)],
               (QStringList{QString::number(game), "2", "0", "1"}));
    }
    QVERIFY(answers_->shown.empty());
  }

  // An empty system of 14 games: 15 lines of zeros, counted afresh at this opening.
  void anEmptySystemCountsNothing() {
    TempDir dir;
    StartedWindow window(dir);
    QCOMPARE(Opened(window, *answers_).size(), 12u);
    window.session().Run(&window, [](sorvanta::Workspace& ws) { return ChooseGameCount(ws, 14); });
    const auto lines = Opened(window, *answers_);
    QCOMPARE(lines.size(), 15u);
    QCOMPARE(lines[14], (QStringList{"14", "0", "0", "0"}));
  }

  // Rows of 11 games are not read as rows of 12: the user is told, and no count is shown.
  void aSystemOfAnotherGameCountIsRefused() {
    TempDir dir;
    StartedWindow window(dir);
    LoadThreeRows(window, dir, *answers_);
    window.session().Run(&window, [](sorvanta::Workspace& ws) { return ChooseGameCount(ws, 12); });
    QVERIFY(Opened(window, *answers_).empty());
    QCOMPARE(answers_->shown.size(), 1u);
    QCOMPARE(answers_->shown[0].text, std::string("Spielezahlen stimmen nicht überein"));
    QCOMPARE(window.ws().system.Size(), 3u);
  }
};

QTEST_MAIN(TipDistributionWindowTest)
#include "tip_distribution_window_test.moc"
