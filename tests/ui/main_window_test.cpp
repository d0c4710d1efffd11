// The main window and the tip plan editor, driven through their controls as a user drives them.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "core/workspace/plan_set_commands.h"
#include "tests/test_support.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/talarm.h"
#include "ui/tberechanz.h"
#include "ui/tsystemform.h"
#include "ui/widget_lookup.h"

using sorvanta::Message;
using sorvanta::ui::Dialogs;
using sorvanta::ui::FindByName;
using sorvanta::ui::MessageBoxes;
using sorvanta::ui::Tsystemform;

// The main window over a data folder, shown and started as the program starts it.
class StartedWindow : public Tsystemform {
 public:
  // show() comes before Startup(), so any message Startup raises already goes to the handlers that
  // init installed before the test built this window.
  explicit StartedWindow(const std::string& dataDir) : Tsystemform(dataDir) {
    show();
    Startup();
  }
};

// Each test builds its window over a fresh TempDir, and init routes message boxes, file dialogs
// and modal windows into the recorders below, so no test waits on a real dialog.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Every message box shown since init, in order; tests check that it is empty to prove that
  // nothing was reported.
  std::vector<Message> shown_;
  // Paths handed to file dialogs first in, first out; once it is empty a dialog returns nullopt,
  // which counts as cancelled.
  std::vector<QString> fileAnswers_;
  // Object names of the modal dialogs that were run; init's handler rejects each one.
  std::vector<QString> modalsRun_;
  QMessageBox::StandardButton answer_ = QMessageBox::No;

  // qFatal stops the whole run rather than failing one check, because the caller would otherwise
  // dereference a null control.
  template <class T>
  T* Find(QObject* parent, const char* name) {
    T* found = FindByName<T>(parent, QString::fromUtf8(name));
    if (!found) qFatal("control %s not found", name);
    return found;
  }

  // StaticText1 is the status line, for example "Es Fehlen noch Tips" or "VOLLSYSTEM: 4 Reihen".
  QString Status(Tsystemform& w) { return Find<QLabel>(&w, "StaticText1")->text(); }

  // The tip button of a game in the editor.
  void TipButton(Tsystemform& w, int game, int sign) {
    // Game and sign are joined without a separator: game 7, sign 2 gives "tipb72", and game 11,
    // sign 1 gives "tipb111".
    auto* button =
        FindByName<QPushButton>(w.tipPlanEditor(), QStringLiteral("tipb%1%2").arg(game).arg(sign));
    // On failure QVERIFY returns only from this helper; the calling test records the failure and
    // runs on.
    QVERIFY(button);
    button->click();
  }

 private slots:
  // Runs before every test function, so recorded messages, queued file answers and the box answer
  // never carry over; the handlers capture this, which outlives each window a test builds.
  void init() {
    shown_.clear();
    fileAnswers_.clear();
    modalsRun_.clear();
    answer_ = QMessageBox::No;
    // answer_ is read when a box is shown, so a test may change it at any point before the box
    // appears.
    MessageBoxes::SetHandler([this](const Message& m) {
      shown_.push_back(m);
      return answer_;
    });
    Dialogs::SetFileHandler([this](const sorvanta::ui::FileRequest&) -> std::optional<QString> {
      if (fileAnswers_.empty()) return std::nullopt;
      QString next = fileAnswers_.front();
      fileAnswers_.erase(fileAnswers_.begin());
      return next;
    });
    Dialogs::SetModalHandler([this](QDialog* dialog) {
      modalsRun_.push_back(dialog->objectName());
      return int(QDialog::Rejected);
    });
  }

  // The first and fifth guarantee options track the game count: 11 games give 11 and 7, and
  // editorKeysAndGameCount shows 13 games giving 13 and 9.
  void startsWithTheWorkFilesAndNoMessage() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    StartedWindow window(dir.Dir());
    QCOMPARE(window.windowTitle(), QStringLiteral("Sorvanta"));
    QVERIFY(shown_.empty());
    QCOMPARE(Status(window), QStringLiteral("Es Fehlen noch Tips"));
    QCOMPARE(Find<QLabel>(&window, "StaticText2")->text(),
             QString::fromStdString("RIZIVUR: " + dir.Dir() + "AKTUELLEWOCHE.TTD"));
    QCOMPARE(Find<QRadioButton>(&window, "Gewinngarantie1")->text(), QStringLiteral("11"));
    QCOMPARE(Find<QRadioButton>(&window, "Gewinngarantie5")->text(), QStringLiteral("7"));
    for (const char* name : {"tpbuton", "Start", "VerteiltipB", "Differenzsystem", "Filterbut",
                             "Button2", "Button3", "nfgbut", "NSBut", "qbbutton", "Pvorgbut"}) {
      QVERIFY2(FindByName<QPushButton>(&window, QString::fromUtf8(name)), name);
    }
    QVERIFY(FindByName<QAction>(&window, QStringLiteral("ReihendieOptionenerflleneliminieren1")));
  }

  // Without the work files, startup reports the missing schein.dat exactly once and still leaves
  // an 11-game window.
  void reportsAMissingWorkFileAndStaysUsable() {
    sorvanta::test::TempDir dir;
    StartedWindow window(dir.Dir());
    QCOMPARE(shown_.size(), std::size_t{1});
    QVERIFY(shown_[0].text.find("schein.dat") != std::string::npos);
    QVERIFY(window.isVisible());
    QCOMPARE(window.workspace().gameCount, 11);
  }

  // The evening: 11 games, two with two tips, guarantee 10, show the rows, save and reopen.
  void typicalEvening() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    StartedWindow window(dir.Dir());
    Find<QPushButton>(&window, "tpbuton")->click();
    QVERIFY(window.tipPlanEditor()->isVisible());
    // Sign 1 for all 11 games, then a second tip on games 2 and 7: 2 × 2 = 4 rows in the full
    // system.
    for (int game = 1; game <= 11; ++game) TipButton(window, game, 1);
    TipButton(window, 2, 0);
    TipButton(window, 7, 2);
    QCOMPARE(Status(window), QStringLiteral("VOLLSYSTEM: 4 Reihen"));
    QCOMPARE(Find<QLabel>(window.tipPlanEditor(), "Label2")->text(),
             QStringLiteral("VOLLSYSTEM: 4 Reihen"));
    QCOMPARE(Find<QLabel>(window.tipPlanEditor(), "weg21")->text(), QStringLiteral("1"));

    // With guarantee 10 the Start computation reduces the 4 rows to the 2 that Label1 reports.
    Find<QRadioButton>(&window, "Gewinngarantie2")->setChecked(true);
    Find<QPushButton>(&window, "Start")->click();
    QCOMPARE(Find<QLabel>(&window, "Label1")->text(), QStringLiteral("2"));
    // When tips drop out of the system, the Alarm window is run as a modal, as
    // abortedComputationAndMissingTips shows.
    QVERIFY(modalsRun_.empty());  // every selected tip is in the system

    Find<QPushButton>(&window, "Button2")->click();
    auto* grid = Find<QTableView>(&window, "stringgrid1");
    QCOMPARE(grid->model()->columnCount(), 2);
    QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), QStringLiteral("1"));
    QCOMPARE(grid->model()->headerData(10, Qt::Vertical).toInt(), 11);
    QCOMPARE(Find<QLabel>(&window, "Label7")->text(), QStringLiteral("Reihe: 1"));

    fileAnswers_ = {QString::fromStdString(dir.File("abend.prd"))};
    window.findChild<QAction*>(QStringLiteral("Systemspeichernunter1"))->trigger();
    // 22 bytes for 2 rows of 11 games.
    QCOMPARE(sorvanta::test::ReadAll(dir.File("abend.prd")).size(), 22u);
    // A second answer is queued because the save consumed the first.
    fileAnswers_ = {QString::fromStdString(dir.File("abend.prd"))};
    window.findChild<QAction*>(QStringLiteral("System1"))->trigger();
    QCOMPARE(window.workspace().system.Size(), 2u);
    QVERIFY(shown_.empty());

    // Printing through the print dialog, into a PDF file where there is no printer.
    const QString pdf = QString::fromStdString(dir.File("scheine.pdf"));
    // This handler stays for the rest of the test; it accepts only the print dialog, sending
    // output to a PDF file, and pdf is captured by reference, which holds because pdf outlives the
    // click.
    Dialogs::SetModalHandler([&pdf](QDialog* dialog) {
      auto* print = qobject_cast<QPrintDialog*>(dialog);
      if (!print) return int(QDialog::Rejected);
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(pdf);
      return int(QDialog::Accepted);
    });
    Find<QPushButton>(&window, "Button3")->click();
    QVERIFY(QFile::exists(pdf));
    QVERIFY(shown_.empty());
  }

  void editorKeysAndGameCount() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    StartedWindow window(dir.Dir());
    window.tipPlanEditor()->Open();
    auto* grid = Find<QTableWidget>(window.tipPlanEditor(), "tippgrid");
    grid->setCurrentCell(2, 1);  // game 3, sign 0
    QTest::keyClick(grid, Qt::Key_7);
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("7"));
    QCOMPARE(window.workspace().plan[2].EntryOf(0).tendency, 7);
    QTest::keyClick(grid, Qt::Key_X);  // a letter enters 0
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("0"));
    QCOMPARE(window.workspace().plan[2].EntryOf(0).tendency, 0);

    Find<QRadioButton>(window.tipPlanEditor(), "b13")->click();
    QCOMPARE(window.workspace().gameCount, 13);
    QCOMPARE(grid->rowCount(), 13);
    QVERIFY(FindByName<QLabel>(window.tipPlanEditor(), QStringLiteral("Spiel_13")));
    QCOMPARE(Find<QRadioButton>(&window, "Gewinngarantie1")->text(), QStringLiteral("13"));
    QCOMPARE(Find<QRadioButton>(&window, "Gewinngarantie5")->text(), QStringLiteral("9"));
  }

  // Opening the editor or a plan set keeps the tip-sign change settings the user made.
  void settingsSurviveTheEditorAndOpening() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    sorvanta::Workspace saved;
    sorvanta::NewPlan(saved);
    saved.filters.signChange.max1 = 5;
    QVERIFY(sorvanta::SavePlanSetAs(saved, dir.File("fuenf.TTD")));

    StartedWindow window(dir.Dir());
    auto* maximum = Find<QSpinBox>(&window, "tzmaxspin");
    // Opening and closing the editor with two clicks of tpbuton must leave the 6 typed into the
    // spin box in the workspace.
    maximum->setValue(6);
    Find<QPushButton>(&window, "tpbuton")->click();
    Find<QPushButton>(&window, "tpbuton")->click();
    QCOMPARE(window.workspace().filters.signChange.max1, 6);

    Find<QRadioButton>(window.tipPlanEditor(), "b13")->click();
    QCOMPARE(window.workspace().filters.signChange.max1, 12);  // a new count widens the window
    fileAnswers_ = {QString::fromStdString(dir.File("fuenf.TTD"))};
    // Opening the saved set brings back both its 11 games and its max1 of 5, and the spin box
    // follows the workspace.
    window.findChild<QAction*>(QStringLiteral("ffnen1"))->trigger();
    QCOMPARE(window.workspace().gameCount, 11);
    QCOMPARE(window.workspace().filters.signChange.max1, 5);
    QCOMPARE(maximum->value(), 5);
    QVERIFY(shown_.empty());
  }

  void newPlanAndTheClosingQuestion() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    {
      StartedWindow window(dir.Dir());
      // An unchanged workspace closes without a question.
      window.close();
      QVERIFY(shown_.empty());  // an unchanged set asks nothing
    }
    {
      StartedWindow window(dir.Dir());
      // Neu1 makes a new plan and opens the editor, so closing afterwards asks whether to save;
      // answer_ is No, so nothing is written.
      window.findChild<QAction*>(QStringLiteral("Neu1"))->trigger();
      QCOMPARE(Find<QLabel>(&window, "StaticText2")->text(), QStringLiteral("RIZIVUR NEU"));
      QVERIFY(window.tipPlanEditor()->isVisible());
      window.close();
      QCOMPARE(shown_.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(shown_[0].text),
               QStringLiteral("Sollen Tippplan/-filter gespeichert werden?"));
      QCOMPARE(QString::fromStdString(shown_[0].caption), QStringLiteral("Frage"));
    }
  }

  void abortedComputationAndMissingTips() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    StartedWindow window(dir.Dir());
    window.tipPlanEditor()->Open();
    for (int game = 1; game <= 11; ++game) {
      // All three signs for each of the 11 games make 3^11 = 177147 rows.
      for (int sign : {1, 0, 2}) TipButton(window, game, sign);
    }
    QCOMPARE(Status(window), QStringLiteral("VOLLSYSTEM: 177147 Reihen"));
    Find<QRadioButton>(&window, "Gewinngarantie3")->setChecked(true);
    // "Abbruch" as soon as the progress window serves events.
    QTimer::singleShot(0, window.progressWindow(), [&window] {
      FindByName<QPushButton>(window.progressWindow(), QStringLiteral("Button1"))->click();
    });
    Find<QPushButton>(&window, "Start")->click();
    QVERIFY(!window.progressWindow()->isVisible());
    QCOMPARE(window.workspace().system.Size(), 0u);  // the reduction keeps nothing
    // The aborted run leaves tips out of the system, so Alarm is the only modal that is run.
    QCOMPARE(modalsRun_, (std::vector<QString>{QStringLiteral("Alarm")}));
    auto* alarm = window.findChild<sorvanta::ui::TAlarm*>();
    QVERIFY(FindByName<QLabel>(alarm, QStringLiteral("weg10"))->styleSheet().contains("red"));
  }

  void damagedFileIsReported() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    // Eleven identical bytes; opening them must report one message that names the file and leave
    // the system empty.
    sorvanta::test::WriteAll(dir.File("kaputt.prd"), std::vector<std::uint8_t>(11, 7));
    StartedWindow window(dir.Dir());
    fileAnswers_ = {QString::fromStdString(dir.File("kaputt.prd"))};
    window.findChild<QAction*>(QStringLiteral("Systemffnen1"))->trigger();
    QCOMPARE(shown_.size(), std::size_t{1});
    QVERIFY(shown_[0].text.find("kaputt.prd") != std::string::npos);
    QVERIFY(window.workspace().system.Empty());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
