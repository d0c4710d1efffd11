// The help entries open the help file at their topics, and Qt's own dialogs speak German.

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/app/help_window.h"
#include "ui/app/translations.h"

using sorvanta::test::Answers;
using sorvanta::test::StartedWindow;
using sorvanta::test::TempDir;
using sorvanta::test::Trigger;

class HelpWindowTest : public QObject {
  Q_OBJECT

 private:
  // Kept in an optional so init builds a fresh Answers before each test function and cleanup
  // destroys it afterwards, so no test starts with another test's object.
  std::optional<Answers> answers_;

 private slots:
  void init() { answers_.emplace(); }
  void cleanup() { answers_.reset(); }

  void helpEntriesShowTheirTopics() {
    TempDir dir;
    StartedWindow window(dir);
    for (const char* entry : {"Hilfe2", "Programmberblick1", "Info1"}) {
      // Hiding first means the visibility check proves that this entry opened the window, not that
      // an earlier entry left it open.
      window.helpWindow()->hide();
      Trigger(window, entry);
      QVERIFY2(window.helpWindow()->isVisible(), entry);
    }
    const QString text = window.helpWindow()->Text();
    QVERIFY(!text.trimmed().isEmpty());
    for (const char* topic : {"Inhalt", "Überblick", "Info"}) {
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
    }
  }

  void standardButtonsSpeakGerman() {
    // The translations go into the running application before the button box is built, and the
    // test stops at once if loading fails.
    QVERIFY(sorvanta::ui::LoadGermanTranslations(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
    // Removing '&' drops any mnemonic marker, so a text such as "&Ja" still compares equal to
    // "Ja".
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove('&'), QStringLiteral("Ja"));
    QCOMPARE(buttons.button(QDialogButtonBox::No)->text().remove('&'), QStringLiteral("Nein"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'),
             QStringLiteral("Abbrechen"));
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
