#pragma once
// How subcommands read dates, months and layout classes from the command
// line: strict forms, so "2004-3" is an error rather than a guess.
#include <QDate>
#include <QString>
#include <optional>

#include "core/skins/month_layout.h"

namespace brindale::cli {

QDate ParseDay(const QString& text);    // YYYY-MM-DD; invalid QDate when not
QDate ParseMonth(const QString& text);  // YYYY-MM, the first of the month
// 800, 1024, 1280 or 1600.
std::optional<skins::LayoutClass> ParseLayout(const QString& text);

}  // namespace brindale::cli
