#include <QLabel>
#include <QtTest>

#include "core/files/plan_set_io.h"
#include "tests/test_support.h"
#include "ui/message_boxes.h"
#include "ui/tsystemform.h"

using sorvanta::Message;
using sorvanta::ui::MessageBoxes;
using sorvanta::ui::Tsystemform;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    shown_.clear();
    MessageBoxes::SetHandler([this](const Message& m) {
      shown_.push_back(m);
      return QMessageBox::Ok;
    });
  }

  void startsWithTheWorkFilesAndNoMessage() {
    sorvanta::test::TempDir dir;
    QVERIFY(sorvanta::CreateDefaultWorkFiles(dir.Dir()));
    Tsystemform window(dir.Dir());
    window.show();
    window.Startup();
    QCOMPARE(window.windowTitle(), QStringLiteral("Sorvanta"));
    QVERIFY(shown_.empty());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(),
             QStringLiteral("Es Fehlen noch Tips"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("StaticText2"))->text(),
             QString::fromStdString("RIZIVUR: " + dir.Dir() + "AKTUELLEWOCHE.TTD"));
  }

  void reportsAMissingWorkFileAndStaysUsable() {
    sorvanta::test::TempDir dir;
    Tsystemform window(dir.Dir());
    window.show();
    window.Startup();
    QCOMPARE(shown_.size(), std::size_t{1});
    QVERIFY(shown_[0].text.find("schein.dat") != std::string::npos);
    QVERIFY(window.isVisible());
    QCOMPARE(window.workspace().gameCount, 11);
  }

 private:
  std::vector<Message> shown_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
