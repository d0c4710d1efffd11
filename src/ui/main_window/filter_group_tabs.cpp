/*
 * One tab per filter group, holding its blocks, tip buttons, hit spins, percent bounds and
 * or-link. Every control change goes through RunOnGroup, which first selects the tab's group in
 * the workspace and then runs the command in the same Session::Run, so commands that act on the
 * current group reach this tab's group. Changes come back through Session::Changed into Redraw.
 * Redraw keeps one page per group, refreshes each page under signal blockers so the refresh sends
 * no commands back, and brings the current group's tab to the front. The percent bound edits
 * filter keys through DecimalKeys and keep the user's text through ShowBound.
 */
#include "ui/main_window/filter_group_tabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "core/decimal.h"
#include "core/filters/block_editing.h"
#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/group_commands.h"
#include "ui/app/session.h"
#include "ui/filters/block_editor.h"
#include "ui/widgets/min_max_spins.h"
#include "ui/widgets/named.h"
#include "ui/widgets/tab_pages.h"

namespace sorvanta::ui {

namespace {

// Past every block: the block editor opens on a new one.
constexpr std::size_t kNewBlock = std::numeric_limits<std::size_t>::max();

// The key filter of the percent bound edits: a typed "." becomes ","; of the other characters
// only digits, "," and backspace go through. Keys without a character (arrows, Delete) and
// shortcuts are left alone.
class DecimalKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key presses are filtered; every other event goes on.
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys without text (arrows, Delete) and Backspace go through.
    if (text.isEmpty() || key->key() == Qt::Key_Backspace) return false;
    // Shortcuts such as Ctrl+C and Ctrl+V are not filtered.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (text == QStringLiteral(".")) {
      // The "." is swallowed and a "," key is sent to the same edit instead. It passes this filter
      // again as a comma and is typed.
      QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(), QStringLiteral(","));
      QCoreApplication::sendEvent(watched, &comma);
      return true;
    }
    // Control characters go through so Enter, Tab and Escape keep their meaning.
    if (text.size() == 1 && !text[0].isPrint()) return false;  // Enter, Tab, Escape
    // Returns true, meaning swallowed, for every other character: "a" is dropped, while "7" and
    // "," go through.
    return !(text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char(',')));
  }
};

// A bound the user is typing keeps the text as typed ("007", "5,") while it means the value
// stored; any other value replaces it.
void ShowBound(QLineEdit* edit, const Real48& bound) {
  // Only while the user is in the field: an empty text, or one that parses to the stored value, is
  // left alone. For example "007" against a stored 7.
  if (edit->hasFocus()) {
    const auto typed = ParseDecimal(edit->text().toStdString());
    if (edit->text().isEmpty() || (typed && Real48::FromDouble(*typed) == bound)) return;
  }
  const QSignalBlocker block(edit);
  // Any other case rewrites the text from the stored value, with a comma as the decimal sign.
  edit->setText(QString::fromStdString(FormatG(bound.ToDouble(), 6, ',')));
}

}  // namespace

template <class Command>
void FilterGroupTabs::RunOnGroup(int group, Command&& command) {
  session_.Run(this, [&](Workspace& ws) {
    const Outcome selected = SelectFilterGroup(ws, static_cast<std::size_t>(group - 1));
    Outcome outcome = command(ws);
    // The selection's touched flags are merged in, so the redraw also covers a change of current
    // group.
    outcome.touched |= selected.touched;
    return outcome;
  });
}

FilterGroupTabs::FilterGroupTabs(Session& session, const FilterWindows& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildGroupButtons());
  tabs_ = Named(new QTabWidget(this), QStringLiteral("PageControl2"));
  layout->addWidget(tabs_);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    // -1 comes when there is no tab; nothing is selected then.
    if (index < 0) return;
    session_.Run(this, [index](Workspace& ws) {
      return SelectFilterGroup(ws, static_cast<std::size_t>(index));
    });
  });
  connect(&session_, &Session::Changed, this, &FilterGroupTabs::Redraw);
  // The first draw builds the tabs for the groups already in the workspace.
  Redraw(Touched::Everything);
}

