// The filter display: shown by the view menu, drawing the current group and following its
// changes, hidden by "Neu".

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "core/workspace/filter_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/filters/filter_display.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

namespace {

sorvanta::ui::FilterDisplay* DisplayOf(StartedWindow& w) {
  return w.findChild<sorvanta::ui::FilterDisplay*>();
}

// The texts the window draws now, each as "x,y:text".
QStringList TextsDrawn(sorvanta::ui::FilterDisplay* display) {
  display->grab();  // paints the table as the screen would
  QStringList texts;
  for (const auto& text : display->Drawn().texts) {
    texts << QStringLiteral("%1,%2:%3")
                 .arg(text.x)
                 .arg(text.y)
                 .arg(QString::fromStdString(text.text));
  }
  return texts;
}

void AddBlock(StartedWindow& w, const sorvanta::TBlockRecord& block) {
  w.session().Run(&w, [&](sorvanta::Workspace& ws) { return sorvanta::AddBlock(ws, block); });
}

}  // namespace

class FilterDisplayTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void madeWithTheMainWindow() {
    TempDir dir;
    StartedWindow window(dir);
    auto* shown = window.findChild<sorvanta::ui::FilterDisplay*>();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Filteranzeige"));
  }

  // Two blocks of 11 games: game labels, a column per block with its signs in the order 1, 0, 2,
  // "or" after an or-linked block's number, its bounds at the foot; the window fits the table.
  void drawsTheCurrentGroup() {
    TempDir dir;
    StartedWindow window(dir);
    sorvanta::TBlockRecord first;
    first.SetMark(3, 1, true);
    first.SetMark(3, 2, true);
    first.maxHits = 11;
    first.active = 1;
    sorvanta::TBlockRecord second;
    second.SetMark(10, 0, true);
    second.minHits = 1;
    second.maxHits = 2;
    second.orLink = 1;
    AddBlock(window, first);
    AddBlock(window, second);

    Trigger(window, "Filteranzeige1");
    auto* display = DisplayOf(window);
    QVERIFY(display->isVisible());
    QCOMPARE(display->size(), QSize(2 * 45 + 80, 11 * 25 + 85));
    const QStringList texts = TextsDrawn(display);
    QCOMPARE(texts.mid(0, 2), (QStringList{"1,25:Sp. 1", "1,45:Sp. 2"}));
    QCOMPARE(texts.mid(8, 3), (QStringList{"1,185:Sp. 9", "1,205:Sp.10", "1,225:Sp.11"}));
    QCOMPARE(texts.mid(11), (QStringList{"60,1:1.", "55,65:1", "75,65:2", "55,245:0-11",
                                         "105,1:2. or ", "110,205:0", "100,245:1-2"}));

    // And it reaches the screen: ink where block 1 has its signs of game 3, none at game 4.
    const QImage table = Find<QWidget>(display, "anzfeld")->grab().toImage();
    const auto inked = [&table](const QRect& area) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          if (qGray(table.pixel(x, y)) < 128) return true;
        }
      }
      return false;
    };
    QVERIFY(inked(QRect(55, 65, 30, 16)));
    QVERIFY(!inked(QRect(50, 85, 45, 16)));
  }

  // A tip button changes every block of the group: the display follows at once; another tab
  // shows its own group; "Neu" hides the display and unchecks its menu item.
  void followsTheGroupAndHidesOnNew() {
    TempDir dir;
    StartedWindow window(dir);
    sorvanta::TBlockRecord block;
    block.maxHits = 11;
    block.active = 1;
    AddBlock(window, block);
    auto* item = Find<QAction>(&window, "Filteranzeige1");
    item->trigger();
    auto* display = DisplayOf(window);
    QCOMPARE(TextsDrawn(display).size(), 11 + 2);

    Find<QSpinBox>(window.centralWidget(), "Spielz1")->setValue(4);
    Find<QPushButton>(window.centralWidget(), "But21")->click();
    QVERIFY(TextsDrawn(display).contains(QStringLiteral("75,85:2")));

    Find<QPushButton>(window.centralWidget(), "nfgbut")->click();
    QCOMPARE(display->width(), 80);
    QCOMPARE(TextsDrawn(display).size(), 11);
    Find<QTabWidget>(window.centralWidget(), "PageControl2")->setCurrentIndex(0);
    QCOMPARE(display->width(), 45 + 80);
    QVERIFY(TextsDrawn(display).contains(QStringLiteral("75,85:2")));

    Trigger(window, "Neu1");
    QVERIFY(!display->isVisible());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(display->isVisible());
    item->trigger();
    QVERIFY(!display->isVisible());
  }

  void doubleClickSavesItsPicture() {
    TempDir dir;
    StartedWindow window(dir);
    Trigger(window, "Filteranzeige1");
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Dir()));
    QTest::mouseDClick(DisplayOf(window), Qt::LeftButton, {}, QPoint(3, 3));
    QDir::setCurrent(before);
    QVERIFY(QFile::exists(QString::fromStdString(dir.File("Filteranzeige.BMP"))));
  }
};

QTEST_MAIN(FilterDisplayTest)
#include "filter_display_test.moc"
