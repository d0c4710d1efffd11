#pragma once

#include <QWidget>

namespace sorvanta::ui {

// The start-up window: the product name for three seconds, then it goes by itself.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(int milliseconds = 3000);
};

}  // namespace sorvanta::ui