QWidget* FilterGroupTabs::BuildGroupButtons() {
  auto* area = new QWidget(this);
  auto* buttons = new QHBoxLayout(area);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto* add = NamedButton(QStringLiteral("nfgbut"), QStringLiteral("Neue Filtergruppe"), area);
  auto* remove =
      NamedButton(QStringLiteral("Filterweg"), QStringLiteral("Filtergruppe löschen"), area);
  transfer_ =
      NamedButton(QStringLiteral("UebertrBT"), QStringLiteral("Übertrag Filtergruppe"), area);
  // Range 1..1 only at first; Redraw sets the real maximum from the number of groups.
  source_ = NamedSpin(QStringLiteral("Ubertrspin"), 1, 1, 1, area);
  connect(add, &QPushButton::clicked, this,
          [this] { session_.Run(this, [](Workspace& ws) { return AddFilterGroup(ws); }); });
  connect(remove, &QPushButton::clicked, this, [this] {
    // Deletes the group of the tab in front.
    RunOnGroup(tabs_->currentIndex() + 1, [](Workspace& ws) { return DeleteFilterGroup(ws); });
  });
  // The group of the spin edit is appended to the group in front.
  connect(transfer_, &QPushButton::clicked, this, [this] {
    // The spin counts from 1 and the command takes an index, so 1 becomes 0.
    const auto source = static_cast<std::size_t>(source_->value() - 1);
    RunOnGroup(tabs_->currentIndex() + 1,
               [source](Workspace& ws) { return TransferFilterGroup(ws, source); });
  });
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addWidget(transfer_);
  buttons->addWidget(source_);
  buttons->addStretch();
  return area;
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
  BuildBlockButtons(tab, g);
  BuildTipButtons(tab, g);
  tab.hitBlocks = new MinMaxSpins({QStringLiteral("Richtige Blöcke mindestens"), "Grminspin"},
                                  {QStringLiteral("höchstens"), "Grmaxspin"}, g, tab.page);
  layout->addWidget(tab.hitBlocks, 3, 0, 1, 8);
  BuildPercentBounds(tab, g);
  // The later tabs' captions read "Prozenfilter". The spins' own stem keeps their names apart
  // from the bound edits ("Prozmin" + filter + group).
  const QString percentWord =
      g == 1 ? QStringLiteral("Prozentfilter") : QStringLiteral("Prozenfilter");
  tab.hitPercent = new MinMaxSpins(
      {QStringLiteral("Richtige %1 mindestens").arg(percentWord), QStringLiteral("Prozminspin")},
      {QStringLiteral("Richtige %1 höchstens").arg(percentWord), QStringLiteral("Prozmaxspin")}, g,
      tab.page);
  layout->addWidget(tab.hitPercent, 7, 0, 1, 8);
  tab.orLink = Named(new QCheckBox(QStringLiteral("oder nächste Filtergruppe"), tab.page),
                     "Filtergroderb" + ids);
  // Disabled until ShowGroup knows whether this group is the last.
  tab.orLink->setEnabled(false);
  layout->addWidget(tab.orLink, 8, 0, 1, 6);
  WireTab(tab, g);
  return tab;
}

