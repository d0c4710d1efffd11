// What a user meets before any command: window titles exactly as given, Qt's own dialogs in
// German, and the help entries showing their topics.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "tests/ui/ui_fixture.h"
#include "ui/app/application.h"
#include "ui/app/help_window.h"
#include "ui/main_window/tip_plan_editor.h"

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

  void helpEntriesShowTheirTopics() {
    TempDir dir;
    StartedWindow window(dir);
    for (const char* entry : {"Hilfe2", "Programmberblick1", "Info1"}) {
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
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
