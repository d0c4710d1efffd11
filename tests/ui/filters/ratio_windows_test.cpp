// The ratio condition list and its editor: a condition joins with the editor's OK, a double-click
// edits the condition clicked, and the check mark switches it in "Start".

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/session.h"
#include "ui/filters/ratio_list_window.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

class RatioWindowsTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  static QWidget* OpenList(StartedWindow& w) {
    Find<QPushButton>(w.centralWidget(), "Pvorgbut")->click();
    return Find<QWidget>(&w, "TPrExtraform");
  }
  static QListWidget* List(QWidget* list) { return Find<QListWidget>(list, "CheckListBox1"); }
  static QDialog* Editor(QWidget* list) { return Find<QDialog>(list, "TProzblockverhltnisform"); }
  // Fills the editor as a user would and presses OK.
  static void Fill(QWidget* editor, int left, int right, const char* percentage) {
    Find<QSpinBox>(editor, "SpinEdit1")->setValue(left);
    Find<QSpinBox>(editor, "SpinEdit2")->setValue(right);
    auto* edit = Find<QLineEdit>(editor, "Edit1");
    edit->clear();
    QTest::keyClicks(edit, percentage);
    Find<QPushButton>(editor, "BitBtn1")->click();
  }
  static void DoubleClick(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    // The first click of a double-click presses the item, as a real mouse does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // "Garantiesystem" with the guarantee of every game right, which keeps every row that passes.
  // Rows that lose a selected tip bring the warning window, which the answers close.
  static QString Start(StartedWindow& w) {
    Find<QRadioButton>(w.centralWidget(), "Gewinngarantie1")->setChecked(true);
    Find<QPushButton>(w.centralWidget(), "Start")->click();
    return Find<QLabel>(w.centralWidget(), "Label1")->text();
  }

 private slots:
  void aConditionAddedEditedAndSwitchedOff() {
    TempDir dir;
    StartedWindow window(dir);
    // Four rows: games 1 and 2 tipped 1 or 0. P1 gives tip 1 of game 1 the value 50, every other
    // value is 0.
    window.session().Run(&window, [](sorvanta::Workspace& ws) {
      for (int game = 1; game <= 11; ++game) sorvanta::ToggleTip(ws, game, 1, 3);
      sorvanta::ToggleTip(ws, 1, 0, 2);
      sorvanta::ToggleTip(ws, 2, 0, 2);
      sorvanta::TPercentRecord p1;
      p1.Value(1, 1) = 50.0;
      return sorvanta::ReplacePercentRecord(ws, 1, p1);
    });
    QCOMPARE(Start(window), QStringLiteral("4"));

    QWidget* listWindow = OpenList(window);
    QVERIFY(listWindow->isVisible());
    QCOMPARE(listWindow->windowTitle(), QStringLiteral("Prozentfilterextras"));
    Find<QPushButton>(listWindow, "Button1")->click();
    QDialog* editor = Editor(listWindow);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->windowTitle(), QStringLiteral("Prozblockverhältnis"));
    // Until its OK the condition is nowhere.
    QCOMPARE(List(listWindow)->count(), 0);
    QVERIFY(window.ws().filters.ratioConditions.empty());
    QCOMPARE(Start(window), QStringLiteral("4"));

    // PF2 > PF1 + 0 %: P2 is 0 everywhere, so no row meets it.
    Fill(editor, 2, 1, "0");
    QVERIFY(!editor->isVisible());
    QCOMPARE(List(listWindow)->count(), 1);
    QCOMPARE(List(listWindow)->item(0)->text(), QStringLiteral("PF2>PF1+0%"));
    QCOMPARE(List(listWindow)->item(0)->checkState(), Qt::Checked);
    QVERIFY(window.ws().modified);
    QCOMPARE(Start(window), QStringLiteral("0"));

    // A second one, unchecked, then the first edited by a double-click: PF1 > PF2 + 2,5 % holds
    // where game 1 is tipped 1.
    Find<QPushButton>(listWindow, "Button1")->click();
    Fill(editor, 1, 2, "5");
    QCOMPARE(List(listWindow)->item(1)->text(), QStringLiteral("PF1>PF2+5%"));
    List(listWindow)->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!window.ws().filters.ratioConditions[1].active);
    answers_->modalsRun.clear();  // "Start" warned of the tips the rows lost
    answers_->modal = [](QDialog* dialog) {
      if (dialog->objectName() != QStringLiteral("TProzblockverhltnisform")) {
        return int(QDialog::Rejected);
      }
      [&] {
        QCOMPARE(Find<QSpinBox>(dialog, "SpinEdit1")->value(), 2);
        QCOMPARE(Find<QSpinBox>(dialog, "SpinEdit2")->value(), 1);
        QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("0"));
      }();
      Fill(dialog, 1, 2, "2.5");
      return dialog->result();
    };
    DoubleClick(List(listWindow), 0);
    QCOMPARE(answers_->modalsRun, (std::vector<QString>{"TProzblockverhltnisform"}));
    answers_->modal = nullptr;
    QCOMPARE(List(listWindow)->item(0)->text(), QStringLiteral("PF1>PF2+2,5%"));
    QCOMPARE(List(listWindow)->item(1)->text(), QStringLiteral("PF1>PF2+5%"));
    QCOMPARE(window.ws().filters.ratioConditions.size(), std::size_t{2});
    QCOMPARE(Start(window), QStringLiteral("2"));

    List(listWindow)->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(Start(window), QStringLiteral("4"));
    QVERIFY(answers_->shown.empty());
  }

  // The percentage takes digits, "," (also typed as "."), "-"; a text that is not a number keeps
  // the editor open with its message.
  void thePercentageKeysAndAWrongText() {
    TempDir dir;
    StartedWindow window(dir);
    QWidget* listWindow = OpenList(window);
    Find<QPushButton>(listWindow, "Button1")->click();
    QDialog* editor = Editor(listWindow);
    auto* edit = Find<QLineEdit>(editor, "Edit1");
    QTest::keyClicks(edit, "-1x.5%");
    QCOMPARE(edit->text(), QStringLiteral("-1,5"));
    edit->setText(QStringLiteral("1,5-"));
    Find<QPushButton>(editor, "BitBtn1")->click();
    QCOMPARE(answers_->shown.size(), std::size_t{1});
    QCOMPARE(answers_->shown[0].text, std::string("„1,5-“ ist kein gültiger Gleitkommawert."));
    QVERIFY(editor->isVisible());
    QVERIFY(window.ws().filters.ratioConditions.empty());
  }
};

QTEST_MAIN(RatioWindowsTest)
#include "ratio_windows_test.moc"
