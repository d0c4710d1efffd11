// The percent filter editors: what the buttons put into the grid, what the keys do, and what OK
// and the copy and file buttons store and the main window then shows.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "core/files/record_codec.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/filters/percent_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class PercentEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  // Editor k as "Proz. Filter k" on the main window opens it.
  static QWidget* Open(StartedWindow& w, int k) {
    const QString button = k == 1 ? QStringLiteral("prozbut") : QStringLiteral("prozbut%1").arg(k);
    Find<QPushButton>(w.centralWidget(), button)->click();
    const QString name =
        k == 1 ? QStringLiteral("TProzform") : QStringLiteral("TProzform%1").arg(k);
    auto* editor = Find<QWidget>(&w, name);
    [&] { QVERIFY(editor->isVisible()); }();
    return editor;
  }
  static QTableWidget* Grid(QWidget* editor) { return Find<QTableWidget>(editor, "Blockgrid"); }
  static QStringList Line(QWidget* editor, int game) {
    QStringList cells;
    for (int column = 0; column < 3; ++column) {
      cells << Grid(editor)->item(game - 1, column)->text();
    }
    return cells;
  }
  static void Click(QWidget* parent, const char* name) {
    Find<QPushButton>(parent, QString::fromUtf8(name))->click();
  }
  static QString Text(QWidget* parent, const char* name) {
    return Find<QLineEdit>(parent, QString::fromUtf8(name))->text();
  }
  static bool MainBox(StartedWindow& w, const char* name) {
    return Find<QCheckBox>(w.centralWidget(), QString::fromUtf8(name))->isChecked();
  }
  static QString MainLabel(StartedWindow& w, const char* name) {
    return Find<QLabel>(w.centralWidget(), QString::fromUtf8(name))->text();
  }

 private slots:
  // Tendencies 3, 2, 0 in every game become 60, 40, 0; "Y" suggests 51 and 53 (11 x 52 / 11).
  void tipPlanThroughPercentConversionToOk() {
    TempDir dir;
    StartedWindow window(dir);
    window.session().Run(&window, [](sorvanta::Workspace& ws) {
      for (int game = 1; game <= 11; ++game) {
        sorvanta::ToggleTip(ws, game, 1, 3);
        sorvanta::ToggleTip(ws, game, 0, 2);
      }
      return sorvanta::Outcome::Of(sorvanta::Touched::Plan);
    });
    QWidget* editor = Open(window, 1);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Prozform1"));
    QCOMPARE(Grid(editor)->rowCount(), 11);
    QCOMPARE(Grid(editor)->horizontalHeaderItem(1)->text(), QStringLiteral("0"));
    QCOMPARE(Line(editor, 1), (QStringList{"0", "0", "0"}));

    Click(editor, "Button2");
    QCOMPARE(Line(editor, 1), (QStringList{"3", "2", "0"}));
    Click(editor, "Button1");
    QCOMPARE(Line(editor, 1), (QStringList{"60", "40", "0"}));
    QCOMPARE(Line(editor, 11), (QStringList{"60", "40", "0"}));
    QVERIFY(window.ws().filters.percent[0].values[0] == 0.0);  // nothing stored before OK

    Grid(editor)->setCurrentCell(0, 0);
    QTest::keyClick(Grid(editor), 'Y');
    QCOMPARE(Text(editor, "Edit1"), QStringLiteral("51"));
    QCOMPARE(Text(editor, "Edit2"), QStringLiteral("53"));
    QVERIFY(!Grid(editor)->indexWidget(Grid(editor)->currentIndex()));  // "Y" is not typed
    QCOMPARE(Line(editor, 1), (QStringList{"60", "40", "0"}));

    Find<QCheckBox>(editor, "aktiv")->setChecked(true);
    Click(editor, "BitBtn1");
    QVERIFY(!editor->isVisible());
    const sorvanta::TPercentRecord& p1 = window.ws().filters.percent[0];
    QCOMPARE(p1.Value(11, 1), 60.0);
    QCOMPARE(p1.Value(11, 0), 40.0);
    QCOMPARE(p1.lower, 51.0);
    QCOMPARE(p1.upper, 53.0);
    QVERIFY(p1.IsActive());
    QVERIFY(window.ws().modified);
    QVERIFY(MainBox(window, "CheckBox3"));
    QCOMPARE(MainLabel(window, "Label11"), QStringLiteral("aus 1"));
    QCOMPARE(Find<QSpinBox>(window.centralWidget(), "SpinEdit1")->value(), 1);
    QVERIFY(answers_->shown.empty());
  }

  // Typed keys: "." becomes ",", letters are refused, Enter ends nothing, an empty cell opened
  // for editing starts as "0"; a wrong text at OK keeps the window open with its message.
  void keysAndAWrongTextAtOk() {
    TempDir dir;
    StartedWindow window(dir);
    QWidget* editor = Open(window, 2);
    QCOMPARE(Find<QLabel>(editor, "Label1")->text(), QStringLiteral("Mindetstens"));
    auto* lower = Find<QLineEdit>(editor, "Edit1");
    lower->clear();
    QTest::keyClicks(lower, "4a5.5");
    QTest::keyClick(lower, Qt::Key_Return);
    QCOMPARE(lower->text(), QStringLiteral("45,5"));
    QVERIFY(editor->isVisible());

    QTableWidget* grid = Grid(editor);
    grid->item(2, 1)->setText(QString());
    grid->setCurrentCell(2, 1);
    grid->editItem(grid->item(2, 1));
    auto* cell = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    QVERIFY(cell);
    QCOMPARE(cell->text(), QStringLiteral("0"));
    cell->selectAll();
    QTest::keyClicks(cell, "7.x5");
    QTest::keyClick(cell, Qt::Key_Enter);
    QCOMPARE(cell->text(), QStringLiteral("7,5"));
    QVERIFY(grid->indexWidget(grid->currentIndex()));  // still editing

    Find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("6O"));
    Click(editor, "BitBtn1");
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("„6O“ ist kein gültiger Gleitkommawert."));
    QVERIFY(editor->isVisible());
    QCOMPARE(window.ws().filters.percent[1].lower, 45.5);  // stored before the wrong text
  }

  // "Blockladen" stores at once; Cancel leaves the copy, and the main window shows it.
  void blockLoadingCopiesAnEarlierFilter() {
    TempDir dir;
    StartedWindow window(dir);
    window.session().Run(&window, [](sorvanta::Workspace& ws) {
      sorvanta::TPercentRecord p2;
      p2.Value(4, 2) = 33.0;
      p2.upper = 70.0;
      p2.active = 1;
      return sorvanta::ReplacePercentRecord(ws, 2, p2);
    });
    QWidget* editor = Open(window, 3);
    auto* source = Find<QSpinBox>(editor, "SpinEdit1");
    QCOMPARE(source->maximum(), 2);
    source->setValue(2);
    Click(editor, "Button3");
    QCOMPARE(Line(editor, 4), (QStringList{"0", "0", "33"}));
    QCOMPARE(Text(editor, "Edit2"), QStringLiteral("70"));
    QVERIFY(Find<QCheckBox>(editor, "aktiv")->isChecked());
    Click(editor, "BitBtn2");
    QVERIFY(!editor->isVisible());
    QCOMPARE(window.ws().filters.percent[2], window.ws().filters.percent[1]);
    QVERIFY(MainBox(window, "CheckBox5"));
    QCOMPARE(MainLabel(window, "Label11"), QStringLiteral("aus 2"));

    // Window 5 has no or-link to offer.
    QWidget* fifth = Open(window, 5);
    QVERIFY(!Find<QCheckBox>(fifth, "CheckBox1")->isVisibleTo(fifth));
  }

  // Window 4 reads the first record of a ".PRZ" file into P4: values with 4 digits, bounds and
  // flags as stored. A file too short for a record loads nothing and says why.
  void externalBlockFromAPrzFile() {
    TempDir dir;
    StartedWindow window(dir);
    sorvanta::TPercentRecord stored;
    stored.Value(1, 1) = 100.0 / 3;
    stored.Value(2, 0) = 12.0;
    stored.lower = 20.0;
    stored.upper = 45.5;
    stored.active = 1;
    sorvanta::ByteWriter out;
    sorvanta::WritePercentRecord(out, stored);
    sorvanta::WritePercentRecord(out, sorvanta::TPercentRecord{});  // only the first counts
    sorvanta::test::WriteAll(dir.File("block.PRZ"), out.Data());
    std::vector<std::uint8_t> shortFile = out.Data();
    shortFile.resize(355);
    sorvanta::test::WriteAll(dir.File("kurz.PRZ"), shortFile);

    QWidget* editor = Open(window, 4);
    answers_->files = {QString::fromStdString(dir.File("block.PRZ"))};
    Click(editor, "extblock");
    QCOMPARE(answers_->fileRequests.at(0).filter, QStringLiteral("ProzBlock|*.PRZ"));
    QCOMPARE(Line(editor, 1), (QStringList{"33.33", "0", "0"}));
    QCOMPARE(Line(editor, 2), (QStringList{"0", "12", "0"}));
    QCOMPARE(Text(editor, "Edit2"), QStringLiteral("45,5"));
    QCOMPARE(window.ws().filters.percent[3], stored);
    QVERIFY(window.ws().modified);
    QVERIFY(MainBox(window, "CheckBox6"));

    answers_->files = {QString::fromStdString(dir.File("kurz.PRZ"))};
    Click(editor, "extblock");
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(window.ws().filters.percent[3], stored);
    Click(editor, "extblock");  // cancelled: nothing happens
    QCOMPARE(answers_->shown.size(), std::size_t{1});
  }
};

QTEST_MAIN(PercentEditorTest)
#include "percent_editor_test.moc"
