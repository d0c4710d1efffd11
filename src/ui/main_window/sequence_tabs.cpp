#include "ui/main_window/sequence_tabs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/filters/group_lists.h"
#include "core/filters/sequence_editing.h"
#include "core/workspace/filter_commands.h"
#include "ui/app/session.h"
#include "ui/filters/sequence_editor.h"
#include "ui/widgets/min_max_spins.h"
#include "ui/widgets/named.h"
#include "ui/widgets/tab_pages.h"

namespace sorvanta::ui {

namespace {

QString BuiltCaption(int number) { return QStringLiteral("Sequenzen %1").arg(number); }
// The caption a tab takes when a deletion before it moves it down.
QString RenumberedCaption(int number) { return QStringLiteral("Sequenzgruppe%1").arg(number); }

// The clicked sequence, or -1.
int SelectedRow(const QListWidget* list) {
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

// The tab's group becomes current together with the command, so a command always acts on the
// group whose tab it came from.
template <class Command>
bool SequenceTabs::RunOnGroup(std::size_t group, Command command) {
  const auto outcome = session_.Run(this, [&](Workspace& ws) {
    const Outcome selected = SelectSequenceGroup(ws, group);
    Outcome done = command(ws);
    done.touched |= selected.touched;
    return done;
  });
  return outcome.has_value();
}

SequenceTabs::SequenceTabs(Session& session, const FilterWindows& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildGroupButtons());
  tabs_ = Named(new QTabWidget(this), QStringLiteral("PageControl1"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index < 0) return;
    session_.Run(this, [=](Workspace& ws) {
      return SelectSequenceGroup(ws, static_cast<std::size_t>(index));
    });
  });
  layout->addWidget(tabs_);
  layout->addWidget(BuildRepetition());
  connect(&session_, &Session::Changed, this, &SequenceTabs::Redraw);
  Redraw(Touched::Everything);
}

QWidget* SequenceTabs::BuildGroupButtons() {
  auto* area = new QWidget(this);
  auto* buttons = new QHBoxLayout(area);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto* add = NamedButton(QStringLiteral("NSBut"), QStringLiteral("Neue Sequenzrguppe"), area);
  auto* remove =
      NamedButton(QStringLiteral("SLbut"), QStringLiteral("Sequenzgruppe löschen"), area);
  connect(add, &QPushButton::clicked, this,
          [this] { session_.Run(this, [](Workspace& ws) { return NewSequenceGroup(ws); }); });
  connect(remove, &QPushButton::clicked, this, &SequenceTabs::DeleteGroup);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  return area;
}

// Tab 1 comes from the window's layout, later tabs from "Neue Sequenzrguppe"; their button
// captions differ as they always have.
SequenceTabs::SequenceTab SequenceTabs::BuildTab(int number) {
  const bool first = number == 1;
  const QString ids = QString::number(number);
  SequenceTab tab;
  tab.page = Named(new QWidget(), "Sequenzgruppe" + ids);
  auto* layout = new QGridLayout(tab.page);
  layout->setVerticalSpacing(2);
  tab.sequences = Named(new QListWidget(tab.page), "seqlistb" + ids);
  tab.sequences->setFont(QFont(QStringLiteral("Monospace")));
  // Three sequences stay in view however tight the window is.
  const int row = std::max(tab.sequences->fontMetrics().height(),
                           tab.sequences->style()->pixelMetric(QStyle::PM_IndicatorHeight));
  tab.sequences->setMinimumHeight(3 * (row + 2) + 2 * tab.sequences->frameWidth());
  tab.sequences->setMaximumHeight(5 * (row + 2) + 2 * tab.sequences->frameWidth());
  layout->addWidget(tab.sequences, 0, 0, 1, 4);
  auto* add = NamedButton("Neuseqbut" + ids,
                          first ? QStringLiteral("Neue Sequenz") : QStringLiteral("&Neue Sequenz"),
                          tab.page);
  tab.change = NamedButton(
      "Seqandersb" + ids,
      first ? QStringLiteral("Sequenz ändern") : QStringLiteral("Sequnz ändern"), tab.page);
  tab.remove = NamedButton(
      "Seqlb" + ids, first ? QStringLiteral("Seuenz löschen") : QStringLiteral("Sequenz löschen"),
      tab.page);
  layout->addWidget(add, 1, 0);
  layout->addWidget(tab.change, 1, 1);
  layout->addWidget(tab.remove, 1, 2);
  layout->setColumnStretch(3, 1);
  tab.hits = new MinMaxSpins({QStringLiteral("Richtige Sequenzen mindestens"), "seqspedmin"},
                             {QStringLiteral("höchstens"), "seqspedmax"}, number, tab.page);
  layout->addWidget(tab.hits, 2, 0, 1, 4);
  tab.orLink = Named(new QCheckBox(QStringLiteral(" oder nächste Sequenzgruppe"), tab.page),
                     "Seqgrupoderbox" + ids);
  layout->addWidget(tab.orLink, 3, 0, 1, 4);

  const auto group = static_cast<std::size_t>(number - 1);
  connect(add, &QPushButton::clicked, this, [this, group] { NewSequence(group); });
  WireTab(tab, group);
  ShowButtons(tab);
  return tab;
}

// Tab i shows group i for as long as it lives (a deletion drops the last tab and the others
// show the groups that moved up), so the handlers keep their group's position.
void SequenceTabs::WireTab(const SequenceTab& tab, std::size_t group) {
  QListWidget* list = tab.sequences;
  connect(list, &QListWidget::itemSelectionChanged, this, [tab] { ShowButtons(tab); });
  connect(list, &QListWidget::itemChanged, this, [this, list, group](QListWidgetItem* item) {
    const auto row = static_cast<std::size_t>(list->row(item));
    const bool checked = item->checkState() == Qt::Checked;
    RunOnGroup(group, [=](Workspace& ws) { return SetSequenceActive(ws, row, checked); });
  });
  connect(list, &QListWidget::itemDoubleClicked, this, [this, group] { EditSequence(group); });
  connect(tab.change, &QPushButton::clicked, this, [this, group] { EditSequence(group); });
  connect(tab.remove, &QPushButton::clicked, this, [this, group] { DeleteSequence(group); });
  connect(tab.hits, &MinMaxSpins::MinimumChanged, this, [this, group](int value) {
    RunOnGroup(group, [=](Workspace& ws) { return SetHitSequences(ws, Bound::Minimum, value); });
  });
  connect(tab.hits, &MinMaxSpins::MaximumChanged, this, [this, group](int value) {
    RunOnGroup(group, [=](Workspace& ws) { return SetHitSequences(ws, Bound::Maximum, value); });
  });
  connect(tab.orLink, &QCheckBox::clicked, this, [this, group](bool checked) {
    RunOnGroup(group, [=](Workspace& ws) { return SetSequenceGroupOrLink(ws, checked); });
  });
}

QWidget* SequenceTabs::BuildRepetition() {
  // The "Sequenzwiederholung" box heads the group, so the frame carries no title of its own.
  auto* box = Named(new QGroupBox(this), QStringLiteral("seqwdhbox"));
  auto* layout = new QHBoxLayout(box);
  const char* names[] = {"seqchekbox",  "strtseqBox0", "strtseqBox1", "strtseqBox2",
                         "strtseqbox3", "strtseqBox4", "strtseqbox5", "strtseqbox6"};
  const char* captions[] = {"Sequenzwiederholung", "0", "1", "2", "3", "4", "5+", "Schleife"};
  for (int i = 0; i < kRepeatBoxCount; ++i) {
    auto* check =
        Named(new QCheckBox(QString::fromUtf8(captions[i]), box), QString::fromUtf8(names[i]));
    const auto which = static_cast<RepeatBox>(i);
    connect(check, &QCheckBox::clicked, this, [this, which](bool checked) {
      session_.Run(this, [=](Workspace& ws) { return SetSequenceRepetition(ws, which, checked); });
    });
    repetition_[static_cast<std::size_t>(i)] = check;
    layout->addWidget(check);
  }
  layout->addStretch();
  return box;
}

void SequenceTabs::NewSequence(std::size_t group) {
  if (!RunOnGroup(group, [](Workspace&) { return Outcome::Of(Touched::None); })) return;
  windows_.sequences->Open(CurrentSequenceGroup(session_.workspace().filters).sequences.size());
}

void SequenceTabs::EditSequence(std::size_t group) {
  const int row = SelectedRow(groups_[group].sequences);
  if (row < 0) return;
  if (!RunOnGroup(group, [](Workspace&) { return Outcome::Of(Touched::None); })) return;
  windows_.sequences->Open(static_cast<std::size_t>(row));
}

void SequenceTabs::DeleteSequence(std::size_t group) {
  const int row = SelectedRow(groups_[group].sequences);
  if (row < 0) return;
  RunOnGroup(group, [=](Workspace& ws) {
    return sorvanta::DeleteSequence(ws, static_cast<std::size_t>(row));
  });
}

// The tab in front goes; the tabs after it move down one and are captioned by their new number.
void SequenceTabs::DeleteGroup() {
  const int deleted = tabs_->currentIndex();
  if (deleted < 0) return;
  const std::size_t before = groups_.size();
  RunOnGroup(static_cast<std::size_t>(deleted),
             [](Workspace& ws) { return DeleteSequenceGroup(ws); });
  if (groups_.size() >= before) return;
  for (int t = deleted; t < tabs_->count(); ++t) tabs_->setTabText(t, RenumberedCaption(t + 1));
}

void SequenceTabs::Redraw(Touched what) {
  if (!Concerns(what, Touched::Filters)) return;
  const Workspace& ws = session_.workspace();
  const auto& groups = ws.filters.sequenceGroups;
  const std::size_t before = groups_.size();
  // "Neu" and opening a set delete the groups down to the former last one, which then moves to
  // the front; the groups read after it get new tabs.
  const bool reset = what == Touched::Everything;
  const bool regrouped = reset || before != groups.size();
  KeepOnePagePerGroup(
      tabs_, groups_, groups.size(), [this](int number) { return BuildTab(number); }, BuiltCaption);
  if (reset) {
    if (before >= 2) tabs_->setTabText(0, RenumberedCaption(1));
    for (int t = 1; t < tabs_->count(); ++t) tabs_->setTabText(t, BuiltCaption(t + 1));
  }
  for (std::size_t g = 0; g < groups.size(); ++g) {
    ShowGroup(groups_[g], groups[g], g + 1 == groups.size(), regrouped);
  }
  for (int i = 0; i < kRepeatBoxCount; ++i) {
    QCheckBox* check = repetition_[static_cast<std::size_t>(i)];
    const QSignalBlocker block(check);
    check->setChecked(SequenceRepetitionChecked(ws, static_cast<RepeatBox>(i)));
  }
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(static_cast<int>(ws.filters.currentSequenceGroup));
}

// The items are updated where they stand, so that a check mark's own signal never meets a
// deleted item; a clicked sequence stays clicked unless the list changed its length or shows
// another group now.
void SequenceTabs::ShowGroup(const SequenceTab& tab, const TSeqgruptyp& group, bool last,
                             bool regrouped) {
  QListWidget* list = tab.sequences;
  const QSignalBlocker blockList(list);
  const int count = static_cast<int>(group.sequences.size());
  const bool relisted = regrouped || list->count() != count;
  while (list->count() > count) delete list->takeItem(list->count() - 1);
  // After the removal, which moves the selection to a neighbour of a removed current item.
  if (relisted) list->clearSelection();
  for (int i = 0; i < count; ++i) {
    const TSequenceRecord& sequence = group.sequences[static_cast<std::size_t>(i)];
    QListWidgetItem* item = i < list->count() ? list->item(i) : new QListWidgetItem(list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setText(QString::fromStdString(SequenceItemText(sequence)));
    item->setCheckState(sequence.active == 1 ? Qt::Checked : Qt::Unchecked);
  }
  tab.hits->Show(group.minHitSequences, group.maxHitSequences, HitSequenceLimit(group));
  const QSignalBlocker blockLink(tab.orLink);
  tab.orLink->setChecked(group.orLink != 0);
  tab.orLink->setEnabled(!last);
  ShowButtons(tab);
}

// "Sequenz ändern" and the delete button wait until a sequence is clicked.
void SequenceTabs::ShowButtons(const SequenceTab& tab) {
  const bool clicked = SelectedRow(tab.sequences) >= 0;
  tab.change->setEnabled(clicked);
  tab.remove->setEnabled(clicked);
}

}  // namespace sorvanta::ui
