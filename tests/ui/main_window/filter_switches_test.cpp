// The filter settings on the main window reach the model through its commands: held within
// their ranges, remembered for the closing question, and shown again as the model holds them.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/main_window/tip_plan_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

// Drives the main window's filter controls the way a user would and, after each step, reads the
// workspace through window.ws(). Spin boxes and check boxes write the sign-change bounds, the
// central target and the global percent minimum. The filter buttons open modeless windows, and
// opening a saved set rebuilds the group tabs. Each test starts its own StartedWindow in a fresh
// TempDir, so no state passes from one test to the next. File choices are answered through
// answers_, and its shown list is read to count the messages that come up.
class FilterSwitchesTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  template <class T>
  static T* Control(StartedWindow& w, const char* name) {
    // Searches only below the central widget, and callers use the returned pointer straight away
    // without a null check.
    return Find<T>(w.centralWidget(), QString::fromUtf8(name));
  }

 private slots:

  void signChangeSpinsSetTheModelAndAskForSaving() {
    TempDir dir;
    StartedWindow window(dir);
    QVERIFY(!window.ws().modified);
    // The spin is capped at 10; setting it to 6 must write max1 and raise the modified flag.
    auto* maximum = Control<QSpinBox>(window, "tzmaxspin");
    QCOMPARE(maximum->maximum(), 10);
    maximum->setValue(6);
    QCOMPARE(window.ws().filters.signChange.max1, 6);
    QVERIFY(window.ws().modified);
    // The count of one is the closing question that the unsaved change brings up; the test then
    // keeps using the same window.
    window.close();
    QCOMPARE(answers_->shown.size(), std::size_t{1});  // the closing question

    Control<QCheckBox>(window, "CheckBox2")->click();
    QVERIFY(window.ws().filters.signChangeOr);
    // isVisibleTo measures visibility against the window itself, so this holds whether or not the
    // window is on screen.
    QVERIFY(Control<QSpinBox>(window, "tzmaxspin2")->isVisibleTo(&window));
    Control<QSpinBox>(window, "tzminspin2")->setValue(4);
    QCOMPARE(window.ws().filters.signChange.min2, 4);
  }

  // The "on" state of the central target lives in the workspace, so the tip plan editor's game
  // count needs no window to ask.
  void centralTargetIsOnInTheWorkspace() {
    TempDir dir;
    StartedWindow window(dir);
    // Two empty blocks go in through session().Run, and the lambda returns the second AddBlock's
    // result, so the current group has blocks for the central target to write into.
    window.session().Run(&window, [](sorvanta::Workspace& ws) {
      sorvanta::AddBlock(ws, sorvanta::TBlockRecord{});
      return sorvanta::AddBlock(ws, sorvanta::TBlockRecord{});
    });
    auto* box = Control<QCheckBox>(window, "Zentralcheckbox");
    auto* minimum = Control<QSpinBox>(window, "Zspinmin");
    // The minimum spin stays disabled until the box turns centralOn on.
    QVERIFY(!minimum->isEnabled());
    box->click();
    QVERIFY(window.ws().centralOn);
    QVERIFY(minimum->isEnabled());
    minimum->setValue(3);
    for (const auto& block : sorvanta::CurrentGroup(window.ws().filters).blocks) {
      QCOMPARE(int(block.minHits), 3);
    }
    // With the target on, picking 12 games in the tip plan editor must set maxHits to 12 in every
    // block of the current group.
    window.tipPlanEditor()->ChooseGameCount(12);
    for (const auto& block : sorvanta::CurrentGroup(window.ws().filters).blocks) {
      QCOMPARE(int(block.maxHits), 12);
    }
  }

  void percentMinimumIsHeldWithinTheActiveFilters() {
    TempDir dir;
    StartedWindow window(dir);
    // Two percent filters switched on give "aus 2" and cap SpinEdit1 at 2. Switching CheckBox5 off
    // again gives "aus 1" and a cap of 1.
    Control<QCheckBox>(window, "CheckBox3")->click();
    Control<QCheckBox>(window, "CheckBox5")->click();
    QCOMPARE(Control<QLabel>(window, "Label11")->text(), QStringLiteral("aus 2"));
    auto* minimum = Control<QSpinBox>(window, "SpinEdit1");
    QCOMPARE(minimum->maximum(), 2);
    minimum->setValue(1);
    QCOMPARE(window.ws().filters.globalPercentMinimum, 1);
    Control<QCheckBox>(window, "CheckBox5")->click();
    QCOMPARE(Control<QLabel>(window, "Label11")->text(), QStringLiteral("aus 1"));
    QCOMPARE(minimum->maximum(), 1);
  }

  // "Proz. Filter k", "Quotenfilter" and "Prozentfiltervorgaben" open their windows beside the
  // main window.
  void theFilterButtonsOpenTheirWindows() {
    TempDir dir;
    StartedWindow window(dir);
    // Each pair is a button and the object name of the window it opens; the window must exist
    // hidden before the click.
    const std::pair<const char*, const char*> buttons[] = {{"prozbut", "TProzform"},
                                                           {"prozbut2", "TProzform2"},
                                                           {"prozbut5", "TProzform5"},
                                                           {"qbbutton", "Tquotblockform"},
                                                           {"Pvorgbut", "TPrExtraform"}};
    for (const auto& [button, name] : buttons) {
      auto* shown = Find<QWidget>(&window, QString::fromUtf8(name));
      QVERIFY(!shown->isVisible());
      Control<QPushButton>(window, button)->click();
      QVERIFY2(shown->isVisible(), name);
      QVERIFY(!shown->isModal());
    }
    // The object name TProzform5 differs from the title, which drops the leading T.
    QCOMPARE(Find<QWidget>(&window, "TProzform5")->windowTitle(), QStringLiteral("Prozform5"));
  }

  // A double-click on a filter window's background saves its picture under its own name.
  void eachFilterWindowSavesItsPicture() {
    TempDir dir;
    StartedWindow window(dir);
    const QString before = QDir::currentPath();
    // Pictures land in the working directory, so it is moved into the temp dir and restored before
    // the files are checked.
    QDir::setCurrent(QString::fromStdString(dir.Dir()));
    const std::pair<const char*, const char*> windows[] = {
        {"prozbut", "TProzform"},    {"prozbut2", "TProzform2"}, {"prozbut3", "TProzform3"},
        {"prozbut4", "TProzform4"},  {"prozbut5", "TProzform5"}, {"qbbutton", "Tquotblockform"},
        {"Pvorgbut", "TPrExtraform"}};
    for (const auto& [button, name] : windows) {
      Control<QPushButton>(window, button)->click();
      QTest::mouseDClick(Find<QWidget>(&window, QString::fromUtf8(name)), Qt::LeftButton, {},
                         QPoint(2, 2));
    }
    // The block ratio window is opened from the extras window's Button1 and double-clicked there.
    auto* ratios = Find<QWidget>(&window, "TPrExtraform");
    Find<QPushButton>(ratios, "Button1")->click();
    QTest::mouseDClick(Find<QWidget>(ratios, "TProzblockverhltnisform"), Qt::LeftButton, {},
                       QPoint(2, 2));
    QDir::setCurrent(before);
    // The file names follow the windows in order; TProzform writes Prozform1.BMP, not a name taken
    // from its object name.
    for (const char* file :
         {"Prozform1.BMP", "Prozform2.BMP", "Prozform3.BMP", "Prozform4.BMP", "Prozform5.BMP",
          "Quotenblock.BMP", "Prozentfilterextras.BMP", "Prozblockverhaeltnis.BMP"}) {
      QVERIFY2(QFile::exists(QString::fromStdString(dir.File(file))), file);
    }
  }

  // An editor's OK sets the main window's box and "oder" label; an or-chain counts once.
  void anEditorsOkShowsInTheBoxesAndTheCount() {
    TempDir dir;
    StartedWindow window(dir);
    // CheckBox4 is on first. After OK with aktiv and CheckBox1 set, CheckBox3 is on too, and the
    // two or-linked filters count as one, giving "aus 1" and a minimum of 1.
    Control<QCheckBox>(window, "CheckBox4")->click();
    Control<QPushButton>(window, "prozbut")->click();
    auto* editor = Find<QWidget>(&window, "TProzform");
    Find<QCheckBox>(editor, "aktiv")->setChecked(true);
    Find<QCheckBox>(editor, "CheckBox1")->setChecked(true);
    Find<QPushButton>(editor, "BitBtn1")->click();
    QVERIFY(Control<QCheckBox>(window, "CheckBox3")->isChecked());
    QCOMPARE(Control<QLabel>(window, "Prozorlab1")->text(), QStringLiteral("oder"));
    QCOMPARE(Control<QLabel>(window, "Prozorlab2")->text(), QString());
    QCOMPARE(Control<QLabel>(window, "Label11")->text(), QStringLiteral("aus 1"));
    QCOMPARE(window.ws().filters.globalPercentMinimum, 1);

    // A box clicked while the editor is open reaches its "Aktiv".
    Control<QPushButton>(window, "prozbut")->click();
    // With the editor open again, unchecking CheckBox3 on the main window must clear the editor's
    // aktiv box.
    Control<QCheckBox>(window, "CheckBox3")->click();
    QVERIFY(!Find<QCheckBox>(editor, "aktiv")->isChecked());
  }

  // An opened set shows what it loaded: a tab per filter and sequence group with its items.
  void anOpenedSetShowsItsGroups() {
    TempDir dir;
    // A fresh plan gets one more filter group holding a block, plus two sequence groups. That
    // gives 2 filter tabs, with the block in listbox2, and 3 sequence tabs, since the new plan
    // already has one of each.
    sorvanta::Workspace saved;
    sorvanta::NewPlan(saved);
    sorvanta::AddFilterGroup(saved.filters);
    sorvanta::AddBlock(saved, sorvanta::TBlockRecord{});
    sorvanta::AddSequenceGroup(saved.filters);
    sorvanta::AddSequenceGroup(saved.filters);
    QVERIFY(sorvanta::SavePlanSetAs(saved, dir.File("gruppen.TTD")));
    StartedWindow window(dir);
    answers_->files = {QString::fromStdString(dir.File("gruppen.TTD"))};
    Trigger(window, "ffnen1");
    QVERIFY(answers_->shown.empty());
    auto* groups = Control<QTabWidget>(window, "PageControl2");
    QCOMPARE(groups->count(), 2);
    QCOMPARE(groups->tabText(1), QStringLiteral("Filtergruppe2"));
    QCOMPARE(Find<QListWidget>(groups, "listbox2")->count(), 1);
    QCOMPARE(Control<QTabWidget>(window, "PageControl1")->count(), 3);
  }
};

// QTEST_MAIN builds the application and runs each private slot; the .moc include supplies the
// Q_OBJECT code for a class defined in this .cpp file.
QTEST_MAIN(FilterSwitchesTest)
#include "filter_switches_test.moc"