void FilterGroupTabs::BuildBlockButtons(GroupTab& tab, int g) {
  auto* layout = static_cast<QGridLayout*>(tab.page->layout());
  const QString ids = QString::number(g);
  auto* add = NamedButton("neuerblock" + ids, QStringLiteral("&Neuer Block"), tab.page);
  tab.change = NamedButton("blockanders" + ids, QStringLiteral("Block &ändern"), tab.page);
  tab.remove = NamedButton("blockweg" + ids, QStringLiteral("Block l&öschen"), tab.page);
  tab.removeAll = NamedButton("ABLB" + ids, QStringLiteral("&Alle Blöcke löschen"), tab.page);
  // Until a block is clicked there is nothing to change or delete.
  tab.change->setEnabled(false);
  tab.remove->setEnabled(false);
  // ShowGroup enables it once the group has blocks.
  tab.removeAll->setEnabled(false);
  layout->addWidget(add, 1, 0, 1, 2);
  layout->addWidget(tab.change, 1, 2, 1, 2);
  layout->addWidget(tab.remove, 1, 4, 1, 2);
  layout->addWidget(tab.removeAll, 1, 6, 1, 2);
  // kNewBlock makes the block editor open on a new block.
  connect(add, &QPushButton::clicked, this, [this, g] { EditBlock(g, kNewBlock); });
  QListWidget* list = tab.blocks;
  connect(tab.change, &QPushButton::clicked, this, [this, g, list] {
    // Nothing happens without a current row.
    if (list->currentRow() >= 0) EditBlock(g, static_cast<std::size_t>(list->currentRow()));
  });
  connect(tab.remove, &QPushButton::clicked, this, [this, g] { DeleteSelectedBlock(g); });
  connect(tab.removeAll, &QPushButton::clicked, this, [this, g, list] {
    RunOnGroup(g, [](Workspace& ws) { return DeleteAllBlocks(ws); });
    // Clearing the selection makes ShowSelection disable "ändern" and "löschen" again.
    list->clearSelection();
  });
}

void FilterGroupTabs::BuildTipButtons(GroupTab& tab, int g) {
  auto* layout = static_cast<QGridLayout*>(tab.page->layout());
  const QString ids = QString::number(g);
  tab.game = NamedSpin("Spielz" + ids, 1, kMaxGames, 1, tab.page);
  const char* tipNames[] = {"But1", "Butx", "But2", "Butnix"};
  const char* tipCaptions[] = {"1", "0", "2", "-"};
  const int tips[] = {1, 0, 2, -1};  // -1: "-" clears the game
  QSpinBox* game = tab.game;
  // A line of their own, so that the buttons above keep their widths.
  auto* line = new QHBoxLayout();
  for (int i = 0; i < 4; ++i) {
    auto* button = NamedButton(QString::fromUtf8(tipNames[i]) + ids,
                               QString::fromUtf8(tipCaptions[i]), tab.page);
    button->setMaximumWidth(32);
    line->addWidget(button);
    const int tip = tips[i];
    // The game spin is read at click time, not when the button is built.
    connect(button, &QPushButton::clicked, this, [this, g, game, tip] {
      const int number = game->value();
      RunOnGroup(g, [number, tip](Workspace& ws) {
        // -1 clears the game in every block; 1, 0 and 2 are cast to TipSign and marked in every
        // block.
        return tip < 0 ? ClearGameInAllBlocks(ws, number)
                       : MarkTipInAllBlocks(ws, number, static_cast<TipSign>(tip));
      });
    });
  }
  line->addSpacing(8);
  line->addWidget(NamedLabel("inSpiel" + ids, QStringLiteral("in Spiel"), tab.page));
  line->addWidget(tab.game);
  line->addStretch();
  layout->addLayout(line, 2, 0, 1, 9);
}

// The group's bounds of the five percent filters, side by side.
void FilterGroupTabs::BuildPercentBounds(GroupTab& tab, int g) {
  auto* layout = static_cast<QGridLayout*>(tab.page->layout());
  // One key filter per page, owned by the page, serves all ten bound edits.
  auto* keys = new DecimalKeys(tab.page);
  for (int k = 1; k <= kPercentFilterCount; ++k) {
    const QString caption =
        g == 1 ? QStringLiteral("Proz. Filter %1").arg(k) : QStringLiteral("Proz.Filter %1").arg(k);
    const auto index = static_cast<std::size_t>(k - 1);
    tab.lower[index] = Named(new QLineEdit(tab.page), QStringLiteral("Prozmin%1%2").arg(k).arg(g));
    tab.upper[index] = Named(new QLineEdit(tab.page), QStringLiteral("Prozmax%1%2").arg(k).arg(g));
    // Filters 1..3 fill rows 4..6 of column 0, and filters 4..5 fill rows 4..5 of column 4. For k
    // = 5: row 4 + 4 % 3 = 5 and column 4 / 3 * 4 = 4. The edits sit two and three columns to the
    // right of the label.
    const int row = 4 + (k - 1) % 3;
    const int column = (k - 1) / 3 * 4;
    layout->addWidget(NamedLabel(QStringLiteral("ProzLabel%1%2").arg(k).arg(g), caption, tab.page),
                      row, column, 1, 2);
    for (const Bound which : {Bound::Minimum, Bound::Maximum}) {
      QLineEdit* edit = which == Bound::Minimum ? tab.lower[index] : tab.upper[index];
      edit->setMaximumWidth(70);
      edit->installEventFilter(keys);
      layout->addWidget(edit, row, column + (which == Bound::Minimum ? 2 : 3));
      connect(edit, &QLineEdit::textEdited, this, [this, g, k, which](const QString& text) {
        // The stored bound stays; ShowBound leaves the empty field alone while it has focus.
        if (text.isEmpty()) return;  // still typing
        const std::string typed = text.toStdString();
        // The raw text goes to SetGroupPercentBound, which does the parsing.
        RunOnGroup(g, [&](Workspace& ws) { return SetGroupPercentBound(ws, k, which, typed); });
      });
    }
  }
}

