/*
 * Supplies the desktop answers to ExchangeDialogs: two lambdas that open Qt's save and open
 * dialogs with no caption, start in the given folder and pass the filter through QtFileFilter
 * first.
 */
#include "app/exchange/exchange_dialogs.h"

#include <QFileDialog>

#include "app/events/editor_dialogs.h"

namespace brindale::app {

ExchangeDialogs DesktopExchangeDialogs() {
  return {[](QWidget* parent, const QString& filter, const QString& folder) {
            return QFileDialog::getSaveFileName(parent, QString(), folder, QtFileFilter(filter), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
          },
          [](QWidget* parent, const QString& filter, const QString& folder) {
            return QFileDialog::getOpenFileName(parent, QString(), folder, QtFileFilter(filter));
          }};
}

}  // namespace brindale::app
