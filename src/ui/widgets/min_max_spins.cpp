/*
 * Lays out a caption and spin box for a minimum and another pair for a maximum on one line without
 * margins. Each spin box's valueChanged is forwarded as MinimumChanged or MaximumChanged.
 */
#include "ui/widgets/min_max_spins.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "ui/widgets/named.h"

namespace sorvanta::ui {

MinMaxSpins::MinMaxSpins(const Side& minimum, const Side& maximum, int group, QWidget* parent)
    : QWidget(parent) {
  const QString ids = QString::number(group);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(NamedLabel(minimum.stem + QStringLiteral("Label") + ids, minimum.caption, this));
  // Both spin boxes start with range 0..0, so they hold 0 until Show raises the limit.
  min_ = NamedSpin(minimum.stem + ids, 0, 0, 0, this);
  line->addWidget(min_);
  line->addWidget(NamedLabel(maximum.stem + QStringLiteral("Label") + ids, maximum.caption, this));
  max_ = NamedSpin(maximum.stem + ids, 0, 0, 0, this);
  line->addWidget(max_);
  line->addStretch();
  connect(min_, &QSpinBox::valueChanged, this, &MinMaxSpins::MinimumChanged);
  connect(max_, &QSpinBox::valueChanged, this, &MinMaxSpins::MaximumChanged);
}

void MinMaxSpins::Show(int minimum, int maximum, int limit) {
  const QSignalBlocker blockMin(min_);
  const QSignalBlocker blockMax(max_);
  // The limit is raised before the values are set; under the starting maximum of 0, setValue(5)
  // would be clamped to 0.
  min_->setMaximum(limit);
  max_->setMaximum(limit);
  min_->setValue(minimum);
  max_->setValue(maximum);
}

}  // namespace sorvanta::ui
