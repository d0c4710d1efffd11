#pragma once

#include <QObject>
#include <QString>

namespace sorvanta::ui {

// Controls made per game or per group are found again by name, without regard to case.
template <class T>
T* FindByName(const QObject* parent, const QString& name) {
  const auto children = parent->findChildren<T*>();
  for (T* child : children) {
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
  }
  return nullptr;
}

}  // namespace sorvanta::ui
