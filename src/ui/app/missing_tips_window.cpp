/*
 * Shows each game's selected tips, up to three per game, with the ones marked missing in bold red.
 * The grid of labels grows as it is needed: ShowTips clears every label already made, creates a
 * game's heading and tip labels the first time that game appears, and then fills them. Labels stay
 * in the layout between openings.
 */
#include "ui/app/missing_tips_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::ui {

MissingTipsWindow::MissingTipsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAlarm"));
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
  // Column 4 takes the spare width, so the heading column 0 and the tip columns 1 to 3 stay packed
  // at the left.
  lines_->setColumnStretch(4, 1);
  layout->addLayout(lines_);
  auto* close = new QPushButton(QStringLiteral("OK"), this);
  close->setObjectName(QStringLiteral("BitBtn1"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignHCenter);
}

// "weg" + game + position, made the first time a game needs it.
QLabel* MissingTipsWindow::TipLabel(int game, int position) {
  // A reference into the array, so a new label is stored in place. game is 1-based and position is
  // 0-based: game 2, position 0 is tips_[1][0], named weg20 and placed at grid row 2, column 1.
  QLabel*& label = tips_[static_cast<std::size_t>(game - 1)][static_cast<std::size_t>(position)];
  if (!label) {
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("weg%1%2").arg(game).arg(position));
    label->setFixedWidth(18);
    label->setAlignment(Qt::AlignCenter);
    lines_->addWidget(label, game, position + 1);
  }
  return label;
}

void MissingTipsWindow::ShowTips(const MissingTips& tips) {
  // Clearing first keeps signs from an earlier, longer list out of lines the new tips no longer
  // fill.
  for (auto& game : tips_) {
    for (QLabel* label : game) {
      if (label) label->clear();
    }
  }
  // Games beyond the kMaxGames slots are not shown.
  for (std::size_t g = 0; g < tips.games.size() && g < games_.size(); ++g) {
    const int game = static_cast<int>(g) + 1;
    if (!games_[g]) {
      games_[g] = new QLabel(QStringLiteral("Spiel %1").arg(game), this);
      games_[g]->setObjectName(QStringLiteral("Spiel_%1").arg(game));
      lines_->addWidget(games_[g], game, 0);
    }
    const auto& line = tips.games[g].tips;
    for (int p = 0; p < 3; ++p) {
      QLabel* label = TipLabel(game, p);
      // The label is still made for a position the line lacks, so that cell stays blank.
      if (static_cast<std::size_t>(p) >= line.size()) continue;
      const ShownTip& tip = line[static_cast<std::size_t>(p)];
      label->setText(QString::number(tip.sign));
      label->setStyleSheet(tip.missing ? QStringLiteral("color: red; font-weight: bold;")
                                       : QStringLiteral("color: black;"));
    }
  }
  // Fits the dialog to the lines now filled.
  adjustSize();
}

}  // namespace sorvanta::ui
