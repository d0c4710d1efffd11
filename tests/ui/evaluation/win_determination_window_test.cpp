// The win determination window: results picked with the buttons, "Start" with its tally, detail
// lines and coupon places, the figures of a complete result, the results kept per game count.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <vector>

#include "core/decimal.h"
#include "core/filters/row_test.h"
#include "core/workspace/plan_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/evaluation/win_determination_window.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

using Row = std::vector<std::uint8_t>;

// 13 rows of 11 games: rows 1-10 all "1", rows 11 and 12 with a "0" at game 3, row 13 with "2" at
// games 1 and 2. No row carries "0" at game 1.
std::vector<Row> KnownRows() {
  std::vector<Row> rows(13, Row(11, 1));
  rows[10][2] = 0;
  rows[11][2] = 0;
  rows[12][0] = 2;
  rows[12][1] = 2;
  return rows;
}

void LoadSystem(StartedWindow& window, const TempDir& dir, sorvanta::test::Answers& answers,
                const std::vector<Row>& rows) {
  std::vector<std::uint8_t> bytes;
  for (const Row& row : rows) bytes.insert(bytes.end(), row.begin(), row.end());
  sorvanta::test::WriteAll(dir.File("woche.prd"), bytes);
  answers.files = {QString::fromStdString(dir.File("woche.prd"))};
  Trigger(window, "System1");
  QCOMPARE(window.ws().system.Size(), rows.size());
}

// Opens "Gewinnermittlung" from the menu; `use` works in it as a user would, then it is closed.
void InWindow(StartedWindow& window, sorvanta::test::Answers& answers,
              const std::function<void(QDialog*)>& use) {
  answers.modal = [use](QDialog* shown) {
    shown->show();
    use(shown);
    shown->hide();
    return int(QDialog::Rejected);
  };
  Trigger(window, "Gewinn1");
}

void Pick(QDialog* w, int game, int sign) {
  Find<QAbstractButton>(w, QStringLiteral("tipb%1%2").arg(game).arg(sign))->click();
}

QString Shown(QDialog* w, const QString& name) { return Find<QLabel>(w, name)->text(); }

QString Result(QDialog* w, int game) { return Shown(w, QStringLiteral("Spiel_%1").arg(game)); }

bool Red(QDialog* w, int game) {
  return Find<QLabel>(w, QStringLiteral("Spiel_%1").arg(game))->styleSheet().contains("red");
}

// "Fehlerzahl_1" .. "Fehlerzahl_n": the counts for 0 .. n-1 wrong games.
QStringList Tally(QDialog* w, int games) {
  QStringList counts;
  for (int g = 1; g <= games; ++g) counts << Shown(w, QStringLiteral("Fehlerzahl_%1").arg(g));
  return counts;
}

QStringList Details(QDialog* w, int line) {
  auto* list = Find<QComboBox>(w, QStringLiteral("gew_%1").arg(line));
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

QPushButton* Button(QDialog* w, const char* name) {
  return Find<QPushButton>(w, QString::fromUtf8(name));
}

}  // namespace

class WinDeterminationWindowTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::WinDeterminationWindow*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Gewinnermittlung"));
  }

  // Every result "1": the tally by wrong games, the detail lines with their padded numbers and
  // their places on coupons of the chosen size, and the odds and percent figures.
  void startCountsTheRowsAndPlacesThemOnCoupons_data() {
    QTest::addColumn<QString>("couponAction");
    QTest::addColumn<QString>("lastRow");
    QTest::addColumn<QString>("eleventhRow");
    QTest::newRow("12 per coupon") << "reihenz1"
                                   << "13: 2 2 1 1 1 1 1 1 1 1 1 S:2 R:1"
                                   << "11: 1 1 0 1 1 1 1 1 1 1 1 S:1 R:11";
    QTest::newRow("10 per coupon") << "reihenz2"
                                   << "13: 2 2 1 1 1 1 1 1 1 1 1 S:2 R:3"
                                   << "11: 1 1 0 1 1 1 1 1 1 1 1 S:2 R:1";
  }
  void startCountsTheRowsAndPlacesThemOnCoupons() {
    QFETCH(QString, couponAction);
    QFETCH(QString, lastRow);
    QFETCH(QString, eleventhRow);
    TempDir dir;
    StartedWindow window(dir);
    LoadSystem(window, dir, *answers_, KnownRows());
    Trigger(window, couponAction.toUtf8().constData());
    InWindow(window, *answers_, [&](QDialog* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Gewinnermittlung"));
      QCOMPARE(Shown(w, "Sp_11"), QStringLiteral("SP.11"));
      QCOMPARE(Shown(w, "Fehler_1"), QStringLiteral("0 Fehler"));
      QCOMPARE(Shown(w, "Fehler_11"), QStringLiteral("10 Fehler"));
      QCOMPARE(Result(w, 1), QStringLiteral("?"));
      QCOMPARE(Shown(w, "Fehlerzahl_1"), QString());
      QVERIFY(!sorvanta::test::Has<QLabel>(w, "Spiel_12"));
      QVERIFY(!sorvanta::test::Has<QComboBox>(w, "gew_1"));

      for (int game = 1; game <= 11; ++game) Pick(w, game, 1);
      Find<QCheckBox>(w, "Detailangaben")->click();
      Button(w, "Start")->click();

      QCOMPARE(Tally(w, 11), (QStringList{"10", "2", "1", "0", "0", "0", "0", "0", "0", "0", "0"}));
      const QStringList correct = Details(w, 1);
      QCOMPARE(correct.size(), 10);
      QCOMPARE(correct.front().left(18), QStringLiteral(" 1: 1 1 1 1 1 1 1 "));
      QCOMPARE(Details(w, 2).size(), 2);
      QCOMPARE(Details(w, 2).front(), eleventhRow);
      QCOMPARE(Details(w, 3), QStringList{lastRow});
      QCOMPARE(Find<QComboBox>(w, "gew_3")->currentText(), lastRow);
      QVERIFY(Details(w, 4).isEmpty());

      QVERIFY(Button(w, "Filtercheck")->isEnabled());
      const std::vector<std::uint8_t> result(11, 1);
      const auto& ws = window.ws();
      QCOMPARE(Shown(w, "Gewinnquote"), QString::fromStdString(sorvanta::FormatG(
                                            sorvanta::OddsProduct(result, ws.filters.odds), 6)));
      for (int k = 1; k <= 5; ++k) {
        const auto mean =
            sorvanta::PercentMean(result, ws.filters.percent[static_cast<std::size_t>(k - 1)]);
        QCOMPARE(Shown(w, QStringLiteral("Proz%1").arg(k)),
                 QString::fromStdString(sorvanta::FormatG(mean, 5)));
      }
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!window.ws().modified);
  }

  // A pick no row carries shows red at once; an open game counts for no row, leaves the figures as
  // they were and keeps the filter check shut.
  void openGamesAndPicksTheSystemLacks() {
    TempDir dir;
    StartedWindow window(dir);
    LoadSystem(window, dir, *answers_, KnownRows());
    InWindow(window, *answers_, [&](QDialog* w) {
      Pick(w, 1, 0);
      QCOMPARE(Result(w, 1), QStringLiteral("0"));
      QVERIFY(Red(w, 1));
      Pick(w, 1, 2);
      QCOMPARE(Result(w, 1), QStringLiteral("2"));
      QVERIFY(!Red(w, 1));
      for (int game = 2; game <= 10; ++game) Pick(w, game, 1);
      Button(w, "Start")->click();
      // Game 11 open: rows 1-10 and 13 miss one game, rows 11 and 12 two.
      QCOMPARE(Tally(w, 11), (QStringList{"0", "11", "2", "0", "0", "0", "0", "0", "0", "0", "0"}));
      QCOMPARE(Result(w, 11), QStringLiteral("?"));
      QVERIFY(!Button(w, "Filtercheck")->isEnabled());
      QCOMPARE(Shown(w, "Gewinnquote"), QStringLiteral("Gewinnquote"));
      QCOMPARE(Shown(w, "Proz3"), QStringLiteral("Proz. 3"));
    });
    QVERIFY(!QTest::currentTestFailed());
  }

  // Results count from "Start" on and stay with their game count while the window lives; a pick
  // without "Start" is gone once the window closes; "Neu" forgets them all.
  void resultsStayPerGameCount() {
    TempDir dir;
    StartedWindow window(dir);
    InWindow(window, *answers_, [&](QDialog* w) {
      for (int game = 1; game <= 11; ++game) Pick(w, game, game % 3);
      Button(w, "Start")->click();
      QCOMPARE(Tally(w, 11).front(), QStringLiteral("0"));  // the empty system
      Pick(w, 4, 2);
      // Ticking "Detailangaben" keeps what is picked.
      Find<QCheckBox>(w, "Detailangaben")->click();
      QCOMPARE(Result(w, 4), QStringLiteral("2"));
      Find<QCheckBox>(w, "Detailangaben")->click();
    });
    auto& session = window.session();
    session.Run(&window, [](sorvanta::Workspace& ws) { return ChooseGameCount(ws, 13); });
    InWindow(window, *answers_, [&](QDialog* w) {
      QCOMPARE(Shown(w, "Sp_13"), QStringLiteral("SP.13"));
      QCOMPARE(Result(w, 1), QStringLiteral("?"));
      QCOMPARE(Result(w, 13), QStringLiteral("?"));
      QVERIFY(!Button(w, "Filtercheck")->isEnabled());
    });
    session.Run(&window, [](sorvanta::Workspace& ws) { return ChooseGameCount(ws, 11); });
    InWindow(window, *answers_, [&](QDialog* w) {
      QVERIFY(!sorvanta::test::Has<QLabel>(w, "Spiel_12"));
      QStringList results;
      for (int game = 1; game <= 11; ++game) results << Result(w, game);
      QCOMPARE(results, (QStringList{"1", "2", "0", "1", "2", "0", "1", "2", "0", "1", "2"}));
      QVERIFY(!Red(w, 4));
      QVERIFY(Button(w, "Filtercheck")->isEnabled());
      Button(w, "Neu")->click();
      QCOMPARE(Result(w, 1), QStringLiteral("?"));
      QCOMPARE(Result(w, 11), QStringLiteral("?"));
      QVERIFY(!Button(w, "Filtercheck")->isEnabled());
    });
    QVERIFY(!QTest::currentTestFailed());
  }

  // A double-click on the window's background saves its picture as "gewinnermit.BMP".
  void doubleClickSavesItsPicture() {
    TempDir dir;
    StartedWindow window(dir);
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Dir()));
    InWindow(window, *answers_,
             [](QDialog* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(2, 2)); });
    QDir::setCurrent(before);
    QVERIFY(!QImage(QString::fromStdString(dir.File("gewinnermit.BMP"))).isNull());
  }
};

QTEST_MAIN(WinDeterminationWindowTest)
#include "win_determination_window_test.moc"
