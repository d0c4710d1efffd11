// The main window as a user meets it: the start, the evening's computation, the file commands
// and the closing question.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "core/compute/progress.h"
#include "core/compute/smallest.h"
#include "core/workspace/compute_commands.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/progress_window.h"
#include "ui/app/session.h"
#include "ui/main_window/tip_plan_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

class MainWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  static QWidget* Panels(StartedWindow& w) { return w.centralWidget(); }
  static QString Text(StartedWindow& w, const char* label) {
    return Find<QLabel>(Panels(w), QString::fromUtf8(label))->text();
  }
  static void Click(StartedWindow& w, const char* button) {
    Find<QPushButton>(Panels(w), QString::fromUtf8(button))->click();
  }
  static void TipButton(StartedWindow& w, int game, int sign) {
    Find<QPushButton>(w.tipPlanEditor(), QStringLiteral("tipb%1%2").arg(game).arg(sign))->click();
  }
  // Tip 1 in every game, the first `wide` games with all three tips.
  static void WidePlan(StartedWindow& w, int wide) {
    w.session().Run(&w, [wide](sorvanta::Workspace& ws) {
      for (int game = 1; game <= 11; ++game) {
        sorvanta::ToggleTip(ws, game, 1, 5);
        if (game <= wide) {
          sorvanta::ToggleTip(ws, game, 0, 3);
          sorvanta::ToggleTip(ws, game, 2, 2);
        }
      }
      return sorvanta::Outcome::Of(sorvanta::Touched::Plan);
    });
  }
  // The filtered full system ("Garantiesystem" with all games right), then the rows of
  // "Garantiesystem" with one game wrong.
  static std::size_t GuaranteeRows(StartedWindow& w, sorvanta::TipSystem& candidates) {
    Find<QRadioButton>(Panels(w), "Gewinngarantie1")->setChecked(true);
    Click(w, "Start");
    candidates = w.ws().system;
    Find<QRadioButton>(Panels(w), "Gewinngarantie2")->setChecked(true);
    Click(w, "Start");
    return w.ws().system.Size();
  }

 private slots:

  void startsWithTheWorkFilesAndNoMessage() {
    TempDir dir;
    StartedWindow window(dir);
    QCOMPARE(window.windowTitle(), QStringLiteral("Sorvanta"));
    QVERIFY(answers_->shown.empty());
    QCOMPARE(Text(window, "StaticText1"), QStringLiteral("Es Fehlen noch Tips"));
    QCOMPARE(Text(window, "StaticText2"),
             QString::fromStdString("RIZIVUR: " + dir.Dir() + "AKTUELLEWOCHE.TTD"));
    QCOMPARE(Find<QRadioButton>(Panels(window), "Gewinngarantie1")->text(), QStringLiteral("11"));
    QCOMPARE(Find<QRadioButton>(Panels(window), "Gewinngarantie5")->text(), QStringLiteral("7"));
    QVERIFY(Text(window, "Label1").isEmpty());
    for (const char* name : {"tpbuton", "Start", "VerteiltipB", "Differenzsystem", "Filterbut",
                             "Button2", "Button3", "nfgbut", "NSBut", "qbbutton", "Pvorgbut"}) {
      Find<QPushButton>(Panels(window), QString::fromUtf8(name));
    }
    Find<QAction>(&window, QStringLiteral("ReihendieOptionenerflleneliminieren1"));
  }

  // With its frame (about 30 pixels of title bar) the window fits a 1366 x 768 screen.
  void fitsASmallScreen() {
    TempDir dir;
    StartedWindow window(dir);
    QVERIFY2(window.minimumSizeHint().width() <= 1340 && window.minimumSizeHint().height() <= 700,
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(window.minimumSizeHint().width())
                            .arg(window.minimumSizeHint().height())));
    QVERIFY(window.width() <= 1340 && window.height() <= 710);
  }

  void reportsAMissingWorkFileAndStaysUsable() {
    TempDir dir;
    StartedWindow window(dir, false);
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QVERIFY(answers_->shown[0].text.find("schein.dat") != std::string::npos);
    QVERIFY(window.isVisible());
    QCOMPARE(window.ws().gameCount, 11);
  }

  // The evening: 11 games, two with two tips, guarantee 10, show the rows, save and reopen.
  void typicalEvening() {
    TempDir dir;
    StartedWindow window(dir);
    Click(window, "tpbuton");
    QVERIFY(window.tipPlanEditor()->isVisible());
    for (int game = 1; game <= 11; ++game) TipButton(window, game, 1);
    TipButton(window, 2, 0);
    TipButton(window, 7, 2);
    QCOMPARE(Text(window, "StaticText1"), QStringLiteral("VOLLSYSTEM: 4 Reihen"));

    Find<QRadioButton>(Panels(window), "Gewinngarantie2")->setChecked(true);
    Click(window, "Start");
    QCOMPARE(Text(window, "Label1"), QStringLiteral("2"));
    QVERIFY(answers_->modalsRun.empty());  // every selected tip is in the system

    Click(window, "Button2");
    auto* grid = Find<QTableView>(Panels(window), "stringgrid1");
    QCOMPARE(grid->model()->columnCount(), 2);
    QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), QStringLiteral("1"));
    QCOMPARE(grid->model()->headerData(10, Qt::Vertical).toInt(), 11);
    QCOMPARE(Text(window, "Label7"), QStringLiteral("Reihe: 1"));

    answers_->files = {QString::fromStdString(dir.File("abend.prd"))};
    Trigger(window, "Systemspeichernunter1");
    QCOMPARE(sorvanta::test::ReadAll(dir.File("abend.prd")).size(), 22u);
    answers_->files = {QString::fromStdString(dir.File("abend.prd"))};
    Trigger(window, "System1");
    QCOMPARE(window.ws().system.Size(), 2u);
    QCOMPARE(Text(window, "Label1"), QStringLiteral("2"));
    QVERIFY(answers_->shown.empty());

    // Printing through the print dialog, into a PDF file where there is no printer.
    const QString pdf = QString::fromStdString(dir.File("scheine.pdf"));
    answers_->modal = [&pdf](QDialog* dialog) {
      auto* print = qobject_cast<QPrintDialog*>(dialog);
      if (!print) return int(QDialog::Rejected);
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(pdf);
      return int(QDialog::Accepted);
    };
    Click(window, "Button3");
    QCOMPARE(sorvanta::test::PdfPages(sorvanta::test::ReadAll(pdf.toStdString())), 1);
    QVERIFY(answers_->shown.empty());

    // "Alles speichern" writes the plan with its filters and the system, each under its name.
    const char* const setFiles[] = {"AKTUELLEWOCHE.TTD", "AKTUELLEWOCHE.TbD", "AKTUELLEWOCHE.blD",
                                    "AKTUELLEWOCHE.seq", "AKTUELLEWOCHE.tzw", "abend.prd"};
    for (const char* name : setFiles)
      QVERIFY(QFile::remove(QString::fromStdString(dir.File(name))));
    Trigger(window, "AllesSpeichern1");
    QVERIFY(answers_->shown.empty());
    for (const char* name : setFiles)
      QVERIFY2(QFile::exists(QString::fromStdString(dir.File(name))), name);
    QCOMPARE(sorvanta::test::ReadAll(dir.File("abend.prd")).size(), 22u);
    sorvanta::Workspace reopened;
    QVERIFY(sorvanta::OpenPlanSet(reopened, dir.File("AKTUELLEWOCHE.TTD")));
    QCOMPARE(reopened.FullSystem().size, 4u);
  }

  // The other computations of the main window, each driven once: "Differenzsystem" with
  // difference 3, "Verteilung nach Tippplan" and "Zufallsgenerator" with a given count, and
  // "Filtern" over the rows of the system.
  void theOtherComputations() {
    TempDir dir;
    StartedWindow window(dir);
    window.session().Run(&window, [](sorvanta::Workspace& ws) {
      for (int game = 1; game <= 11; ++game) {
        sorvanta::ToggleTip(ws, game, 1, 5);
        if (game <= 4) sorvanta::ToggleTip(ws, game, 0, 3);
      }
      return sorvanta::Outcome::Of(sorvanta::Touched::Plan);
    });
    QCOMPARE(Text(window, "StaticText1"), QStringLiteral("VOLLSYSTEM: 16 Reihen"));
    Find<QRadioButton>(Panels(window), "dif3")->setChecked(true);
    Click(window, "Differenzsystem");
    const sorvanta::TipSystem& kept = window.ws().system;
    QVERIFY(kept.Size() > 1);
    for (std::size_t a = 0; a < kept.Size(); ++a) {
      for (std::size_t b = a + 1; b < kept.Size(); ++b) {
        QVERIFY(sorvanta::RowDistance(kept.Row(a), kept.Row(b)) >= 3);
      }
    }
    QCOMPARE(Text(window, "Label1"), QString::number(kept.Size()));

    Find<QRadioButton>(Panels(window), "vzButton")->setChecked(true);
    QCOMPARE(Find<QPushButton>(Panels(window), "Start")->text(),
             QStringLiteral("Zufallsgenerator"));
    Find<QLineEdit>(Panels(window), "Edit1")->setText(QStringLiteral("5"));
    Click(window, "VerteiltipB");
    QCOMPARE(window.ws().system.Size(), 5u);
    Click(window, "Start");
    QCOMPARE(Text(window, "Label1"), QStringLiteral("5"));

    // "Filtern" with a sign change window that only the rows without any change pass.
    Find<QSpinBox>(Panels(window), "tzmaxspin")->setValue(1);
    Find<QSpinBox>(Panels(window), "TZminspin")->setValue(0);
    Find<QRadioButton>(Panels(window), "GGbutton")->setChecked(true);
    Click(window, "Filterbut");
    for (std::size_t r = 0; r < window.ws().system.Size(); ++r) {
      const auto row = window.ws().system.Row(r);
      int changes = 0;
      for (std::size_t g = 1; g < row.size(); ++g) changes += row[g] != row[g - 1];
      QVERIFY(changes <= 1);
    }
    QCOMPARE(Text(window, "Label1"), QString::number(window.ws().system.Size()));
    QVERIFY(answers_->shown.empty());
  }

  // "Minimalsystem" beside "Garantiesystem": the same guarantee with fewer rows, every row of the
  // filtered full system within one game of a row; the warning for missing tips as after
  // "Garantiesystem"; only in guarantee mode.
  void smallestSystem() {
    TempDir dir;
    StartedWindow window(dir);
    auto* smallest = Find<QPushButton>(Panels(window), "Minimalsystem");
    auto* seconds = Find<QSpinBox>(Panels(window), "Rechenzeit");
    QCOMPARE(smallest->text(), QStringLiteral("Minimalsystem"));
    QCOMPARE(Text(window, "RechenzeitLabel"), QStringLiteral("Rechenzeit (s)"));
    QCOMPARE(seconds->value(), 10);
    QCOMPARE(seconds->minimum(), 1);

    // One game with three tips: one row covers all three, so two tips are in no row.
    WidePlan(window, 1);
    Find<QRadioButton>(Panels(window), "Gewinngarantie2")->setChecked(true);
    Click(window, "Minimalsystem");
    QCOMPARE(window.ws().system.Size(), 1u);
    QCOMPARE(Text(window, "Label1"), QStringLiteral("1"));
    QCOMPARE(answers_->modalsRun, (std::vector<QString>{QStringLiteral("TAlarm")}));
    answers_->modalsRun.clear();

    // Four games with three tips: 81 rows, which nine cover within one game.
    Trigger(window, "Neu1");
    WidePlan(window, 4);
    sorvanta::TipSystem candidates;
    const std::size_t guaranteeRows = GuaranteeRows(window, candidates);
    QCOMPARE(candidates.Size(), 81u);
    Click(window, "Minimalsystem");
    const sorvanta::TipSystem& rows = window.ws().system;
    QCOMPARE(rows.Size(), 9u);
    QVERIFY(rows.Size() < guaranteeRows);
    QVERIFY(sorvanta::VerifyCover(candidates, rows, 1));
    QCOMPARE(Text(window, "Label1"), QStringLiteral("9"));
    QVERIFY(answers_->modalsRun.empty());
    QVERIFY(!window.progressWindow()->isVisible());

    // A given count keeps no guarantee: its "Reihenanzahl" takes the place of the time.
    QVERIFY(smallest->isEnabled() && seconds->isVisible());
    Find<QRadioButton>(Panels(window), "vzButton")->setChecked(true);
    QVERIFY(!smallest->isEnabled());
    QVERIFY(!seconds->isVisible());
    QVERIFY(Find<QLineEdit>(Panels(window), "Edit1")->isVisible());
    Find<QRadioButton>(Panels(window), "GGbutton")->setChecked(true);
    QVERIFY(smallest->isEnabled());
    QVERIFY(seconds->isVisible());
    QVERIFY(answers_->shown.empty());
  }

  // "Abbruch" while the search runs keeps the smallest system found so far, a cover all the
  // same; until then the progress window showed the best rows and the seconds left.
  void smallestSystemAborted() {
    TempDir dir;
    StartedWindow window(dir);
    WidePlan(window, 6);
    sorvanta::TipSystem candidates;
    const std::size_t guaranteeRows = GuaranteeRows(window, candidates);
    Find<QSpinBox>(Panels(window), "Rechenzeit")->setValue(60);
    sorvanta::ui::ProgressWindow* progress = window.progressWindow();
    bool covered = false;
    QString best;
    QString left;
    // "Abbruch" once the window shows a first verified system.
    QTimer watch;
    connect(&watch, &QTimer::timeout, progress, [&] {
      const QString shown = Find<QLabel>(progress, "BesteLoesung")->text();
      if (!progress->isVisible() || !shown.endsWith(QStringLiteral(" Reihen"))) return;
      watch.stop();
      covered = true;
      best = shown;
      left = Find<QLabel>(progress, "Restzeit")->text();
      Find<QPushButton>(progress, "Button1")->click();
    });
    watch.start(20);
    QElapsedTimer clock;
    clock.start();
    Click(window, "Minimalsystem");
    QVERIFY(clock.elapsed() < 30000);
    QVERIFY(covered);
    const auto bestRows =
        QRegularExpression(QStringLiteral("^Beste Lösung: (\\d+) Reihen$")).match(best);
    QVERIFY2(bestRows.hasMatch(), qPrintable(best));
    const auto seconds = QRegularExpression(QStringLiteral("^noch (\\d+) s$")).match(left);
    QVERIFY2(seconds.hasMatch(), qPrintable(left));
    QVERIFY(seconds.captured(1).toInt() >= 1 && seconds.captured(1).toInt() <= 60);

    const sorvanta::TipSystem& rows = window.ws().system;
    QVERIFY(sorvanta::VerifyCover(candidates, rows, 1));
    QVERIFY(rows.Size() <= bestRows.captured(1).toULongLong());
    QVERIFY(rows.Size() < guaranteeRows);
    QCOMPARE(Text(window, "Label1"), QString::number(rows.Size()));
    QVERIFY(!progress->isVisible());
    QVERIFY(answers_->shown.empty());
  }

  // One coupon's rows at a time; "Reihe: " names the first visible row as the grid scrolls.
  void rowGridShowsOneCouponAndItsFirstRow() {
    TempDir dir;
    StartedWindow window(dir);
    sorvanta::test::WriteAll(dir.File("viele.prd"), std::vector<std::uint8_t>(11 * 40, 1));
    answers_->files = {QString::fromStdString(dir.File("viele.prd"))};
    Trigger(window, "System1");
    Click(window, "Button2");
    auto* grid = Find<QTableView>(Panels(window), "stringgrid1");
    for (const auto& [action, rows] : {std::pair{"reihenz1", 12}, std::pair{"reihenz3", 8},
                                       std::pair{"Reihenz4", 6}, std::pair{"reihenz2", 10}}) {
      Trigger(window, action);
      QCOMPARE(window.ws().rowsPerCoupon, rows);
      // The last row of the coupon shows whole, and nothing of the next.
      const int width = grid->viewport()->width();
      QCOMPARE(grid->columnAt(width - 1), rows - 1);
      QVERIFY(grid->columnViewportPosition(rows - 1) + grid->columnWidth(rows - 1) <= width);
    }
    grid->horizontalScrollBar()->setValue(12);
    QCOMPARE(Text(window, "Label7"), QStringLiteral("Reihe: 13"));
    grid->horizontalScrollBar()->setValue(0);
    QCOMPARE(Text(window, "Label7"), QStringLiteral("Reihe: 1"));
  }

  void titleFollowsThePlanFileName() {
    TempDir dir;
    StartedWindow window(dir);
    answers_->files = {QString::fromStdString(dir.File("samstag.TTD"))};
    Trigger(window, "Speichernunter1");
    QCOMPARE(Text(window, "StaticText2"),
             QString::fromStdString("RIZIVUR: " + dir.File("samstag.TTD")));
    Trigger(window, "Neu1");
    QCOMPARE(Text(window, "StaticText2"), QStringLiteral("RIZIVUR NEU"));
    QVERIFY(Text(window, "Label1").isEmpty());
  }

  // A file refused for its length never becomes the system file name, and "Alles speichern"
  // asks before an empty system replaces a stored one.
  void aRefusedSystemFileIsNeverSavedOver() {
    TempDir dir;
    StartedWindow window(dir);
    const std::vector<std::uint8_t> stored(11 * 30, 2);
    sorvanta::test::WriteAll(dir.File("meintip.prd"), stored);
    sorvanta::test::WriteAll(dir.File("zwoelf.prd"), std::vector<std::uint8_t>(12, 1));
    answers_->files = {QString::fromStdString(dir.File("zwoelf.prd"))};
    Trigger(window, "Systemffnen1");
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("Spielezahlen stimmen nicht überein"));
    QCOMPARE(answers_->shown[0].detail,
             dir.File("zwoelf.prd") + ": 12 Bytes, kein Vielfaches von 11");  // the box's detail
    QCOMPARE(window.ws().files.system, dir.File("meintip.prd"));

    answers_->answer = QMessageBox::No;
    Trigger(window, "AllesSpeichern1");
    QCOMPARE(answers_->shown.back().caption, std::string("Frage"));
    QCOMPARE(sorvanta::test::ReadAll(dir.File("meintip.prd")), stored);
    answers_->answer = QMessageBox::Yes;
    Trigger(window, "Systemspeichern1");
    QVERIFY(sorvanta::test::ReadAll(dir.File("meintip.prd")).empty());
  }

  // A set read only in part is never saved over unasked: "speichern" asks for a name and the
  // files that were not read keep their contents; a damaged coupon settings file hides nothing.
  void saveAfterAFailedLoadAsksForAName() {
    TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    {
      sorvanta::Workspace saved(dir.Dir());
      sorvanta::NewPlan(saved);
      sorvanta::ChooseGameCount(saved, 13);
      QVERIFY(sorvanta::SavePlanSetAs(saved, dir.File("AKTUELLEWOCHE.TTD")));
      QVERIFY(sorvanta::SavePlanSetAs(saved, dir.File("kurz.TTD")));
    }
    sorvanta::test::WriteAll(dir.File("schein.dat"), {1, 2, 3});
    StartedWindow window(dir, false);
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QVERIFY(answers_->shown[0].text.find("schein.dat") != std::string::npos);
    QCOMPARE(window.ws().gameCount, 13);  // the work plan was read all the same
    answers_->shown.clear();

    auto tbd = sorvanta::test::ReadAll(dir.File("kurz.TbD"));
    tbd.pop_back();
    sorvanta::test::WriteAll(dir.File("kurz.TbD"), tbd);
    const auto seq = sorvanta::test::ReadAll(dir.File("kurz.seq"));
    answers_->files = {QString::fromStdString(dir.File("kurz.TTD"))};
    Trigger(window, "ffnen1");
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(Text(window, "StaticText2"), QStringLiteral("RIZIVUR NEU"));
    answers_->fileRequests.clear();
    Trigger(window, "Speichern1");  // cancelled in the name dialog
    QCOMPARE(answers_->fileRequests.size(), std::size_t{1});
    QVERIFY(answers_->fileRequests[0].save);
    QCOMPARE(sorvanta::test::ReadAll(dir.File("kurz.seq")), seq);
    QCOMPARE(sorvanta::test::ReadAll(dir.File("kurz.TbD")), tbd);
  }

  // What "Start" computes in the window is what the saved set computes when it is opened
  // afresh (as the command line does): every setting that filters is saved with the set.
  void startEqualsTheSavedSetOpenedAfresh() {
    TempDir dir;
    StartedWindow window(dir);
    window.session().Run(&window, [](sorvanta::Workspace& ws) {
      for (int game = 1; game <= 11; ++game) {
        sorvanta::ToggleTip(ws, game, 1, 5);
        if (game <= 7) sorvanta::ToggleTip(ws, game, game % 2 == 0 ? 0 : 2, 3);
      }
      sorvanta::TBlockRecord block;
      for (int game = 1; game <= 6; ++game) block.SetMark(game, 1, true);
      block.minHits = 2;
      block.maxHits = 5;
      block.maxRun = 11;
      block.active = 1;
      sorvanta::AddBlock(ws, block);
      sorvanta::AddSequence(ws, {"1*1", 0, 3, false});
      sorvanta::SetSignChangeBound(ws, sorvanta::SignChangeBound::Min1, 2);
      sorvanta::SetSignChangeBound(ws, sorvanta::SignChangeBound::Max1, 8);
      return sorvanta::Outcome::Of(sorvanta::Touched::Everything);
    });
    answers_->files = {QString::fromStdString(dir.File("abend.TTD"))};
    Trigger(window, "Speichernunter1");
    Find<QRadioButton>(Panels(window), "Gewinngarantie2")->setChecked(true);
    Click(window, "Start");
    QVERIFY(answers_->shown.empty());
    QVERIFY(window.ws().system.Size() > 1);

    sorvanta::Workspace fresh;
    QVERIFY(sorvanta::OpenPlanSet(fresh, dir.File("abend.TTD")));
    sorvanta::ComputeSettings settings;
    settings.wrongGames = 1;
    sorvanta::NoProgress quiet;
    QVERIFY(sorvanta::RunStart(fresh, settings, quiet).computed);
    QCOMPARE(fresh.system, window.ws().system);
  }

  void newPlanAndTheClosingQuestion() {
    TempDir dir;
    {
      StartedWindow window(dir);
      window.close();
      QVERIFY(answers_->shown.empty());  // an unchanged set asks nothing
    }
    {
      StartedWindow window(dir);
      Trigger(window, "Neu1");
      QCOMPARE(Text(window, "StaticText2"), QStringLiteral("RIZIVUR NEU"));
      QVERIFY(window.tipPlanEditor()->isVisible());
      window.close();
      QCOMPARE(answers_->shown.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(answers_->shown[0].text),
               QStringLiteral("Sollen Tippplan/-filter gespeichert werden?"));
      QCOMPARE(QString::fromStdString(answers_->shown[0].caption), QStringLiteral("Frage"));
    }
  }

  void damagedFileIsReported() {
    TempDir dir;
    sorvanta::test::WriteAll(dir.File("kaputt.prd"), std::vector<std::uint8_t>(11, 7));
    StartedWindow window(dir);
    answers_->files = {QString::fromStdString(dir.File("kaputt.prd"))};
    Trigger(window, "Systemffnen1");
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QVERIFY(answers_->shown[0].text.find("kaputt.prd") != std::string::npos);
    QVERIFY(window.ws().system.Empty());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
