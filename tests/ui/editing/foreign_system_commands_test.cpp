// The commands on another system file, from the main window's menu and its button: rows of a
// second file eliminated, rows meeting the options eliminated, a system loaded into a group.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/workspace/filter_commands.h"
#include "tests/system_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/editing/foreign_system_commands.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;
using sorvanta::test::WriteSystem;

namespace {

const char* const kA = "11111111111";
const char* const kB = "10210210210";
const char* const kC = "22222222222";
const char* const kD = "00000000000";

void OpenSystem(StartedWindow& w, sorvanta::test::Answers& answers, const QString& path) {
  answers.files = {path};
  Trigger(w, "System1");
}

std::string Rows(StartedWindow& w) { return sorvanta::test::Rows(w.ws().system); }
QString RowCount(StartedWindow& w) { return Find<QLabel>(w.centralWidget(), "Label1")->text(); }

}  // namespace

class ForeignSystemCommandsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    QVERIFY(window.findChild<sorvanta::ui::ForeignSystemCommands*>());
  }

  // Every copy of a row of the second file leaves; the file becomes the system file name. A
  // file of another length removes nothing and is not named; a cancelled dialog does nothing.
  void rowsOfASecondFileAreEliminated() {
    TempDir dir;
    StartedWindow window(dir);
    const QString mine = WriteSystem(dir, "mein.prd", {kA, kB, kA, kC, kD, kA});
    OpenSystem(window, *answers_, mine);
    const QString other = WriteSystem(dir, "anderes.prd", {kC, kA});
    answers_->files = {other};
    Trigger(window, "InFremdsystemvorhandeneReiheneliminieren1");
    QCOMPARE(answers_->fileRequests.back().filter, QStringLiteral("Tippreihen|*.prd"));
    QCOMPARE(Rows(window), std::string(kB) + " " + kD);
    QCOMPARE(RowCount(window), QStringLiteral("2"));
    QCOMPARE(window.ws().files.system, other.toStdString());
    QVERIFY(answers_->shown.empty());

    sorvanta::test::WriteAll(dir.File("zwoelf.prd"), std::vector<std::uint8_t>(24, 1));
    answers_->files = {QString::fromStdString(dir.File("zwoelf.prd"))};
    Trigger(window, "InFremdsystemvorhandeneReiheneliminieren1");
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("Spielezahlen stimmen nicht überein"));
    QCOMPARE(Rows(window), std::string(kB) + " " + kD);
    QCOMPARE(window.ws().files.system, other.toStdString());

    Trigger(window, "InFremdsystemvorhandeneReiheneliminieren1");  // cancelled
    QCOMPARE(Rows(window), std::string(kB) + " " + kD);
    QCOMPARE(answers_->shown.size(), std::size_t{1});
  }

  // With the settings of a fresh start (no filter) every row meets the options; with a block
  // that asks for a "1" at game 1, the rows that have one leave and the others stay.
  void rowsMeetingTheOptionsAreEliminated() {
    TempDir dir;
    StartedWindow window(dir);
    const QString mine = WriteSystem(dir, "mein.prd", {kA, kC, kB, kD});
    OpenSystem(window, *answers_, mine);
    Trigger(window, "ReihendieOptionenerflleneliminieren1");
    QVERIFY(window.ws().system.Empty());
    QCOMPARE(RowCount(window), QStringLiteral("0"));

    OpenSystem(window, *answers_, mine);
    // The block as the block editor stores it.
    sorvanta::TBlockRecord block;
    block.SetMark(1, 1, true);
    block.minHits = 1;
    block.maxHits = 11;
    block.maxRun = 11;
    block.active = 1;
    window.session().Run(
        &window, [&block](sorvanta::Workspace& ws) { return sorvanta::AddBlock(ws, block); });
    Trigger(window, "ReihendieOptionenerflleneliminieren1");
    QCOMPARE(Rows(window), std::string(kC) + " " + kD);
    QCOMPARE(RowCount(window), QStringLiteral("2"));
    QVERIFY(answers_->shown.empty());
  }

  // Each row of the file becomes a block of the group whose tab is in front, behind its own
  // blocks; the tab shows them at once with the maximum of correct blocks.
  void systemLoadedIntoTheGroupInFront() {
    TempDir dir;
    StartedWindow window(dir);
    QWidget* panels = window.centralWidget();
    Find<QPushButton>(panels, "nfgbut")->click();
    QCOMPARE(Find<QTabWidget>(panels, "PageControl2")->currentIndex(), 1);
    const QString rows = WriteSystem(dir, "gruppe.prd", {kA, kB, kC});
    answers_->files = {rows};
    Find<QPushButton>(panels, "Button1")->click();
    QCOMPARE(answers_->fileRequests.back().filter, QStringLiteral("Tippreihen|*.prd"));

    auto* blocks = Find<QListWidget>(panels, "listbox2");
    QCOMPARE(blocks->count(), 3);
    QCOMPARE(Find<QSpinBox>(panels, "Grmaxspin2")->value(), 3);
    QCOMPARE(Find<QListWidget>(panels, "listbox1")->count(), 0);
    const auto& group = window.ws().filters.groups.at(1);
    QCOMPARE(group.blocks.size(), std::size_t{3});
    QVERIFY(group.blocks[1].Marked(1, 1) && group.blocks[1].Marked(2, 0) &&
            group.blocks[1].Marked(3, 2) && !group.blocks[1].Marked(1, 0));
    QCOMPARE(window.ws().files.system, rows.toStdString());
    QVERIFY(window.ws().modified);

    // A refused file adds nothing and is not named.
    sorvanta::test::WriteAll(dir.File("kurz.prd"), std::vector<std::uint8_t>(5, 1));
    answers_->files = {QString::fromStdString(dir.File("kurz.prd"))};
    Find<QPushButton>(panels, "Button1")->click();
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(blocks->count(), 3);
    QCOMPARE(window.ws().files.system, rows.toStdString());
  }
};

QTEST_MAIN(ForeignSystemCommandsTest)
#include "foreign_system_commands_test.moc"