void FilterGroupTabs::WireTab(const GroupTab& tab, int g) {
  QListWidget* list = tab.blocks;
  connect(list, &QListWidget::itemChanged, this, [this, g, list](QListWidgetItem* item) {
    // Redraw blocks this list's signals, so only the user's check-mark clicks arrive here.
    const auto row = static_cast<std::size_t>(list->row(item));
    const bool active = item->checkState() == Qt::Checked;
    RunOnGroup(g, [row, active](Workspace& ws) { return SetBlockActive(ws, row, active); });
  });
  connect(list, &QListWidget::itemDoubleClicked, this, [this, g, list](QListWidgetItem* item) {
    EditBlock(g, static_cast<std::size_t>(list->row(item)));
  });
  // The lambda gets its own copy of the widget pointers instead of a reference to the caller's
  // GroupTab.
  const GroupTab shown = tab;
  connect(list, &QListWidget::itemSelectionChanged, this, [this, shown] { ShowSelection(shown); });
  connect(tab.hitBlocks, &MinMaxSpins::MinimumChanged, this, [this, g](int value) {
    RunOnGroup(g, [value](Workspace& ws) { return SetHitBlocks(ws, Bound::Minimum, value); });
  });
  connect(tab.hitBlocks, &MinMaxSpins::MaximumChanged, this, [this, g](int value) {
    RunOnGroup(g, [value](Workspace& ws) { return SetHitBlocks(ws, Bound::Maximum, value); });
  });
  connect(tab.hitPercent, &MinMaxSpins::MinimumChanged, this, [this, g](int value) {
    RunOnGroup(g,
               [value](Workspace& ws) { return SetHitPercentFilters(ws, Bound::Minimum, value); });
  });
  connect(tab.hitPercent, &MinMaxSpins::MaximumChanged, this, [this, g](int value) {
    RunOnGroup(g,
               [value](Workspace& ws) { return SetHitPercentFilters(ws, Bound::Maximum, value); });
  });
  connect(tab.orLink, &QCheckBox::clicked, this, [this, g](bool linked) {
    RunOnGroup(g, [linked](Workspace& ws) { return SetGroupOrLink(ws, linked); });
  });
}

void FilterGroupTabs::EditBlock(int group, std::size_t index) {
  // An empty command does nothing but select the group. The block editor then opens on a block of
  // that group, or on a new one for kNewBlock.
  RunOnGroup(group, [](Workspace&) { return Outcome::Of(Touched::None); });
  windows_.blocks->Open(index);
}

void FilterGroupTabs::DeleteSelectedBlock(int group) {
  // groups_ is indexed from 0, the group number from 1.
  QListWidget* list = groups_[static_cast<std::size_t>(group - 1)].blocks;
  const int row = list->currentRow();
  if (row < 0) return;
  RunOnGroup(group,
             [row](Workspace& ws) { return DeleteBlock(ws, static_cast<std::size_t>(row)); });
  // Afterwards no block is selected, so "ändern" and "löschen" turn off.
  list->clearSelection();
}

