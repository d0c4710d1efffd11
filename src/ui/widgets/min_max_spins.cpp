#include "ui/widgets/min_max_spins.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "ui/widgets/named.h"

namespace sorvanta::ui {

MinMaxSpins::MinMaxSpins(const QString& caption, const QString& minName, const QString& maxName,
                         QWidget* parent)
    : QWidget(parent) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(NamedLabel(minName + QStringLiteral("Label"), caption, this));
  min_ = NamedSpin(minName, 0, 0, 0, this);
  line->addWidget(min_);
  line->addWidget(NamedLabel(maxName + QStringLiteral("Label"), QStringLiteral("höchstens"), this));
  max_ = NamedSpin(maxName, 0, 0, 0, this);
  line->addWidget(max_);
  line->addStretch();
  connect(min_, &QSpinBox::valueChanged, this, &MinMaxSpins::MinimumChanged);
  connect(max_, &QSpinBox::valueChanged, this, &MinMaxSpins::MaximumChanged);
}

void MinMaxSpins::Show(int minimum, int maximum, int limit) {
  const QSignalBlocker blockMin(min_);
  const QSignalBlocker blockMax(max_);
  min_->setMaximum(limit);
  max_->setMaximum(limit);
  min_->setValue(minimum);
  max_->setValue(maximum);
}

}  // namespace sorvanta::ui
