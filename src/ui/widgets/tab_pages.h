#pragma once

#include <QSignalBlocker>
#include <QString>
#include <QTabWidget>
#include <cstddef>
#include <vector>

namespace sorvanta::ui {

// One tab page per group of the model: pages beyond `count` go, missing ones are built by
// build(number) (number from 1) and added with caption(number). Page is a struct of the page
// widget (`page`) and the controls its panel keeps. The current tab does not report the change.
template <class Page, class Build, class Caption>
void KeepOnePagePerGroup(QTabWidget* tabs, std::vector<Page>& pages, std::size_t count, Build build,
                         Caption caption) {
  const QSignalBlocker block(tabs);
  while (pages.size() > count) {
    delete pages.back().page;
    pages.pop_back();
  }
  while (pages.size() < count) {
    const int number = static_cast<int>(pages.size()) + 1;
    pages.push_back(build(number));
    tabs->addTab(pages.back().page, caption(number));
  }
}

}  // namespace sorvanta::ui
