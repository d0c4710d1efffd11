// The sequence editor, opened from the sequence tab as a user opens it.

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "core/filters/group_lists.h"
#include "core/filters/sequence_editing.h"
#include "tests/ui/ui_fixture.h"
#include "ui/main_window/sequence_tabs.h"

using sorvanta::TSeqgruptyp;
using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;

namespace {

// What the editor showed when it opened.
struct Opened {
  QString title;
  QString orLinkCaption;
  QString pattern;
  int minimum = -1;
  int maximum = -1;
  bool orLink = false;
};

struct Entry {
  const char* keys = nullptr;  // typed into the pattern field; nullptr leaves it
  int minimum = -1;            // -1 leaves the spin edit
  int maximum = -1;
  bool orLink = false;
  const char* button = "BitBtn1";
};

}  // namespace

class SequenceEditorTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private:
  static QWidget* Tabs(StartedWindow& w) { return w.findChild<sorvanta::ui::SequenceTabs*>(); }
  static QListWidget* List(StartedWindow& w, int tab) {
    return Find<QListWidget>(Tabs(w), QStringLiteral("seqlistb%1").arg(tab));
  }
  static QSpinBox* Spin(StartedWindow& w, const char* stem, int tab) {
    return Find<QSpinBox>(Tabs(w), QString::fromUtf8(stem) + QString::number(tab));
  }
  static const TSeqgruptyp& Group(StartedWindow& w, std::size_t g) {
    return w.ws().filters.sequenceGroups.at(g);
  }

  // The next editor is read into `opened`, filled from `entry` and closed with its button.
  void Answer(Opened& opened, const Entry& entry) {
    answers_->modal = [&opened, entry](QDialog* dialog) {
      dialog->show();
      auto* pattern = Find<QLineEdit>(dialog, "Edit1");
      auto* minimum = Find<QSpinBox>(dialog, "SpinEdit1");
      auto* maximum = Find<QSpinBox>(dialog, "SpinEdit2");
      auto* orLink = Find<QCheckBox>(dialog, "CheckBox1");
      opened = {dialog->windowTitle(), orLink->text(),   pattern->text(),
                minimum->value(),      maximum->value(), orLink->isChecked()};
      if (entry.keys) {
        pattern->selectAll();
        QTest::keyClick(pattern, Qt::Key_Backspace);
        QTest::keyClicks(pattern, QString::fromUtf8(entry.keys));
      }
      if (entry.minimum >= 0) minimum->setValue(entry.minimum);
      if (entry.maximum >= 0) maximum->setValue(entry.maximum);
      orLink->setChecked(entry.orLink);
      Find<QPushButton>(dialog, QString::fromUtf8(entry.button))->click();
      return dialog->result();
    };
  }

  void NewSequence(StartedWindow& w, const Entry& entry, Opened* opened = nullptr) {
    Opened seen;
    Answer(opened ? *opened : seen, entry);
    Find<QPushButton>(Tabs(w), "Neuseqbut1")->click();
  }

 private slots:
  // Blanks become wildcards, other signs are refused; the list, the bounds and the record show
  // the sequence.
  void wildcardSequence() {
    TempDir dir;
    StartedWindow window(dir);
    Opened opened;
    NewSequence(window, {"1 1x3.", 1, 2}, &opened);
    QVERIFY(answers_->modalsRun == std::vector<QString>{QStringLiteral("Tseqform")});
    QCOMPARE(opened.title, QStringLiteral("1. Sequenz"));
    QCOMPARE(opened.orLinkCaption, QStringLiteral("oder Sequenz 2"));
    QCOMPARE(opened.pattern, QString());
    QCOMPARE(opened.minimum, 0);
    QCOMPARE(opened.maximum, 9);  // 11 games: game count - 1 would be 10, the editor holds 9

    QCOMPARE(List(window, 1)->count(), 1);
    QCOMPARE(List(window, 1)->item(0)->text(), QStringLiteral("1*1  min.1  max.2"));
    QCOMPARE(List(window, 1)->item(0)->checkState(), Qt::Checked);
    const auto& sequence = Group(window, 0).sequences.at(0);
    QCOMPARE(sequence.length, 3);
    QVERIFY((sequence.symbols == std::array<std::uint8_t, 9>{1, 9, 1}));
    QCOMPARE(sequence.active, 1);
    QVERIFY(window.ws().modified);
    // A new sequence that is not or-linked raises both hit bounds by one.
    QCOMPARE(Spin(window, "seqspedmin", 1)->value(), 1);
    QCOMPARE(Spin(window, "seqspedmax", 1)->value(), 1);
    QCOMPARE(Spin(window, "seqspedmax", 1)->maximum(), 1);

    // An or-linked sequence counts with the next one: the bounds and their limit stay.
    NewSequence(window, {"**2", -1, -1, true}, &opened);
    QCOMPARE(opened.title, QStringLiteral("2. Sequenz"));
    QCOMPARE(opened.orLinkCaption, QStringLiteral("oder Sequenz 3"));
    QCOMPARE(List(window, 1)->item(1)->text(), QStringLiteral("**2  min.0  max.9 oder"));
    QCOMPARE(Spin(window, "seqspedmax", 1)->maximum(), 1);
    QCOMPARE(Group(window, 0).maxHitSequences, 1);
  }

  // Nine symbols at most; backspace is always taken.
  void patternFieldHoldsNineSymbols() {
    TempDir dir;
    StartedWindow window(dir);
    answers_->modal = [](QDialog* dialog) {
      auto* pattern = Find<QLineEdit>(dialog, "Edit1");
      QTest::keyClicks(pattern, QStringLiteral("0120120120"));
      QTest::keyClick(pattern, Qt::Key_Backspace);
      QTest::keyClicks(pattern, QStringLiteral("  "));
      Find<QPushButton>(dialog, "BitBtn1")->click();
      return dialog->result();
    };
    Find<QPushButton>(Tabs(window), "Neuseqbut1")->click();
    QCOMPARE(List(window, 1)->item(0)->text(), QStringLiteral("01201201*  min.0  max.9"));
  }

  // Nothing is stored by "Abbrechen", by OK on an empty pattern, or by deleting a new sequence.
  void closingWithoutASequenceStoresNothing() {
    const Entry entries[] = {{"1*1", 1, 2, false, "BitBtn2"},
                             {nullptr, 1, 2, false, "BitBtn1"},
                             {"1*1", 1, 2, false, "Button6"}};
    for (const Entry& entry : entries) {
      TempDir dir;
      StartedWindow window(dir);
      NewSequence(window, entry);
      QCOMPARE(answers_->modalsRun.size(), std::size_t{1});
      answers_->modalsRun.clear();
      QCOMPARE(List(window, 1)->count(), 0);
      QVERIFY(Group(window, 0).sequences.empty());
      QCOMPARE(Group(window, 0).maxHitSequences, 0);
      QVERIFY2(!window.ws().modified, entry.button);
    }
  }

  // "Sequenz ändern" and a double-click open the clicked sequence; the editor's own delete
  // button removes it and leaves the bounds but for their limit.
  void changeAndDeleteTheClickedSequence() {
    TempDir dir;
    StartedWindow window(dir);
    NewSequence(window, {"11", 0, 3});
    NewSequence(window, {"22", 1, 4});
    NewSequence(window, {"00", 2, 5});
    QListWidget* list = List(window, 1);
    auto* change = Find<QPushButton>(Tabs(window), "Seqandersb1");
    auto* remove = Find<QPushButton>(Tabs(window), "Seqlb1");
    QVERIFY(!change->isEnabled() && !remove->isEnabled());
    QCOMPARE(change->text(), QStringLiteral("Sequenz ändern"));
    QCOMPARE(remove->text(), QStringLiteral("Seuenz löschen"));

    list->setCurrentRow(1);
    QVERIFY(change->isEnabled() && remove->isEnabled());
    Opened opened;
    Answer(opened, {"2*2", -1, 6, true});
    change->click();
    QCOMPARE(opened.title, QStringLiteral("2. Sequenz"));
    QCOMPARE(opened.pattern, QStringLiteral("22"));
    QCOMPARE(opened.minimum, 1);
    QCOMPARE(opened.maximum, 4);
    QCOMPARE(list->item(1)->text(), QStringLiteral("2*2  min.1  max.6 oder"));
    QCOMPARE(list->count(), 3);
    // Now or-linked, it no longer counts: the limit falls to 2 and holds the bounds.
    QCOMPARE(Group(window, 0).minHitSequences, 2);
    QCOMPARE(Spin(window, "seqspedmax", 1)->maximum(), 2);

    Answer(opened, {nullptr, -1, -1, false, "Button6"});
    list->scrollToItem(list->item(2));
    const QPoint third = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(opened.title, QStringLiteral("3. Sequenz"));
    QCOMPARE(opened.pattern, QStringLiteral("00"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("11  min.0  max.3"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("2*2  min.1  max.6 oder"));
    QCOMPARE(Group(window, 0).minHitSequences, 1);
    QCOMPARE(Group(window, 0).maxHitSequences, 1);
    QVERIFY(!change->isEnabled());
  }

  // A double-click on the editor's background saves its picture as "seqform.BMP".
  void doubleClickSavesItsPicture() {
    TempDir dir;
    StartedWindow window(dir);
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Dir()));
    answers_->modal = [](QDialog* dialog) {
      dialog->show();
      QTest::mouseDClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
      return int(QDialog::Rejected);
    };
    Find<QPushButton>(Tabs(window), "Neuseqbut1")->click();
    QDir::setCurrent(before);
    const QImage picture(QString::fromStdString(dir.File("seqform.BMP")));
    QVERIFY(!picture.isNull());
    QVERIFY(window.ws().filters.sequenceGroups[0].sequences.empty());
  }
};

QTEST_MAIN(SequenceEditorTest)
#include "sequence_editor_test.moc"
