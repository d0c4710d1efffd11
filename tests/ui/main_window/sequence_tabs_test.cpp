// The sequence tabs of the main window: groups made, chosen and deleted, the controls of a tab,
// a plan set's sequence groups after opening it, and the repetition box.

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/sequence_group_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/main_window/sequence_tabs.h"

using sorvanta::Outcome;
using sorvanta::SequenceEditorFields;
using sorvanta::Workspace;
using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

// Each slot starts a window over its own temporary directory, drives the controls of the sequence
// panel and then checks both the widgets and the filters held in the workspace, so a test fails
// whether the view or the stored state goes astray.
class SequenceTabsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  // Finds the sequence panel by its type, and every helper below searches only beneath it.
  static QWidget* Panel(StartedWindow& w) { return w.findChild<sorvanta::ui::SequenceTabs*>(); }
  static QTabWidget* Tabs(StartedWindow& w) { return Find<QTabWidget>(Panel(w), "PageControl1"); }
  // Control names are a stem plus a tab number counted from 1, so stem "seqlistb" with tab 2 gives
  // "seqlistb2". This differs from QTabWidget indexes, which count from 0: index 1 is tab 2.
  template <class T>
  static T* Control(StartedWindow& w, const char* stem, int tab) {
    return Find<T>(Panel(w), QString::fromUtf8(stem) + QString::number(tab));
  }
  static void Click(StartedWindow& w, const char* name) {
    Find<QPushButton>(Panel(w), QString::fromUtf8(name))->click();
  }
  static QStringList Captions(StartedWindow& w) {
    QStringList captions;
    for (int t = 0; t < Tabs(w)->count(); ++t) captions << Tabs(w)->tabText(t);
    return captions;
  }
  // An unchecked item gets " [ ]" appended, so one list comparison checks both the texts and the
  // check marks, for example "11  min.0  max.9 [ ]".
  static QStringList Items(StartedWindow& w, int tab) {
    QStringList items;
    auto* list = Control<QListWidget>(w, "seqlistb", tab);
    for (int i = 0; i < list->count(); ++i) {
      items << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "" : " [ ]");
    }
    return items;
  }
  // The loop runs from 1 to count inclusive because the check box names count tabs from 1.
  static QList<bool> OrLinksEnabled(StartedWindow& w) {
    QList<bool> enabled;
    for (int t = 1; t <= Tabs(w)->count(); ++t) {
      enabled << Control<QCheckBox>(w, "Seqgrupoderbox", t)->isEnabled();
    }
    return enabled;
  }
  // A sequence put straight into the current group, where the editor is not what is tested.
  static void AddSequence(StartedWindow& w, const char* pattern, bool orLink = false) {
    // The bounds are always 0 and 9, which is why the expected item texts read "min.0  max.9" for
    // every sequence added here.
    w.session().Run(nullptr, [&](Workspace& ws) {
      return sorvanta::AddSequence(ws, SequenceEditorFields{pattern, 0, 9, orLink});
    });
  }

 private slots:
  // Three groups, the middle one deleted: the last moves down and takes the new number, the
  // first tab comes to the front.
  void newAndDeletedGroupsRenumberTheTabs() {
    TempDir dir;
    StartedWindow window(dir);
    QCOMPARE(Find<QPushButton>(Panel(window), "NSBut")->text(),
             QStringLiteral("Neue Sequenzrguppe"));
    QCOMPARE(Captions(window), QStringList{"Sequenzen 1"});
    QCOMPARE(OrLinksEnabled(window), QList<bool>{false});
    // "1" goes into the group that exists at the start; "2" and "0" each first get a new group
    // from "NSBut". That leaves three groups with one sequence each.
    for (const char* pattern : {"1", "2", "0"}) {
      if (pattern[0] != '1') Click(window, "NSBut");
      AddSequence(window, pattern);
    }
    QCOMPARE(Captions(window), (QStringList{"Sequenzen 1", "Sequenzen 2", "Sequenzen 3"}));
    // A new group comes to the front, so after the third group the front tab is index 2 and the
    // current group is 2 as well.
    QCOMPARE(Tabs(window)->currentIndex(), 2);
    QCOMPARE(window.ws().filters.currentSequenceGroup, 2u);
    // Only the last tab's or-link box is disabled, whatever the count: one tab gives {false},
    // three give {true, true, false}.
    QCOMPARE(OrLinksEnabled(window), (QList<bool>{true, true, false}));
    QCOMPARE(Control<QPushButton>(window, "Neuseqbut", 1)->text(), QStringLiteral("Neue Sequenz"));
    QCOMPARE(Control<QPushButton>(window, "Neuseqbut", 2)->text(), QStringLiteral("&Neue Sequenz"));
    QCOMPARE(Control<QPushButton>(window, "Seqandersb", 3)->text(),
             QStringLiteral("Sequnz ändern"));
    QCOMPARE(Control<QPushButton>(window, "Seqlb", 3)->text(), QStringLiteral("Sequenz löschen"));
    QVERIFY(window.ws().modified);

    // Bringing the second tab to the front also makes its group current, and that is the group
    // "SLbut" deletes next.
    Tabs(window)->setCurrentIndex(1);
    QCOMPARE(window.ws().filters.currentSequenceGroup, 1u);
    Click(window, "SLbut");
    // The former third tab moves down to second place and now carries the "Sequenzgruppe" caption
    // with its new number. It still holds the "0" sequence.
    QCOMPARE(Captions(window), (QStringList{"Sequenzen 1", "Sequenzgruppe2"}));
    QCOMPARE(Tabs(window)->currentIndex(), 0);
    QCOMPARE(window.ws().filters.currentSequenceGroup, 0u);
    QCOMPARE(Items(window, 1), QStringList{"1  min.0  max.9"});
    QCOMPARE(Items(window, 2), QStringList{"0  min.0  max.9"});
    QCOMPARE(OrLinksEnabled(window), (QList<bool>{true, false}));

    // This time the front tab is index 0, so the first group goes and the survivor is renamed
    // "Sequenzgruppe1".
    Click(window, "SLbut");
    QCOMPARE(Captions(window), QStringList{"Sequenzgruppe1"});
    QCOMPARE(Items(window, 1), QStringList{"0  min.0  max.9"});
    QCOMPARE(OrLinksEnabled(window), QList<bool>{false});
    // The last group stays.
    Click(window, "SLbut");
    QCOMPARE(window.ws().filters.sequenceGroups.size(), 1u);
    QCOMPARE(Items(window, 1), QStringList{"0  min.0  max.9"});
  }

  // "Neu" leaves one empty group: the former last one, whichever tab was in front.
  void newPlanKeepsTheFormerLastGroup() {
    TempDir dir;
    StartedWindow window(dir);
    Click(window, "NSBut");
    Click(window, "NSBut");
    // Checks the or-link of tabs 1 and 2, so "Neu" must also clear an or-link that was set.
    for (int tab = 1; tab <= 2; ++tab) Control<QCheckBox>(window, "Seqgrupoderbox", tab)->click();
    AddSequence(window, "1*1");
    // The first pass runs "Neu" with tab 0 in front and the second with tab 2. The end of each
    // pass rebuilds three groups and checks tab 2's or-link, so both passes start from a similar
    // layout.
    for (int front : {0, 2}) {
      Tabs(window)->setCurrentIndex(front);
      Trigger(window, "Neu1");
      QCOMPARE(Captions(window), QStringList{"Sequenzgruppe1"});
      QCOMPARE(Items(window, 1), QStringList{});
      QVERIFY(!Control<QCheckBox>(window, "Seqgrupoderbox", 1)->isChecked());
      QCOMPARE(window.ws().filters.sequenceGroups.size(), 1u);
      QCOMPARE(window.ws().filters.sequenceGroups[0].orLink, 0);
      Click(window, "NSBut");
      Click(window, "NSBut");
      Control<QCheckBox>(window, "Seqgrupoderbox", 2)->click();
    }
  }

  // The controls of a later tab act on that tab's group and set the closing question.
  void checkMarksAndBoundsOfATab() {
    TempDir dir;
    StartedWindow window(dir);
    Click(window, "NSBut");
    AddSequence(window, "11");
    AddSequence(window, "22");
    AddSequence(window, "00");
    Tabs(window)->setCurrentIndex(0);
    // The modified flag is cleared through the session so that the checks below prove the tab's
    // own controls set it again.
    window.session().Run(nullptr, [](Workspace& ws) {
      ws.modified = false;
      return Outcome::Of(sorvanta::Touched::None);
    });
    QCOMPARE(window.ws().modified, false);
    auto* list = Control<QListWidget>(window, "seqlistb", 2);
    auto* minimum = Control<QSpinBox>(window, "seqspedmin", 2);
    auto* maximum = Control<QSpinBox>(window, "seqspedmax", 2);
    // The maximum of the upper bound follows the number of checked sequences: three here, and two
    // after one is unchecked.
    QCOMPARE(maximum->maximum(), 3);

    list->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(Items(window, 2),
             (QStringList{"11  min.0  max.9 [ ]", "22  min.0  max.9", "00  min.0  max.9"}));
    // Tab 2 is group index 1. The reference reads the live group, so the later checks see each
    // change as it is made.
    const auto& group = window.ws().filters.sequenceGroups.at(1);
    QCOMPARE(group.sequences[0].active, 0);
    QCOMPARE(group.minHitSequences, 2);
    QCOMPARE(maximum->maximum(), 2);
    QVERIFY(window.ws().modified);
    QVERIFY(window.ws().filters.sequenceGroups.at(0).sequences.empty());

    minimum->setValue(1);
    QCOMPARE(group.minHitSequences, 1);
    QCOMPARE(group.maxHitSequences, 2);

    // The delete button takes the clicked sequence; a checked one lowers both bounds.
    list->setCurrentRow(2);
    Control<QPushButton>(window, "Seqlb", 2)->click();
    QCOMPARE(Items(window, 2), (QStringList{"11  min.0  max.9 [ ]", "22  min.0  max.9"}));
    QCOMPARE(group.minHitSequences, 0);
    QCOMPARE(group.maxHitSequences, 1);
    QCOMPARE(minimum->value(), 0);
    QCOMPARE(maximum->value(), 1);
    QVERIFY(!Control<QPushButton>(window, "Seqlb", 2)->isEnabled());

    // Tab 1's or-link sets only group 0; group 1 keeps 0.
    Control<QCheckBox>(window, "Seqgrupoderbox", 1)->click();
    QCOMPARE(window.ws().filters.sequenceGroups.at(0).orLink, 1);
    QCOMPARE(group.orLink, 0);
  }

  // Every group of a saved set gets its tab with its sequences, bounds and or-link; the last
  // group's tab is in front; the repetition box shows the set's settings.
  void openingASetShowsEverySequenceGroup() {
    TempDir dir;
    {
      Workspace ws(dir.Dir());
      // The set is built without a window. Group 0 gets "1*1" with bounds 1 to 2 and the or field
      // set, then "2" with bounds 0 to 3. Two new groups follow, and the third gets "00", which is
      // then made inactive, and "**2".
      sorvanta::AddSequence(ws, {"1*1", 1, 2, true});
      sorvanta::AddSequence(ws, {"2", 0, 3, false});
      sorvanta::SetSequenceGroupOrLink(ws, true);
      sorvanta::NewSequenceGroup(ws);
      sorvanta::NewSequenceGroup(ws);
      sorvanta::AddSequence(ws, {"00", 0, 9, false});
      sorvanta::AddSequence(ws, {"**2", 2, 4, false});
      sorvanta::SetSequenceActive(ws, 0, false);
      sorvanta::SetSequenceRepetition(ws, sorvanta::RepeatBox::On, true);
      sorvanta::SetSequenceRepetition(ws, sorvanta::RepeatBox::Count5Plus, true);
      QVERIFY(sorvanta::SavePlanSetAs(ws, dir.File("woche.TTD")).ok());
    }
    StartedWindow window(dir);
    // A second group is made before opening, to show that opening reuses the group left at the
    // front and makes the rest anew.
    Click(window, "NSBut");
    answers_->files = {QString::fromStdString(dir.File("woche.TTD"))};
    Trigger(window, "ffnen1");
    QVERIFY(answers_->shown.empty());

    // The group left from before the opening moved to the front; the others were made anew.
    QCOMPARE(Captions(window), (QStringList{"Sequenzgruppe1", "Sequenzen 2", "Sequenzen 3"}));
    QCOMPARE(Tabs(window)->currentIndex(), 2);
    QCOMPARE(window.ws().filters.currentSequenceGroup, 2u);
    // The trailing "oder" shows the or field passed as true for "1*1"; "[ ]" on "00" is the
    // inactive sequence.
    QCOMPARE(Items(window, 1), (QStringList{"1*1  min.1  max.2 oder", "2  min.0  max.3"}));
    QCOMPARE(Items(window, 2), QStringList{});
    QCOMPARE(Items(window, 3), (QStringList{"00  min.0  max.9 [ ]", "**2  min.2  max.4"}));
    QCOMPARE(Control<QSpinBox>(window, "seqspedmin", 1)->value(), 1);
    QCOMPARE(Control<QSpinBox>(window, "seqspedmax", 1)->maximum(), 1);
    QCOMPARE(Control<QSpinBox>(window, "seqspedmax", 3)->value(), 1);
    QVERIFY(Control<QCheckBox>(window, "Seqgrupoderbox", 1)->isChecked());
    QVERIFY(!Control<QCheckBox>(window, "Seqgrupoderbox", 2)->isChecked());
    QCOMPARE(OrLinksEnabled(window), (QList<bool>{true, true, false}));
    QStringList checked;
    // Gathers the object names of the checked boxes in the repetition box. Only the two settings
    // that were saved may show up: On as "seqchekbox" and Count5Plus as "strtseqbox5".
    for (auto* box : Find<QGroupBox>(Panel(window), "seqwdhbox")->findChildren<QCheckBox*>()) {
      if (box->isChecked()) checked << box->objectName();
    }
    QCOMPARE(checked, (QStringList{"seqchekbox", "strtseqbox5"}));
  }

  // The box is offered and each of its check boxes stores its own setting.
  void repetitionBoxStoresItsSettings() {
    TempDir dir;
    StartedWindow window(dir);
    auto* box = Find<QGroupBox>(Panel(window), "seqwdhbox");
    QVERIFY(box->isVisible());
    QCOMPARE(Find<QCheckBox>(box, "seqchekbox")->text(), QStringLiteral("Sequenzwiederholung"));
    QCOMPARE(Find<QCheckBox>(box, "strtseqbox5")->text(), QStringLiteral("5+"));
    QCOMPARE(Find<QCheckBox>(box, "strtseqbox6")->text(), QStringLiteral("Schleife"));
    QVERIFY(!window.ws().modified);
    // "strtseqBox0" and "strtseqBox2" fill allowed[0] and allowed[2]. "strtseqbox6" ("Schleife")
    // sets cyclic rather than a seventh entry, since allowed holds six flags.
    for (const char* name : {"seqchekbox", "strtseqBox0", "strtseqBox2", "strtseqbox6"}) {
      Find<QCheckBox>(box, QString::fromUtf8(name))->click();
    }
    const auto& repeat = window.ws().filters.seqRepeat;
    QVERIFY(repeat.on);
    QVERIFY((repeat.allowed == std::array<bool, 6>{true, false, true, false, false, false}));
    QVERIFY(repeat.cyclic);
    QVERIFY(window.ws().modified);
    // A second click on the same box clears its flag again and unchecks it.
    Find<QCheckBox>(box, "strtseqBox2")->click();
    QVERIFY(!repeat.allowed[2]);
    QVERIFY(!Find<QCheckBox>(box, "strtseqBox2")->isChecked());
  }
};

// QTEST_MAIN makes the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SequenceTabsTest)
#include "sequence_tabs_test.moc"
