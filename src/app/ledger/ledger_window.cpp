/*
 * Base window for the ledger lists. The constructor takes the model as a child and builds the
 * buttons, title line, sortable list and totals. Subclasses supply rows through ShowLines and
 * implement DeleteRow and RemoveFromListing. Edit, a double click and Enter all emit EditRequested
 * for the selected id. Add, Reports and Lookup only emit signals for the owner to act on.
 */
#include "app/ledger/ledger_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "app/ledger/ledger_printing.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kListHeight = 300;

// Enter in the list is Edit, as a double click.
class EnterKey final : public QObject {
 public:
  EnterKey(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Only Return and Enter are consumed, so arrow keys and other keys still reach the list.
    // Returning true stops the view from also acting on Enter.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

LedgerWindow::LedgerWindow(const WindowContext& context, ledger::LedgerModel* model, Texts texts)
    : SkinnedWindow(context), model_(model), texts_(std::move(texts)) {
  // Reparenting makes the window the model's owner, so the model is deleted with the window.
  model_->setParent(this);
  SetCaption(texts_.caption);
  BuildBody();
  SizeToBody();
}

void LedgerWindow::BuildBody() {
  title_ = MakeLabel(*this, {}, QStringLiteral("lblTitle"));
  StyleHeading(*title_);
  title_->setAutoFillBackground(true);
  title_->setContentsMargins(4, 2, 4, 2);

  list_ = new QTreeView(Body());
  list_->setObjectName(texts_.listName);
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSortingEnabled(true);
  list_->sortByColumn(0, Qt::AscendingOrder);
  QHeaderView* header = list_->header();
  header->setStretchLastSection(true);
  int width = 0;
  for (size_t c = 0; c < model_->columns().size(); ++c) {
    header->resizeSection(int(c), model_->columns()[c].width);
    width += model_->columns()[c].width;
  }
  // The minimum width is the sum of the column widths plus 24; for example, widths 100, 200 and 80
  // give 404.
  list_->setMinimumSize(width + 24, kListHeight);
  list_->setStyleSheet(QStringLiteral("QTreeView { background: #%1; color: #%2; }")
                           .arg(render::ColorToHex(skin().FrameColor, skin().BackgroundColor),
                                render::ColorToHex(skin().FrameTextColor, skin().BackgroundColor)));
  connect(list_, &QTreeView::doubleClicked, this, &LedgerWindow::EditSelected);
  // The filter is parented to the window rather than to the list.
  list_->installEventFilter(new EnterKey(this, [this] { EditSelected(); }));

  ytd_ = MakeLabel(*this, {}, QStringLiteral("lblYTD"));
  total_ = MakeLabel(*this, {}, QStringLiteral("lblTotal"));
  auto* totals = new QGridLayout;
  totals->addWidget(MakeLabel(*this, texts_.ytdLabel), 0, 0);
  totals->addWidget(ytd_, 0, 1);
  totals->addWidget(MakeLabel(*this, texts_.totalLabel), 1, 0);
  totals->addWidget(total_, 1, 1);
  // The stretch in column 2 keeps the labels and values packed to the left.
  totals->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      MakeButton(QStringLiteral("Add New"), QStringLiteral("cmdAdd"), this, &LedgerWindow::AddRequested));
  buttons->addWidget(MakeButton(QStringLiteral("Edit"), QStringLiteral("cmdEdit"), this, &LedgerWindow::EditSelected));
  buttons->addWidget(
      MakeButton(QStringLiteral("Delete"), QStringLiteral("cmdDelete"), this, &LedgerWindow::DeleteSelected));
  if (texts_.withLookup)
    buttons->addWidget(
        MakeButton(QStringLiteral("Lookup"), QStringLiteral("cmdLookup"), this, &LedgerWindow::LookupRequested));
  buttons->addWidget(MakeButton(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this, &LedgerWindow::PrintList));
  buttons->addWidget(
      MakeButton(QStringLiteral("Reports"), QStringLiteral("cmdReports"), this, &LedgerWindow::ReportsRequested));
  buttons->addStretch(1);
  buttons->addWidget(MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon));

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(buttons);
  column->addWidget(title_);
  column->addWidget(list_, 1);
  column->addLayout(totals);
}

int LedgerWindow::SelectedId() const {
  const QModelIndex current = list_->currentIndex();
  // 0 stands for no selection, and Edit and Delete treat it as nothing to act on.
  return current.isValid() ? model_->IdAt(current.row()) : 0;
}

QString LedgerWindow::TitleText() const { return title_->text(); }
QString LedgerWindow::YtdText() const { return ytd_->text(); }
QString LedgerWindow::TotalText() const { return total_->text(); }

void LedgerWindow::ShowLines(const QString& title, std::vector<ledger::LedgerLine> lines, const QString& ytd,
                             const QString& total) {
  title_->setText(title);
  model_->SetLines(std::move(lines));
  // Sorting by column 0 again on each call means new rows appear in that order, whatever column
  // the user sorted by before.
  list_->sortByColumn(0, Qt::AscendingOrder);
  SetTotals(ytd, total);
}

void LedgerWindow::SetTotals(const QString& ytd, const QString& total) {
  ytd_->setText(ytd);
  total_->setText(total);
}

void LedgerWindow::DeleteSelected() {
  const int id = SelectedId();
  // Nothing happens without a selection or when the user declines.
  if (id == 0 || !AskYes(*this, texts_.deleteQuestion)) return;
  // If the stored row cannot be deleted, the error is shown and the list and totals stay as they
  // were.
  if (Status s = DeleteRow(id); !s) return TellError(*this, s.error());
  // RemoveFromListing runs before RemoveId, so the subclass works out the totals while the row is
  // still in the model.
  const TotalTexts totals = RemoveFromListing(id);
  model_->RemoveId(id);
  SetTotals(totals.ytd, totals.total);
}

void LedgerWindow::EditSelected() {
  if (const int id = SelectedId()) emit EditRequested(id);
}

void LedgerWindow::PrintList() {
  // An empty list gets a message instead of a blank report.
  if (model_->rowCount() == 0) {
    Tell(*this, texts_.nothingToPrint);
    return;
  }
  AskAndPrintList(*this, *model_, texts_.printTitle);
}

}  // namespace brindale::app
