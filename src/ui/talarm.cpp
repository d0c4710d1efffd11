/*
 * Shows a dialog that lists, for each game in a MissingTips result, its tips as numbers, in red
 * and bold where they are flagged missing. The per-game labels are created by the first ShowTips
 * call that needs them, then found again by object name on later calls and reused, so the dialog
 * only grows.
 */
#include "ui/talarm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widget_lookup.h"

namespace sorvanta::ui {

TAlarm::TAlarm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Alarm"));
  setWindowTitle(QStringLiteral("Alarm"));
  auto* layout = new QVBoxLayout(this);
  auto* first = new QLabel(QStringLiteral("Achtung! Bei dieser Verkürzung Tauchen in Rot "), this);
  first->setObjectName(QStringLiteral("Label1"));
  auto* second = new QLabel(QStringLiteral("geschriebene Tipps nicht in Ihrem System vauf."), this);
  second->setObjectName(QStringLiteral("Label2"));
  layout->addWidget(first);
  layout->addWidget(second);
  lines_ = new QGridLayout();
  lines_->setHorizontalSpacing(6);
  // Column 4 is an empty stretch column that keeps the caption and the three tip columns packed to
  // the left.
  lines_->setColumnStretch(4, 1);
  layout->addLayout(lines_);
  auto* close = new QPushButton(QStringLiteral("OK"), this);
  close->setObjectName(QStringLiteral("BitBtn1"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignHCenter);
}

void TAlarm::ShowTips(const MissingTips& tips) {
  // Clearing every "weg" label first blanks the tips of games that an earlier call showed but this
  // one does not reach.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->objectName().startsWith(QStringLiteral("weg"))) label->clear();
  }
  for (std::size_t g = 0; g < tips.games.size(); ++g) {
    const int game = static_cast<int>(g) + 1;
    // Captions go in column 0 at layout row game, which leaves row 0 empty.
    if (!FindByName<QLabel>(this, QStringLiteral("Spiel_%1").arg(game))) {
      auto* caption = new QLabel(QStringLiteral("Spiel %1").arg(game), this);
      caption->setObjectName(QStringLiteral("Spiel_%1").arg(game));
      lines_->addWidget(caption, game, 0);
    }
    for (int p = 0; p < 3; ++p) {
      const QString name = QStringLiteral("weg%1%2").arg(game).arg(p);
      auto* label = FindByName<QLabel>(this, name);
      if (!label) {
        label = new QLabel(this);
        label->setObjectName(name);
        label->setFixedWidth(18);
        label->setAlignment(Qt::AlignCenter);
        lines_->addWidget(label, game, p + 1);
      }
      const auto& line = tips.games[g].tips;
      // A game with fewer than three tips leaves its remaining labels blank from the clearing
      // above.
      if (static_cast<std::size_t>(p) >= line.size()) continue;
      const ShownTip& tip = line[static_cast<std::size_t>(p)];
      label->setText(QString::number(tip.sign));
      label->setStyleSheet(tip.missing ? QStringLiteral("color: red; font-weight: bold;")
                                       : QStringLiteral("color: black;"));
    }
  }
  // Resizes the dialog to fit any lines just added.
  adjustSize();
}

}  // namespace sorvanta::ui
