#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

// Controls carry the names their windows give them, so that tests (and a user's screen reader)
// find them; the code itself holds them in typed members and arrays.

namespace sorvanta::ui {

template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

inline QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent) {
  return Named(new QLabel(text, parent), name);
}

inline QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent) {
  return Named(new QPushButton(text, parent), name);
}

inline QSpinBox* NamedSpin(const QString& name, int low, int high, int value, QWidget* parent) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// The "OK" (`BitBtn1`) and "Abbrechen" (`BitBtn2`) buttons of an editor, side by side.
template <class Ok, class Cancel>
QHBoxLayout* OkCancelButtons(QWidget* editor, Ok ok, Cancel cancel) {
  auto* line = new QHBoxLayout();
  auto* okButton = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"), editor);
  auto* cancelButton = NamedButton(QStringLiteral("BitBtn2"), QStringLiteral("Abbrechen"), editor);
  QObject::connect(okButton, &QPushButton::clicked, editor, ok);
  QObject::connect(cancelButton, &QPushButton::clicked, editor, cancel);
  line->addWidget(okButton);
  line->addWidget(cancelButton);
  return line;
}

}  // namespace sorvanta::ui
