#pragma once
// What the expense tracker and the mileage calculator windows share: the
// list's title line, the sortable list with the row's id as its item data,
// the two totals under it, the row of buttons, and what Edit, Delete and
// Print do with the selected row. Each window adds its rows and rules.
#include <QString>
#include <vector>

#include "app/base/skinned_window.h"
#include "core/ledger/ledger_model.h"
#include "core/util/user_message.h"

class QLabel;
class QTreeView;

namespace brindale::app {

class LedgerWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  struct Texts {
    QString caption;     // the frame caption
    QString listName;    // the list's object name
    QString ytdLabel;    // "YTD Expenses Displayed: "
    QString totalLabel;  // "Total Expenses Displayed: "
    QString printTitle;  // the printed report's title
    UserMessage nothingToPrint;
    UserMessage deleteQuestion;
    bool withLookup = false;  // the mileage calculator's Lookup button
  };

  LedgerWindow(const WindowContext& context, ledger::LedgerModel* model, Texts texts);

  // The id of the selected row; 0 without a selection.
  int SelectedId() const;
  QTreeView* List() const { return list_; }
  QString TitleText() const;
  QString YtdText() const;
  QString TotalText() const;

 signals:
  void AddRequested();
  void EditRequested(int id);
  void ReportsRequested();
  void LookupRequested();

 protected:
  // Shows the rows with the title line and the totals, sorted by date.
  void ShowLines(const QString& title, std::vector<ledger::LedgerLine> lines, const QString& ytd, const QString& total);
  void SetTotals(const QString& ytd, const QString& total);
  // Deletes the stored row; then takes it out of the listing and its totals
  // (without reading the table again) and gives the totals' texts.
  virtual Status DeleteRow(int id) = 0;
  struct TotalTexts {
    QString ytd;
    QString total;
  };
  virtual TotalTexts RemoveFromListing(int id) = 0;

 private:
  void BuildBody();
  void EditSelected();
  void DeleteSelected();
  void PrintList();

  ledger::LedgerModel* model_;
  Texts texts_;
  QLabel* title_ = nullptr;
  QTreeView* list_ = nullptr;
  QLabel* ytd_ = nullptr;
  QLabel* total_ = nullptr;
};

}  // namespace brindale::app
