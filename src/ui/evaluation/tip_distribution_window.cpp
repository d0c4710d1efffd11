/*
 * Shows, per game, how often each tip stands in the current system, as a fixed-size read-only
 * table built from CountTips and TipCountTable at each opening. The constructor sets up an empty
 * four-column grid and a close button; Open fills and sizes the grid, then runs the dialog
 * modally. A system that cannot be counted shows its message over the parent, and the window does
 * not open.
 */
#include "ui/evaluation/tip_distribution_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/evaluation/tip_distribution.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Line 0 and column 0 are the fixed header and game numbers.
QTableWidgetItem* CountCell(const std::string& text, bool fixed) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  // Only enabled: cells can be neither selected nor edited, in line with the view's NoSelection
  // and NoEditTriggers.
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(fixed ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
  if (fixed) item->setBackground(QColor(0xd4, 0xd0, 0xc8));
  return item;
}

}  // namespace

TipDistributionWindow::TipDistributionWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TTippverteilung"));
  setWindowTitle(QStringLiteral("Tippverteilung"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  grid_ = Named(new QTableWidget(this), QStringLiteral("StringGrid1"));
  grid_->setColumnCount(4);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(grid_);
  auto* close = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignHCenter);
  // The window takes its size from the grid that Open fixes at each opening.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TipDistributionWindow::Open() {
  const Workspace& ws = session_.workspace();
  TipCounts counts;
  if (const Status status = CountTips(ws.system, ws.gameCount, counts); !status) {
    MessageBoxes::Show(parentWidget(), status.message());
    return;
  }
  const auto table = TipCountTable(counts, ws.gameCount);
  grid_->clearContents();
  // One grid line per table line, header included, so the lines follow the table rather than the
  // game count.
  grid_->setRowCount(static_cast<int>(table.size()));
  for (std::size_t line = 0; line < table.size(); ++line) {
    for (std::size_t column = 0; column < table[line].size(); ++column) {
      grid_->setItem(static_cast<int>(line), static_cast<int>(column),
                     CountCell(table[line][column], line == 0 || column == 0));
    }
  }
  // Every game shows without scrolling, however large the counts.
  grid_->resizeColumnsToContents();
  grid_->resizeRowsToContents();
  // Each column is at least the width of "00000"; a column whose widest entry is "12" still gets
  // that width.
  for (int column = 0; column < grid_->columnCount(); ++column) {
    grid_->setColumnWidth(column,
                          std::max(grid_->columnWidth(column),
                                   fontMetrics().horizontalAdvance(QStringLiteral("00000"))));
  }
  const int frame = 2 * grid_->frameWidth();
  // Fixed to the full length of its columns and lines plus frame, with scroll bars off, so the
  // whole table shows.
  grid_->setFixedSize(grid_->horizontalHeader()->length() + frame,
                      grid_->verticalHeader()->length() + frame);
  Dialogs::RunModal(this);
}

}  // namespace sorvanta::ui
