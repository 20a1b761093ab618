#include "cli_dates.h"

#include <QRegularExpression>

namespace brindale::cli {

QDate ParseDay(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  if (!form.match(text).hasMatch()) return {};
  return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QDate ParseMonth(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}$"));
  if (!form.match(text).hasMatch()) return {};
  return QDate::fromString(text + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

std::optional<skins::LayoutClass> ParseLayout(const QString& text) {
  for (skins::LayoutClass c : {skins::LayoutClass::k800, skins::LayoutClass::k1024, skins::LayoutClass::k1280,
                               skins::LayoutClass::k1600})
    if (text == QString::number(skins::LayoutFor(c).LayoutWidth)) return c;
  return std::nullopt;
}

}  // namespace brindale::cli
