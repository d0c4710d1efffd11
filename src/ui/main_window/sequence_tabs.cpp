#include "ui/main_window/sequence_tabs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/filters/group_lists.h"
#include "core/filters/sequence_editing.h"
#include "ui/app/session.h"
#include "ui/widgets/min_max_spins.h"
#include "ui/widgets/named.h"
#include "ui/widgets/tab_pages.h"

namespace sorvanta::ui {

SequenceTabs::SequenceTabs(Session& session, const FilterWindows& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(
      NamedButton(QStringLiteral("NSBut"), QStringLiteral("Neue Sequenzrguppe"), this));
  buttons->addWidget(
      NamedButton(QStringLiteral("SLbut"), QStringLiteral("Sequenzgruppe löschen"), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  tabs_ = Named(new QTabWidget(this), QStringLiteral("PageControl1"));
  layout->addWidget(tabs_);
  layout->addWidget(BuildRepetition());
  connect(&session_, &Session::Changed, this, &SequenceTabs::Redraw);
  Redraw(Touched::Everything);
}

SequenceTabs::SequenceTab SequenceTabs::BuildTab(int s) {
  SequenceTab tab;
  tab.page = Named(new QWidget(), QStringLiteral("Sequenzgruppe%1").arg(s));
  const QString ids = QString::number(s);
  auto* layout = new QGridLayout(tab.page);
  layout->setVerticalSpacing(2);
  tab.sequences = Named(new QListWidget(tab.page), "seqlistb" + ids);
  tab.sequences->setMinimumHeight(40);
  tab.sequences->setMaximumHeight(70);
  layout->addWidget(tab.sequences, 0, 0, 1, 4);
  layout->addWidget(
      NamedButton("Neuseqbut" + ids,
                  s == 1 ? QStringLiteral("Neue Sequenz") : QStringLiteral("&Neue Sequenz"),
                  tab.page),
      1, 0);
  auto* change = NamedButton(
      "Seqandersb" + ids,
      s == 1 ? QStringLiteral("Sequenz ändern") : QStringLiteral("Sequnz ändern"), tab.page);
  auto* remove = NamedButton(
      "Seqlb" + ids, s == 1 ? QStringLiteral("Seuenz löschen") : QStringLiteral("Sequenz löschen"),
      tab.page);
  // Editing the sequences comes with the sequence editor; until then these stay disabled.
  change->setEnabled(false);
  remove->setEnabled(false);
  layout->addWidget(change, 1, 1);
  layout->addWidget(remove, 1, 2);
  tab.hits = new MinMaxSpins({QStringLiteral("Richtige Sequenzen mindestens"), "seqspedmin"},
                             {QStringLiteral("höchstens"), "seqspedmax"}, s, tab.page);
  layout->addWidget(tab.hits, 2, 0, 1, 4);
  tab.orLink = Named(new QCheckBox(QStringLiteral(" oder nächste Sequenzgruppe"), tab.page),
                     "Seqgrupoderbox" + ids);
  tab.orLink->setEnabled(false);  // wired with the sequence editor
  layout->addWidget(tab.orLink, 3, 0, 1, 3);
  return tab;
}

// The repetition settings come only from a loaded filter file; the box stays hidden.
QWidget* SequenceTabs::BuildRepetition() {
  auto* box = Named(new QGroupBox(QStringLiteral("Sequenzwiederholung"), this),
                    QStringLiteral("seqwdhbox"));
  auto* layout = new QHBoxLayout(box);
  const char* names[] = {"seqchekbox",  "strtseqBox0", "strtseqBox1", "strtseqBox2",
                         "strtseqbox3", "strtseqBox4", "strtseqbox5", "strtseqbox6"};
  const char* captions[] = {"Sequenzwiederholung", "0", "1", "2", "3", "4", "5+", "Schleife"};
  for (int i = 0; i < 8; ++i) {
    layout->addWidget(
        Named(new QCheckBox(QString::fromUtf8(captions[i]), box), QString::fromUtf8(names[i])));
  }
  box->hide();
  return box;
}

void SequenceTabs::ShowGroup(const SequenceTab& tab, const TSeqgruptyp& group) {
  tab.sequences->clear();
  for (const TSequenceRecord& sequence : group.sequences) {
    auto* item =
        new QListWidgetItem(QString::fromStdString(SequenceItemText(sequence)), tab.sequences);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(sequence.active == 1 ? Qt::Checked : Qt::Unchecked);
  }
  tab.hits->Show(group.minHitSequences, group.maxHitSequences, HitSequenceLimit(group));
  const QSignalBlocker block(tab.orLink);
  tab.orLink->setChecked(group.orLink != 0);
}

void SequenceTabs::Redraw(Touched what) {
  if (!Concerns(what, Touched::Filters)) return;
  const auto& filters = session_.workspace().filters;
  const auto& groups = filters.sequenceGroups;
  KeepOnePagePerGroup(
      tabs_, groups_, groups.size(), [this](int number) { return BuildTab(number); },
      [](int number) { return QStringLiteral("Sequenzen %1").arg(number); });
  for (std::size_t g = 0; g < groups.size(); ++g) ShowGroup(groups_[g], groups[g]);
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(static_cast<int>(filters.currentSequenceGroup));
}

}  // namespace sorvanta::ui