void FilterGroupTabs::ShowSelection(const GroupTab& tab) {
  const QListWidgetItem* item = tab.blocks->currentItem();
  // A current item alone is not enough, since clearSelection can leave one; it must also be
  // selected.
  const bool chosen = item && item->isSelected();
  tab.change->setEnabled(chosen);
  tab.remove->setEnabled(chosen);
}

// The items follow the blocks in place, so a click on a check mark never loses its item.
void FilterGroupTabs::ShowBlocks(const GroupTab& tab, const TTippfiltertyp& group, int gameCount) {
  QListWidget* list = tab.blocks;
  const QSignalBlocker block(list);
  const int count = static_cast<int>(group.blocks.size());
  while (list->count() > count) delete list->takeItem(list->count() - 1);
  for (int b = 0; b < count; ++b) {
    const TBlockRecord& record = group.blocks[static_cast<std::size_t>(b)];
    QListWidgetItem* item = list->item(b);
    if (!item) {
      item = new QListWidgetItem(list);
      // The check box is added to the item's default flags.
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    item->setText(QString::fromStdString(BlockItemText(record, b + 1, gameCount)));
    item->setCheckState(record.active != 0 ? Qt::Checked : Qt::Unchecked);
  }
}

void FilterGroupTabs::ShowGroup(const GroupTab& tab, const TTippfiltertyp& group, int gameCount,
                                bool last) {
  ShowBlocks(tab, group, gameCount);
  tab.hitBlocks->Show(group.minHitBlocks, group.maxHitBlocks, HitBlockLimit(group));
  tab.hitPercent->Show(group.minHitPercent, group.maxHitPercent, kPercentFilterCount);
  for (std::size_t k = 0; k < tab.lower.size(); ++k) {
    ShowBound(tab.lower[k], group.percentBounds[k].lower);
    ShowBound(tab.upper[k], group.percentBounds[k].upper);
  }
  const QSignalBlocker block(tab.orLink);
  tab.orLink->setChecked(group.orLink != 0);
  // The last group has no next group to be or-linked with.
  tab.orLink->setEnabled(!last);
  // "Alle Blöcke löschen" is usable exactly when the group has blocks.
  tab.removeAll->setEnabled(!group.blocks.empty());
  // Refreshes "ändern" and "löschen" after the list may have changed under the selection.
  ShowSelection(tab);
}

// One tab per filter group of the model, each showing its group; the current group's tab is
// the one in front. Tabs are numbered by their place, so deleting a group renumbers the later
// ones.
void FilterGroupTabs::Redraw(Touched what) {
  // The game count matters too, because the block texts depend on it.
  if (!Concerns(what, Touched::Filters | Touched::GameCount)) return;
  const Workspace& ws = session_.workspace();
  const auto& groups = ws.filters.groups;
  KeepOnePagePerGroup(
      tabs_, groups_, groups.size(), [this](int number) { return BuildTab(number); },
      [](int number) { return QStringLiteral("Filtergruppe%1").arg(number); });
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // A plan set opened or "Neu": a block chosen before means nothing now.
    if (what == Touched::Everything) groups_[g].blocks->setCurrentRow(-1);
    // The last flag is true only for the final group, whose or-link is then disabled.
    ShowGroup(groups_[g], groups[g], ws.gameCount, g + 1 == groups.size());
  }
  {
    // Blocked so that currentChanged does not select the group a second time.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(static_cast<int>(ws.filters.currentGroup));
  }
  // The transfer takes any group but the last as its source.
  const int sources = static_cast<int>(groups.size()) - 1;
  const QSignalBlocker block(source_);
  // The value is reset before the maximum shrinks. With the value at 3 and groups reduced to 3
  // (sources 2), it becomes 1, not 2.
  if (source_->value() > sources) source_->setValue(1);
  source_->setMaximum(std::max(sources, 1));
  // 3 groups: maximum 2, enabled. 2 groups: maximum 1, shown but disabled. 1 group: spin and
  // button hidden.
  source_->setEnabled(sources > 1);
  source_->setVisible(sources >= 1);
  transfer_->setVisible(sources >= 1);
}

}  // namespace sorvanta::ui
