// The filter group tabs of the main window: blocks made with the block editor, the tab
// controls, new, transferred and deleted groups, a set opened from its files, and the central
// target on the tab in front.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "core/filters/block_editing.h"
#include "core/workspace/plan_set_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/main_window/filter_group_tabs.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

QWidget* Panels(StartedWindow& w) { return w.centralWidget(); }

QTabWidget* Tabs(StartedWindow& w) { return Find<QTabWidget>(Panels(w), "PageControl2"); }

QWidget* Tab(StartedWindow& w, int group) {
  return Find<QWidget>(Tabs(w), QStringLiteral("Filtergruppe%1").arg(group));
}

template <class T>
T* OnTab(StartedWindow& w, int group, const char* stem) {
  return Find<T>(Tab(w, group), QString::fromUtf8(stem) + QString::number(group));
}

void Click(StartedWindow& w, int group, const char* stem) {
  OnTab<QPushButton>(w, group, stem)->click();
}

QStringList Items(StartedWindow& w, int group) {
  QStringList texts;
  auto* list = OnTab<QListWidget>(w, group, "listbox");
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// What a user enters in the block editor: marked (game, grid column) cells and the bounds.
struct EnteredBlock {
  std::vector<std::pair<int, int>> cells;
  int minimum = 0;
  int maximum = 11;
  bool orLink = false;
};

// Answers the next block editor: clicks the cells, sets the spin edits and the or-link, then OK.
void AnswerBlockEditor(sorvanta::test::Answers& answers, const EnteredBlock& block,
                       QString* title = nullptr) {
  answers.modal = [block, title](QDialog* editor) {
    if (title) *title = editor->windowTitle();
    auto* grid = Find<QTableWidget>(editor, "Blockgrid");
    for (const auto& [row, column] : block.cells) {
      grid->setCurrentCell(row, column);
      QTest::keyClick(grid, Qt::Key_Return);
    }
    Find<QSpinBox>(editor, "SpinEdit4")->setValue(block.minimum);
    Find<QSpinBox>(editor, "SpinEdit3")->setValue(block.maximum);
    Find<QCheckBox>(editor, "oderbox")->setChecked(block.orLink);
    return int(QDialog::Accepted);
  };
}

}  // namespace

class FilterGroupTabsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::FilterGroupTabs*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral(""));
    QCOMPARE(Tabs(window)->count(), 1);
    QCOMPARE(Tabs(window)->tabText(0), QStringLiteral("Filtergruppe1"));
    for (const char* stem : {"blockanders", "blockweg", "ABLB"}) {
      QVERIFY(!OnTab<QPushButton>(window, 1, stem)->isEnabled());
    }
    QVERIFY(!OnTab<QCheckBox>(window, 1, "Filtergroderb")->isEnabled());
    QVERIFY(Find<QPushButton>(Panels(window), "UebertrBT")->isHidden());
    QVERIFY(Find<QSpinBox>(Panels(window), "Ubertrspin")->isHidden());
  }

  // Two blocks through the editor: the items read as the blocks, both bounds count each block
  // that is not or-linked, and the check marks move the bounds.
  void groupWithTwoBlocksFromTheEditor() {
    TempDir dir;
    StartedWindow window(dir);
    QString title;
    AnswerBlockEditor(*answers_, {{{1, 1}, {2, 1}, {3, 3}}, 2, 3}, &title);
    Click(window, 1, "neuerblock");
    QCOMPARE(title, QStringLiteral("Filterblock 1"));
    AnswerBlockEditor(*answers_, {{{5, 2}}, 0, 1}, &title);
    Click(window, 1, "neuerblock");
    QCOMPARE(title, QStringLiteral("Filterblock 2"));

    QCOMPARE(Items(window, 1),
             (QStringList{"1.  Min.:2  Max.:3   1__,1__,__2,___,___,___,___,___,___,___,___  "
                          "zusammenhängend mindest. 1 höchst. 11",
                          "2.  Min.:0  Max.:1   ___,___,___,___,_0_,___,___,___,___,___,___  "
                          "zusammenhängend mindest. 1 höchst. 11"}));
    auto* minimum = OnTab<QSpinBox>(window, 1, "Grminspin");
    auto* maximum = OnTab<QSpinBox>(window, 1, "Grmaxspin");
    QCOMPARE(minimum->value(), 2);
    QCOMPARE(maximum->value(), 2);
    QCOMPARE(maximum->maximum(), 2);
    QVERIFY(OnTab<QPushButton>(window, 1, "ABLB")->isEnabled());
    QVERIFY(window.ws().modified);
    const auto& group = window.ws().filters.groups[0];
    QCOMPARE(group.blocks.size(), std::size_t{2});
    QVERIFY(group.blocks[1].Marked(5, 0));

    // Unchecked, a block no longer counts: both bounds and their limit go down by one, and the
    // item says "oder".
    auto* list = OnTab<QListWidget>(window, 1, "listbox");
    list->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(window.ws().filters.groups[0].blocks[0].active, std::uint8_t{0});
    QCOMPARE(minimum->value(), 1);
    QCOMPARE(maximum->maximum(), 1);
    QVERIFY(list->item(0)->text().endsWith(QStringLiteral(" oder")));
    list->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(maximum->value(), 2);
  }

  // A chosen block is changed by "Block ändern" or a double-click, deleted by "Block löschen";
  // the tip buttons reach every block of the tab.
  void blockButtonsActOnTheChosenBlock() {
    TempDir dir;
    StartedWindow window(dir);
    AnswerBlockEditor(*answers_, {{{1, 1}}, 1, 1});
    Click(window, 1, "neuerblock");
    AnswerBlockEditor(*answers_, {{{2, 1}}, 1, 1});
    Click(window, 1, "neuerblock");
    auto* list = OnTab<QListWidget>(window, 1, "listbox");

    list->setCurrentRow(1);
    QVERIFY(OnTab<QPushButton>(window, 1, "blockanders")->isEnabled());
    QString title;
    AnswerBlockEditor(*answers_, {{{4, 3}}, 0, 2}, &title);
    Click(window, 1, "blockanders");
    QCOMPARE(title, QStringLiteral("Block"));
    QVERIFY(window.ws().filters.groups[0].blocks[1].Marked(4, 2));
    QVERIFY(list->item(1)->text().startsWith(QStringLiteral("2.  Min.:0  Max.:2   ___,1__,")));

    // Cancel stores nothing.
    answers_->modal = nullptr;
    emit list->itemDoubleClicked(list->item(0));
    QCOMPARE(answers_->modalsRun.back(), QStringLiteral("TBlockform"));
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1.  Min.:1  Max.:1   1__,___,")));

    OnTab<QSpinBox>(window, 1, "Spielz")->setValue(3);
    Click(window, 1, "Butx");
    QVERIFY(list->item(0)->text().contains(QStringLiteral("1__,___,_0_,")));
    QVERIFY(list->item(1)->text().contains(QStringLiteral("___,1__,_0_,")));
    OnTab<QSpinBox>(window, 1, "Spielz")->setValue(1);
    Click(window, 1, "Butnix");
    QVERIFY(list->item(0)->text().contains(QStringLiteral("   ___,___,_0_,")));

    list->setCurrentRow(0);
    Click(window, 1, "blockweg");
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1.  Min.:0  Max.:2")));
    QVERIFY(!OnTab<QPushButton>(window, 1, "blockanders")->isEnabled());
    QVERIFY(!OnTab<QPushButton>(window, 1, "blockweg")->isEnabled());
    Click(window, 1, "ABLB");
    QCOMPARE(list->count(), 0);
    QVERIFY(!OnTab<QPushButton>(window, 1, "ABLB")->isEnabled());
    QCOMPARE(OnTab<QSpinBox>(window, 1, "Grmaxspin")->value(), 0);
  }

  // The percent bounds take what a user types: "." becomes ",", letters do not go in; a text
  // that is no number is refused with a message and the stored bound stays.
  void percentBoundsTakeDecimalsAsTyped() {
    TempDir dir;
    StartedWindow window(dir);
    auto* lower = OnTab<QLineEdit>(window, 1, "Prozmin3");
    QCOMPARE(lower->text(), QStringLiteral("0"));
    QCOMPARE(OnTab<QLineEdit>(window, 1, "Prozmax3")->text(), QStringLiteral("100"));
    lower->selectAll();
    QTest::keyClicks(lower, QStringLiteral("12a.5"));
    QCOMPARE(lower->text(), QStringLiteral("12,5"));
    QCOMPARE(window.ws().filters.groups[0].percentBounds[2].lower.ToDouble(), 12.5);
    QVERIFY(window.ws().modified);
    QVERIFY(answers_->shown.empty());

    QTest::keyClick(lower, Qt::Key_Comma);
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(window.ws().filters.groups[0].percentBounds[2].lower.ToDouble(), 12.5);

    OnTab<QSpinBox>(window, 1, "Prozminspin")->setValue(2);
    QCOMPARE(window.ws().filters.groups[0].minHitPercent, 2);
  }

  // New groups come last and in front; the transfer appends a group's blocks to the group in
  // front; deleting a group renumbers the later tabs and brings the first to the front.
  void transferAndDeleteRenumberTheTabs() {
    TempDir dir;
    StartedWindow window(dir);
    AnswerBlockEditor(*answers_, {{{1, 1}}, 1, 1});
    Click(window, 1, "neuerblock");
    auto* transfer = Find<QPushButton>(Panels(window), "UebertrBT");
    auto* source = Find<QSpinBox>(Panels(window), "Ubertrspin");
    Find<QPushButton>(Panels(window), "nfgbut")->click();
    QVERIFY(!transfer->isHidden());
    QVERIFY(!source->isEnabled());  // only group 1 can be the source
    QVERIFY(OnTab<QCheckBox>(window, 1, "Filtergroderb")->isEnabled());
    QVERIFY(!OnTab<QCheckBox>(window, 2, "Filtergroderb")->isEnabled());
    AnswerBlockEditor(*answers_, {{{2, 3}}, 1, 1});
    Click(window, 2, "neuerblock");
    Find<QPushButton>(Panels(window), "nfgbut")->click();
    QCOMPARE(Tabs(window)->count(), 3);
    QCOMPARE(Tabs(window)->currentIndex(), 2);
    QCOMPARE(Tabs(window)->tabText(2), QStringLiteral("Filtergruppe3"));
    QVERIFY(source->isEnabled());
    QCOMPARE(source->maximum(), 2);

    source->setValue(2);
    transfer->click();
    QCOMPARE(Items(window, 3).size(), 1);
    QVERIFY(Items(window, 3)[0].startsWith(QStringLiteral("1.  Min.:1  Max.:1   ___,__2,")));
    QCOMPARE(OnTab<QSpinBox>(window, 3, "Grminspin")->value(), 1);

    Tabs(window)->setCurrentIndex(1);
    Find<QPushButton>(Panels(window), "Filterweg")->click();
    QCOMPARE(Tabs(window)->count(), 2);
    QCOMPARE(Tabs(window)->tabText(1), QStringLiteral("Filtergruppe2"));
    QCOMPARE(Tabs(window)->currentIndex(), 0);
    QCOMPARE(Items(window, 2).size(), 1);  // the former third group
    QVERIFY(Items(window, 2)[0].contains(QStringLiteral("___,__2,")));
    QVERIFY(!OnTab<QCheckBox>(window, 2, "Filtergroderb")->isEnabled());
    QCOMPARE(source->value(), 1);
    QVERIFY(!source->isEnabled());
    QCOMPARE(window.ws().filters.groups.size(), std::size_t{2});

    Find<QPushButton>(Panels(window), "Filterweg")->click();
    QCOMPARE(Tabs(window)->count(), 1);
    QVERIFY(Items(window, 1)[0].contains(QStringLiteral("___,__2,")));
    QVERIFY(transfer->isHidden());
    QVERIFY(source->isHidden());
    Find<QPushButton>(Panels(window), "Filterweg")->click();  // the last group stays
    QCOMPARE(Tabs(window)->count(), 1);
  }

  // A saved set with three groups, the second without blocks, opens as three tabs with their
  // blocks, bounds and or-links, the last in front; "Neu" leaves the former last group.
  void openingASetShowsEveryGroup() {
    TempDir dir;
    {
      sorvanta::Workspace saved(dir.Dir());
      auto& groups = saved.filters.groups;
      groups.resize(3);
      sorvanta::TBlockRecord block = sorvanta::ResetBlockBuffer(11);
      block.SetMark(4, 1, true);
      block.minHits = 1;
      block.maxHits = 1;
      groups[0].blocks = {block, block};
      groups[0].blocks[1].orLink = 1;
      groups[0].minHitBlocks = 1;
      groups[0].maxHitBlocks = 1;
      groups[0].orLink = 1;
      groups[2].blocks = {block};
      groups[2].minHitBlocks = 1;
      groups[2].maxHitBlocks = 1;
      groups[2].percentBounds[4].upper = sorvanta::Real48::FromDouble(37.5);
      groups[2].maxHitPercent = 4;
      QVERIFY(sorvanta::SavePlanSetAs(saved, dir.File("woche.TTD")));
    }
    StartedWindow window(dir);
    answers_->files = {QString::fromStdString(dir.File("woche.TTD"))};
    Trigger(window, "ffnen1");
    QVERIFY(answers_->shown.empty());

    QCOMPARE(Tabs(window)->count(), 3);
    QCOMPARE(Tabs(window)->currentIndex(), 2);
    QCOMPARE(Items(window, 1).size(), 2);
    QVERIFY(Items(window, 1)[0].startsWith(QStringLiteral("1.  Min.:1  Max.:1   ___,___,___,1__")));
    QVERIFY(Items(window, 1)[1].endsWith(QStringLiteral(" oder")));
    QVERIFY(OnTab<QCheckBox>(window, 1, "Filtergroderb")->isChecked());
    QVERIFY(OnTab<QCheckBox>(window, 1, "Filtergroderb")->isEnabled());
    QCOMPARE(OnTab<QSpinBox>(window, 1, "Grmaxspin")->value(), 1);
    QVERIFY(Items(window, 2).isEmpty());
    QVERIFY(!OnTab<QPushButton>(window, 2, "ABLB")->isEnabled());
    QCOMPARE(Items(window, 3).size(), 1);
    QCOMPARE(OnTab<QLineEdit>(window, 3, "Prozmax5")->text(), QStringLiteral("37,5"));
    QCOMPARE(OnTab<QSpinBox>(window, 3, "Prozmaxspin")->value(), 4);
    QVERIFY(!OnTab<QCheckBox>(window, 3, "Filtergroderb")->isEnabled());

    Trigger(window, "Neu1");
    QCOMPARE(Tabs(window)->count(), 1);
    QVERIFY(Items(window, 1).isEmpty());
    QCOMPARE(OnTab<QSpinBox>(window, 1, "Prozmaxspin")->value(), 4);  // the former third
    QCOMPARE(OnTab<QLineEdit>(window, 1, "Prozmax5")->text(), QStringLiteral("100"));
  }

  // "Zentralvorgabe" writes into the blocks of the group whose tab is in front.
  void centralTargetActsOnTheTabShown() {
    TempDir dir;
    StartedWindow window(dir);
    AnswerBlockEditor(*answers_, {{{1, 1}}, 1, 5});
    Click(window, 1, "neuerblock");
    Find<QPushButton>(Panels(window), "nfgbut")->click();
    AnswerBlockEditor(*answers_, {{{1, 1}}, 1, 5});
    Click(window, 2, "neuerblock");

    Tabs(window)->setCurrentIndex(0);
    QCOMPARE(window.ws().filters.currentGroup, std::size_t{0});
    Find<QCheckBox>(Panels(window), "Zentralcheckbox")->setChecked(true);
    Find<QSpinBox>(Panels(window), "zspinmax")->setValue(7);
    const auto& groups = window.ws().filters.groups;
    QCOMPARE(groups[0].blocks[0].maxHits, std::uint8_t{7});
    QCOMPARE(groups[1].blocks[0].maxHits, std::uint8_t{5});
    QVERIFY(Items(window, 1)[0].startsWith(QStringLiteral("1.  Min.:1  Max.:7")));

    Tabs(window)->setCurrentIndex(1);
    Find<QSpinBox>(Panels(window), "Zspinmin")->setValue(3);
    QCOMPARE(groups[1].blocks[0].minHits, std::uint8_t{3});
    QCOMPARE(groups[0].blocks[0].minHits, std::uint8_t{1});
  }
};

QTEST_MAIN(FilterGroupTabsTest)
#include "filter_group_tabs_test.moc"
