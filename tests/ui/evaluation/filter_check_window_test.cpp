// The filter check window, opened by "Filtercheck" of the win determination: the failing blocks of
// each group for the result row, and a workspace left as it was.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "core/workspace/filter_commands.h"
#include "core/workspace/group_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/app/tool_windows.h"
#include "ui/evaluation/filter_check_window.h"

using sorvanta::TBlockRecord;
using sorvanta::Workspace;
using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

// A block over 11 games that every result satisfies unless `minHits` asks for more hits.
TBlockRecord Block(std::initializer_list<std::pair<int, int>> marks, int minHits) {
  TBlockRecord block;
  for (const auto& [game, sign] : marks) block.SetMark(game, static_cast<std::uint8_t>(sign), true);
  block.minHits = static_cast<std::uint8_t>(minHits);
  block.maxHits = 11;
  block.maxRun = 11;
  block.active = 1;
  return block;
}

// The week's result through the win determination's buttons: "1" everywhere, "0" at games 3
// and 4; then "Start" and "Filtercheck". `look` sees the filter check while it is open.
void CheckResult(StartedWindow& window, sorvanta::test::Answers& answers,
                 const std::function<void(sorvanta::ui::FilterCheckWindow*)>& look) {
  auto* check = window.toolWindows().filterCheck;
  answers.modal = [&](QDialog* w) {
    w->show();
    for (int game = 1; game <= 11; ++game) {
      const int sign = game == 3 || game == 4 ? 0 : 1;
      Find<QAbstractButton>(w, QStringLiteral("tipb%1%2").arg(game).arg(sign))->click();
    }
    Find<QPushButton>(w, "Start")->click();
    Find<QPushButton>(w, "Filtercheck")->click();
    look(check);
    w->hide();
    return int(QDialog::Rejected);
  };
  Trigger(window, "Gewinn1");
  QVERIFY(!check->isVisible());
}

}  // namespace

class FilterCheckWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::FilterCheckWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Filtercheck"));
  }

  // Group 1 is met; group 2 has a met block and a switched-off one the result fails (3 hits where
  // 4 are asked): one page for group 2 with that block, its hits in red, its limits; the filters,
  // the current group and the modified flag stay as they were.
  void listsTheFailingBlockOfItsGroup() {
    TempDir dir;
    StartedWindow window(dir);
    auto& session = window.session();
    session.Run(&window, [](Workspace& ws) { return AddBlock(ws, Block({{1, 1}, {2, 1}}, 0)); });
    session.Run(&window, [](Workspace& ws) { return AddFilterGroup(ws); });
    session.Run(&window, [](Workspace& ws) { return AddBlock(ws, Block({{5, 2}}, 0)); });

    CheckResult(window, *answers_, [](sorvanta::ui::FilterCheckWindow* check) {
      QVERIFY(check->isVisible());
      QCOMPARE(Find<QLabel>(check, "StaticText1")->text(), QStringLiteral("Alle Filter sind OK"));
      QCOMPARE(Find<QTabWidget>(check, "regcontrol")->count(), 0);
    });
    QVERIFY(!QTest::currentTestFailed());

    session.Run(&window, [](Workspace& ws) {
      return AddBlock(ws, Block({{1, 1}, {3, 0}, {4, 0}, {4, 1}, {7, 2}}, 4));
    });
    session.Run(&window, [](Workspace& ws) { return SetBlockActive(ws, 1, false); });
    const auto groups = window.ws().filters.groups;
    const auto current = window.ws().filters.currentGroup;
    const bool modified = window.ws().modified;

    CheckResult(window, *answers_, [](sorvanta::ui::FilterCheckWindow* check) {
      QCOMPARE(Find<QLabel>(check, "StaticText1")->text(),
               QStringLiteral("Folgende Filter sind nicht erfüllt!"));
      auto* pages = Find<QTabWidget>(check, "regcontrol");
      QCOMPARE(pages->count(), 1);
      QCOMPARE(pages->tabText(0), QStringLiteral("Filtergruppe2"));
      QWidget* page = pages->widget(0);
      QCOMPARE(page->objectName(), QStringLiteral("Filtergruppe2"));
      QCOMPARE(Find<QLabel>(page, "lab_2")->text(), QStringLiteral("1 falsche Blöcke"));
      QCOMPARE(Find<QLabel>(page, "heading1")->text(), QStringLiteral("Filter: 2"));
      QString signs;
      QString hits;
      for (int game = 1; game <= 11; ++game) {
        auto* sign = Find<QLabel>(page, QStringLiteral("tip1_%1").arg(game));
        signs += sign->text();
        hits += sign->styleSheet().contains("red") ? "X" : ".";
      }
      QCOMPARE(signs, QStringLiteral("11001111111"));
      QCOMPARE(hits, QStringLiteral("X.XX......."));
      QStringList limits;
      for (int line = 1; line <= 4; ++line) {
        for (int c = 1; c <= 2; ++c) {
          limits << Find<QLabel>(page, QStringLiteral("limit1_%1_%2").arg(line).arg(c))->text();
        }
      }
      QCOMPARE(limits, (QStringList{"Min", "Min. z.", "4", "0", "Max", "Max. z.", "11", "11"}));
      QVERIFY(!sorvanta::test::Has<QLabel>(page, "heading2"));
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(window.ws().filters.groups == groups);
    QCOMPARE(window.ws().filters.currentGroup, current);
    QCOMPARE(window.ws().modified, modified);
  }
};

QTEST_MAIN(FilterCheckWindowTest)
#include "filter_check_window_test.moc"
