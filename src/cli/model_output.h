#pragma once
// The calendar models written out for people and scripts: JSON with every
// cell, item, placed icon and line and region, and a readable text calendar
// (a month grid, then each day's items).
#include <QJsonObject>
#include <QString>

#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/week_model.h"

namespace brindale::calendar {

QJsonObject MonthModelJson(const MonthModel& model);
QJsonObject WeekModelJson(const WeekModel& model);
QJsonObject DayModelJson(const DayModel& model);

QString MonthModelText(const MonthModel& model);
QString WeekModelText(const WeekModel& model);
QString DayModelText(const DayModel& model);

}  // namespace brindale::calendar
