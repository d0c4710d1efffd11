// The progress window of a computation: it covers the main window, moves its bar with the
// work, and "Abbruch" stops the computation; selected tips that no row carries are shown in
// the warning window afterwards.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/app/missing_tips_window.h"
#include "ui/app/progress_window.h"
#include "ui/main_window/tip_plan_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class ProgressWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:

  // The bar shows the share of the work done, from 0 at the start of each stage.
  void barFollowsTheShareOfTheWork() {
    TempDir dir;
    StartedWindow window(dir);
    sorvanta::ui::ProgressWindow* progress = window.progressWindow();
    auto* bar = Find<QProgressBar>(progress, "ProgressBar1");
    progress->Begin();
    QCOMPARE(bar->value(), 0);
    progress->SetShare(250, 1000);
    QCOMPARE(bar->value(), bar->maximum() / 4);
    progress->SetShare(1000, 1000);
    QCOMPARE(bar->value(), bar->maximum());
    progress->SetShare(0, 1000);  // the next stage starts again
    QCOMPARE(bar->value(), 0);
    progress->SetCount(120);
    QCOMPARE(Find<QLabel>(progress, "Label3")->text(), QStringLiteral("120"));
    QCOMPARE(progress->geometry(), window.geometry());

    // What a computation reports reaches the window once events are served again.
    sorvanta::ui::WindowProgress reports(*progress);
    reports.Report(40);
    reports.Advance(750, 1000);
    QTest::qWait(60);
    QVERIFY(!reports.ShouldAbort());
    QCOMPARE(bar->value(), bar->maximum() * 3 / 4);
    QCOMPARE(Find<QLabel>(progress, "Label3")->text(), QStringLiteral("40"));
    progress->End();
  }

  // The search for the smallest system: the count stays at the candidates of the expansion,
  // and below it the best rows so far and the seconds left; the next computation hides both.
  void searchShowsTheBestRowsAndTheTimeLeft() {
    TempDir dir;
    StartedWindow window(dir);
    sorvanta::ui::ProgressWindow* progress = window.progressWindow();
    auto* best = Find<QLabel>(progress, "BesteLoesung");
    auto* left = Find<QLabel>(progress, "Restzeit");
    progress->Begin();
    QVERIFY(best->isHidden() && left->isHidden());
    {
      sorvanta::ui::WindowProgress reports(*progress);
      reports.Report(730);  // rows through the filters
      reports.SearchBegins(sorvanta::SmallestBudget{10, 0, 1});
      QVERIFY(!best->isHidden() && !left->isHidden());
      QCOMPARE(best->text(), QStringLiteral("Beste Lösung: noch keine"));
      reports.Report(81);
      reports.Advance(2500, 10000);  // milliseconds of the ten seconds
      QTest::qWait(60);
      QVERIFY(!reports.ShouldAbort());
      QCOMPARE(best->text(), QStringLiteral("Beste Lösung: 81 Reihen"));
      QCOMPARE(left->text(), QStringLiteral("noch 8 s"));
      QCOMPARE(Find<QLabel>(progress, "Label3")->text(), QStringLiteral("730"));
      reports.Advance(10000, 10000);
      QTest::qWait(60);
      reports.ShouldAbort();
      QCOMPARE(left->text(), QStringLiteral("noch 0 s"));
    }
    progress->End();

    // A search by steps has no clock to show.
    progress->Begin();
    QVERIFY(best->isHidden() && left->isHidden());
    sorvanta::ui::WindowProgress steps(*progress);
    steps.SearchBegins(sorvanta::SmallestBudget{10, 500, 1});
    QVERIFY(!best->isHidden());
    QVERIFY(left->isHidden());
    progress->End();
  }

  void abortedComputationAndMissingTips() {
    TempDir dir;
    StartedWindow window(dir);
    window.tipPlanEditor()->Open();
    for (int game = 1; game <= 11; ++game) {
      for (int sign : {1, 0, 2}) {
        Find<QPushButton>(window.tipPlanEditor(), QStringLiteral("tipb%1%2").arg(game).arg(sign))
            ->click();
      }
    }
    Find<QRadioButton>(window.centralWidget(), "Gewinngarantie3")->setChecked(true);
    // "Abbruch" as soon as the progress window serves events.
    QTimer::singleShot(0, window.progressWindow(), [&window] {
      Find<QPushButton>(window.progressWindow(), "Button1")->click();
    });
    Find<QPushButton>(window.centralWidget(), "Start")->click();
    QVERIFY(!window.progressWindow()->isVisible());
    QCOMPARE(window.ws().system.Size(), 0u);  // the reduction keeps nothing
    QCOMPARE(answers_->modalsRun, (std::vector<QString>{QStringLiteral("TAlarm")}));
    auto* alarm = window.findChild<sorvanta::ui::MissingTipsWindow*>();
    QCOMPARE(alarm->windowTitle(), QStringLiteral("Alarm"));
    // Every selected tip is listed, game by game; the reduction kept none, so all are red.
    for (int game = 1; game <= 11; ++game) {
      QStringList signs;
      for (int position = 0; position < 3; ++position) {
        auto* tip = Find<QLabel>(alarm, QStringLiteral("weg%1%2").arg(game).arg(position));
        signs << tip->text();
        QVERIFY(tip->styleSheet().contains("red"));
      }
      signs.sort();
      QCOMPARE(signs, (QStringList{"0", "1", "2"}));
    }
  }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
