// What a user meets before any command: window titles exactly as given, Qt's own dialogs in
// German, and the help entries showing their topics.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/app/application.h"
#include "ui/app/help_window.h"
#include "ui/main_window/tip_plan_editor.h"

using sorvanta::test::Find;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

class ApplicationTest : public sorvanta::test::WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    sorvanta::ui::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  void titlesReadExactlyAsGiven() {
    TempDir dir;
    StartedWindow window(dir);
    window.tipPlanEditor()->Open();
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Sorvanta"));
    QCOMPARE(window.tipPlanEditor()->windowHandle()->title(), QStringLiteral("Tipplan"));
  }

  void standardButtonsSpeakGerman() {
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove('&'), QStringLiteral("Ja"));
    QCOMPARE(buttons.button(QDialogButtonBox::No)->text().remove('&'), QStringLiteral("Nein"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'),
             QStringLiteral("Abbrechen"));
  }

  // Each entry of "Hilfe" shows the window at its own topic: the topics stand in this order in
  // the text, so each entry scrolls further down than the one before.
  void helpEntriesShowTheirTopics() {
    TempDir dir;
    StartedWindow window(dir);
    auto* help = window.helpWindow();
    auto* browser = Find<QTextBrowser>(help, "HelpText");
    const QString text = help->Text();
    QVERIFY(!text.trimmed().isEmpty());
    int previous = -1;
    for (const char* entry : {"Hilfe2", "Programmberblick1", "Info1"}) {
      help->hide();
      browser->verticalScrollBar()->setValue(0);
      Trigger(window, entry);
      QVERIFY2(help->isVisible(), entry);
      const int at = browser->verticalScrollBar()->value();
      QVERIFY2(at > previous, entry);
      previous = at;
    }
    QVERIFY(previous > 0);
    for (const char* topic : {"Inhalt", "Überblick", "Info"}) {
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
    }
  }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
