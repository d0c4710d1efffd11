/*
 * Draws the blocks of the current filter group as positioned text in a separate window sized to
 * fit them. LayOutFilterDisplay yields both the text positions and the sizes: Refresh applies the
 * sizes and schedules a repaint, and Table::paintEvent computes the layout again from the
 * workspace before drawing. The window follows Session::Changed only while visible and only for
 * filter or game-count changes, so SetShown refreshes before showing. Closed is emitted from
 * closeEvent, which SetShown's setVisible does not trigger.
 */
#include "ui/filters/filter_display.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/filters/group_lists.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// A fixed-pitch font narrow enough for the signs 10 pixels apart and the lines 20 apart.
QFont TableFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  // A pixel size, not a point size, so the glyphs match the pixel positions the layout gives.
  font.setPixelSize(13);
  return font;
}

}  // namespace

// The paint box "anzfeld": draws the current group anew on every paint.
class FilterDisplay::Table : public QWidget {
 public:
  explicit Table(FilterDisplay& display) : QWidget(&display), display_(display) {
    setObjectName(QStringLiteral("anzfeld"));
    setFont(TableFont());
    // The background is filled before each paint, so the old text does not show under the new.
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Workspace& ws = display_.session_.workspace();
    // Being nested, Table reaches the display's session_ and layout_ directly; Drawn() then
    // returns what was last painted.
    display_.layout_ = LayOutFilterDisplay(CurrentGroup(ws.filters), ws.gameCount);
    QPainter painter(this);
    painter.setFont(font());
    const int ascent = painter.fontMetrics().ascent();
    for (const DisplayText& text : display_.layout_.texts) {
      // The layout gives the top of each line, while drawText takes a baseline, hence the added
      // ascent.
      painter.drawText(text.x, text.y + ascent, QString::fromStdString(text.text));
    }
  }

 private:
  FilterDisplay& display_;
};

FilterDisplay::FilterDisplay(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TFilteranzeige"));
  setWindowTitle(QStringLiteral("Filteranzeige"));
  table_ = new Table(*this);
  close_ = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"), this);
  // A minimum width of 0 lets Refresh narrow the button below its size hint when the table is
  // narrow.
  close_->setMinimumWidth(0);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 0, 5, 5);
  layout->setSpacing(0);
  layout->addWidget(table_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(close_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch();
  connect(&session_, &Session::Changed, this, &FilterDisplay::Redraw);
  Refresh();
}

void FilterDisplay::SetShown(bool shown) {
  // Changes that came in while hidden were skipped by Redraw, so the layout is brought up to date
  // before showing.
  if (shown) Refresh();
  setVisible(shown);
}

void FilterDisplay::Redraw(Touched what) {
  if (isVisible() && Concerns(what, Touched::Filters | Touched::GameCount)) Refresh();
}

// The window takes the size of the table: a column per block, a line per game.
void FilterDisplay::Refresh() {
  const Workspace& ws = session_.workspace();
  layout_ = LayOutFilterDisplay(CurrentGroup(ws.filters), ws.gameCount);
  table_->setFixedSize(layout_.paintWidth, layout_.paintHeight);
  // The button is never wider than the table it sits under.
  close_->setFixedWidth(std::min(close_->sizeHint().width(), layout_.paintWidth));
  setFixedSize(layout_.windowWidth, layout_.windowHeight);
  table_->update();
}

void FilterDisplay::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Emitted only when the close is accepted.
  if (event->isAccepted()) emit Closed();
}

void FilterDisplay::keyPressEvent(QKeyEvent* event) {
  // The D key prints a picture of the window and is consumed.
  if (event->key() == Qt::Key_D) {
    PrintWindowImage(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

void FilterDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
  SaveWindowImage(this, QStringLiteral("Filteranzeige.BMP"));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
