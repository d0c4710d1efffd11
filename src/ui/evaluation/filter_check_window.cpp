/*
 * Shows which blocks of the workspace's filter groups a result row fails: one tab per group that
 * CheckFilters reports, with a verdict line above. Open clears the tabs, builds a page per
 * reported group and shows the window modeless and in front. hideEvent clears the pages again when
 * the window is closed rather than minimised, so each opening checks afresh. Each page is a grid
 * of labels inside a scroll area that scrolls only sideways.
 */
#include "ui/evaluation/filter_check_window.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/app/session.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// A centred label; each heading, sign and limit on a page is made through it.
QLabel* Cell(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

FilterCheckWindow::FilterCheckWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TFiltercheck"));
  setWindowTitle(QStringLiteral("Filtercheck"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  verdict_ = NamedLabel(QStringLiteral("StaticText1"), QString(), this);
  pages_ = Named(new QTabWidget(this), QStringLiteral("regcontrol"));
  layout->addWidget(verdict_);
  layout->addWidget(pages_, 1);
}

void FilterCheckWindow::Open(std::span<const std::uint8_t> result) {
  RemovePages();
  const FilterCheckReport report = CheckFilters(result, session_.workspace().filters.groups);
  // The result holds one sign per game, so its length is the game count for the number column and
  // the limit lines.
  const int gameCount = static_cast<int>(result.size());
  for (const FilterCheckPage& page : report.pages) {
    pages_->addTab(BuildPage(page, gameCount), QString::fromStdString(page.name));
  }
  verdict_->setText(QString::fromStdString(report.verdict));
  // With no page reported only the verdict shows.
  pages_->setVisible(!report.pages.empty());
  // The window is fitted to the new pages before it shows.
  adjustSize();
  show();
  raise();
  activateWindow();
}

// The label with the group's count of failing blocks, then the blocks side by side: the heading,
// the result's sign per game (red where the block marks it) and the block's limits. The game
// numbers run down the left so that each line can be read across; many blocks scroll sideways.
QWidget* FilterCheckWindow::BuildPage(const FilterCheckPage& page, int gameCount) {
  auto* widget = Named(new QWidget(), QString::fromStdString(page.name));
  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(NamedLabel(QString::fromStdString(page.labelName),
                               QString::fromStdString(page.labelText), widget));
  auto* content = new QWidget();
  auto* grid = new QGridLayout(content);
  grid->setHorizontalSpacing(fontMetrics().horizontalAdvance(QLatin1Char('M')));
  for (int game = 1; game <= gameCount; ++game) {
    auto* number = new QLabel(QStringLiteral("%1.").arg(game), content);
    number->setEnabled(false);
    grid->addWidget(number, game, 0, Qt::AlignRight);
  }
  int column = 1;
  // Each block takes two columns for its pair of limits; three blocks sit at columns 1, 3 and 5.
  for (std::size_t b = 0; b < page.blocks.size(); ++b, column += 2) {
    const FailedBlock& block = page.blocks[b];
    const QString id = QString::number(b + 1);
    grid->addWidget(Named(Cell(block.heading, content), QStringLiteral("heading") + id), 0, column,
                    1, 2);
    for (std::size_t g = 0; g < block.games.size(); ++g) {
      QLabel* sign =
          Named(Cell(block.games[g].text, content), QStringLiteral("tip%1_%2").arg(id).arg(g + 1));
      sign->setStyleSheet(block.games[g].hit ? QStringLiteral("color: red;")
                                             : QStringLiteral("color: black;"));
      grid->addWidget(sign, static_cast<int>(g) + 1, column, 1, 2);
    }
    for (std::size_t line = 0; line < block.limits.size(); ++line) {
      for (std::size_t c = 0; c < 2; ++c) {
        QLabel* cell = Named(Cell(block.limits[line][c], content),
                             QStringLiteral("limit%1_%2_%3").arg(id).arg(line + 1).arg(c + 1));
        cell->setFrameShape(QFrame::Box);
        // Limit lines start below the last game line, at gameCount + 1.
        grid->addWidget(cell, gameCount + 1 + static_cast<int>(line), column + static_cast<int>(c));
      }
    }
  }
  // The column after the last block takes the spare width, so the blocks stay packed at the left.
  grid->setColumnStretch(column, 1);
  auto* scroll = new QScrollArea(widget);
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every game line shows; only the blocks scroll.
  scroll->setMinimumHeight(content->sizeHint().height() +
                           scroll->horizontalScrollBar()->sizeHint().height());
  layout->addWidget(scroll, 1);
  return widget;
}

void FilterCheckWindow::RemovePages() {
  while (pages_->count() > 0) {
    QWidget* page = pages_->widget(0);
    // removeTab does not delete the page widget, so it is deleted here.
    pages_->removeTab(0);
    delete page;
  }
}

// Closed, not minimized: the pages go, the next opening checks afresh.
void FilterCheckWindow::hideEvent(QHideEvent* event) {
  // A spontaneous hide comes from the window system, as on minimising, and keeps the pages.
  if (!event->spontaneous()) RemovePages();
  QDialog::hideEvent(event);
}

}  // namespace sorvanta::ui
