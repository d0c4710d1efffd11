#include "ui/main_window/filter_group_tabs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/decimal.h"
#include "core/filters/block_editing.h"
#include "core/filters/group_lists.h"
#include "ui/app/session.h"
#include "ui/widgets/min_max_spins.h"
#include "ui/widgets/named.h"
#include "ui/widgets/tab_pages.h"

namespace sorvanta::ui {

FilterGroupTabs::FilterGroupTabs(Session& session, const FilterWindows& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(
      NamedButton(QStringLiteral("nfgbut"), QStringLiteral("Neue Filtergruppe"), this));
  buttons->addWidget(
      NamedButton(QStringLiteral("Filterweg"), QStringLiteral("Filtergruppe löschen"), this));
  auto* transfer =
      NamedButton(QStringLiteral("UebertrBT"), QStringLiteral("Übertrag Filtergruppe"), this);
  auto* source = NamedSpin(QStringLiteral("Ubertrspin"), 1, 1, 1, this);
  transfer->hide();
  source->hide();
  buttons->addWidget(transfer);
  buttons->addWidget(source);
  buttons->addStretch();
  layout->addLayout(buttons);
  tabs_ = Named(new QTabWidget(this), QStringLiteral("PageControl2"));
  layout->addWidget(tabs_);
  connect(&session_, &Session::Changed, this, &FilterGroupTabs::Redraw);
  Redraw(Touched::Everything);
}

FilterGroupTabs::GroupTab FilterGroupTabs::BuildTab(int g) {
  GroupTab tab;
  tab.page = Named(new QWidget(), QStringLiteral("Filtergruppe%1").arg(g));
  const QString ids = QString::number(g);
  auto* layout = new QGridLayout(tab.page);
  layout->setVerticalSpacing(2);
  tab.blocks = Named(new QListWidget(tab.page), "listbox" + ids);
  tab.blocks->setFont(QFont(QStringLiteral("Monospace")));
  tab.blocks->setMinimumHeight(60);
  layout->addWidget(tab.blocks, 0, 0, 1, 9);
  layout->setColumnStretch(8, 1);  // the controls keep their size; the list takes the width
  layout->addWidget(NamedButton("neuerblock" + ids, QStringLiteral("&Neuer Block"), tab.page), 1, 0,
                    1, 2);
  auto* change = NamedButton("blockanders" + ids, QStringLiteral("Block &ändern"), tab.page);
  auto* remove = NamedButton("blockweg" + ids, QStringLiteral("Block l&öschen"), tab.page);
  auto* removeAll = NamedButton("ABLB" + ids, QStringLiteral("&Alle Blöcke löschen"), tab.page);
  // Editing the blocks comes with the filter editors; until then these stay disabled.
  for (QWidget* unwired : {static_cast<QWidget*>(change), static_cast<QWidget*>(remove),
                           static_cast<QWidget*>(removeAll)}) {
    unwired->setEnabled(false);
  }
  layout->addWidget(change, 1, 2, 1, 2);
  layout->addWidget(remove, 1, 4, 1, 2);
  layout->addWidget(removeAll, 1, 6, 1, 2);
  const char* tipNames[] = {"But1", "Butx", "But2", "Butnix"};
  const char* tipCaptions[] = {"1", "0", "2", "-"};
  for (int i = 0; i < 4; ++i) {
    auto* button = NamedButton(QString::fromUtf8(tipNames[i]) + ids,
                               QString::fromUtf8(tipCaptions[i]), tab.page);
    button->setMaximumWidth(32);
    layout->addWidget(button, 2, i);
  }
  layout->addWidget(NamedLabel("inSpiel" + ids, QStringLiteral("in Spiel"), tab.page), 2, 4);
  layout->addWidget(NamedSpin("Spielz" + ids, 1, 14, 1, tab.page), 2, 5);
  tab.hitBlocks = new MinMaxSpins({QStringLiteral("Richtige Blöcke mindestens"), "Grminspin"},
                                  {QStringLiteral("höchstens"), "Grmaxspin"}, g, tab.page);
  layout->addWidget(tab.hitBlocks, 3, 0, 1, 8);
  // The group's bounds of the five percent filters, side by side.
  for (int k = 1; k <= kPercentFilterCount; ++k) {
    const QString caption =
        g == 1 ? QStringLiteral("Proz. Filter %1").arg(k) : QStringLiteral("Proz.Filter %1").arg(k);
    const auto index = static_cast<std::size_t>(k - 1);
    tab.lower[index] = Named(new QLineEdit(tab.page), QStringLiteral("Prozmin%1%2").arg(k).arg(g));
    tab.upper[index] = Named(new QLineEdit(tab.page), QStringLiteral("Prozmax%1%2").arg(k).arg(g));
    tab.lower[index]->setMaximumWidth(70);
    tab.upper[index]->setMaximumWidth(70);
    const int row = 4 + (k - 1) % 3;
    const int column = (k - 1) / 3 * 4;
    layout->addWidget(NamedLabel(QStringLiteral("ProzLabel%1%2").arg(k).arg(g), caption, tab.page),
                      row, column, 1, 2);
    layout->addWidget(tab.lower[index], row, column + 2);
    layout->addWidget(tab.upper[index], row, column + 3);
  }
  // The later tabs' captions read "Prozenfilter".
  const QString percentWord =
      g == 1 ? QStringLiteral("Prozentfilter") : QStringLiteral("Prozenfilter");
  tab.hitPercent = new MinMaxSpins(
      {QStringLiteral("Richtige %1 mindestens").arg(percentWord), QStringLiteral("Prozmin")},
      {QStringLiteral("Richtige %1 höchstens").arg(percentWord), QStringLiteral("Prozmax")}, g,
      tab.page);
  layout->addWidget(tab.hitPercent, 7, 0, 1, 8);
  tab.orLink = Named(new QCheckBox(QStringLiteral("oder nächste Filtergruppe"), tab.page),
                     "Filtergroderb" + ids);
  tab.orLink->setEnabled(false);
  layout->addWidget(tab.orLink, 8, 0, 1, 6);
  return tab;
}

void FilterGroupTabs::ShowGroup(const GroupTab& tab, const TTippfiltertyp& group, int gameCount) {
  tab.blocks->clear();
  for (std::size_t b = 0; b < group.blocks.size(); ++b) {
    auto* item = new QListWidgetItem(
        QString::fromStdString(BlockItemText(group.blocks[b], static_cast<int>(b) + 1, gameCount)),
        tab.blocks);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(group.blocks[b].active != 0 ? Qt::Checked : Qt::Unchecked);
  }
  tab.hitBlocks->Show(group.minHitBlocks, group.maxHitBlocks, HitBlockLimit(group));
  tab.hitPercent->Show(group.minHitPercent, group.maxHitPercent, kPercentFilterCount);
  for (std::size_t k = 0; k < tab.lower.size(); ++k) {
    const QSignalBlocker blockLower(tab.lower[k]);
    const QSignalBlocker blockUpper(tab.upper[k]);
    tab.lower[k]->setText(
        QString::fromStdString(FormatG(group.percentBounds[k].lower.ToDouble(), 6, ',')));
    tab.upper[k]->setText(
        QString::fromStdString(FormatG(group.percentBounds[k].upper.ToDouble(), 6, ',')));
  }
  const QSignalBlocker block(tab.orLink);
  tab.orLink->setChecked(group.orLink != 0);
}

// One tab per filter group of the model, each showing its group; the current group's tab is
// the one in front.
void FilterGroupTabs::Redraw(Touched what) {
  if (!Concerns(what, Touched::Filters | Touched::GameCount)) return;
  const Workspace& ws = session_.workspace();
  const auto& groups = ws.filters.groups;
  KeepOnePagePerGroup(
      tabs_, groups_, groups.size(), [this](int number) { return BuildTab(number); },
      [](int number) { return QStringLiteral("Filtergruppe%1").arg(number); });
  for (std::size_t g = 0; g < groups.size(); ++g) ShowGroup(groups_[g], groups[g], ws.gameCount);
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(static_cast<int>(ws.filters.currentGroup));
}

}  // namespace sorvanta::ui
