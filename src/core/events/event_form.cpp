#include "core/events/event_form.h"

#include "core/calendar/event_repeats.h"

namespace brindale::events {
namespace {

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

}  // namespace

const QStringList& HourTexts() {
  static const QStringList texts = [] {
    QStringList t;
    for (int h = 1; h <= 12; ++h) t << QString::number(h);
    return t;
  }();
  return texts;
}

const QStringList& MinuteTexts() {
  static const QStringList texts = [] {
    QStringList t{QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")};
    for (int m = 1; m <= 59; ++m) t << TwoDigits(m);
    return t;
  }();
  return texts;
}

const QStringList& AmPmTexts() {
  static const QStringList texts{QStringLiteral("AM"), QStringLiteral("PM")};
  return texts;
}

const QStringList& RepeatTexts() {
  static const QStringList texts = [] {
    QStringList t;
    for (calendar::RepeatKind kind :
         {calendar::RepeatKind::OneTime, calendar::RepeatKind::Hourly, calendar::RepeatKind::Daily,
          calendar::RepeatKind::Weekly, calendar::RepeatKind::Monthly, calendar::RepeatKind::Yearly})
      t << calendar::RepeatKindText(kind);
    return t;
  }();
  return texts;
}

QDateTime FormTime(const EventForm& form) {
  if (!HourTexts().contains(form.hour) || !MinuteTexts().contains(form.minute) || !AmPmTexts().contains(form.ampm))
    return {};
  return calendar::ComposeEventTime(form.date, form.hour.toInt(), form.minute.toInt(), form.ampm == AmPmTexts()[1]);
}

void SetFormTime(EventForm& form, QTime time) {
  const int hour12 = time.hour() % 12;
  form.hour = QString::number(hour12 == 0 ? 12 : hour12);
  form.minute = TwoDigits(time.minute());
  form.ampm = AmPmTexts()[time.hour() < 12 ? 0 : 1];
}

qint32 StoredTextColor(const EventForm& form) { return form.customText ? form.textColor : 1; }
qint32 StoredHighlightColor(const EventForm& form) { return form.customHighlight ? form.highlightColor : 1; }

QString DateLabelText(QDate date, bool twoDigitYear) {
  return date.toString(twoDigitYear ? QStringLiteral("MM/dd/yy") : QStringLiteral("MM/dd/yyyy"));
}

bool CountEnabled(const EventForm& form) { return form.repeat != RepeatTexts()[0]; }
bool TimeEditable(const EventForm& form) { return !form.allRepeats; }

}  // namespace brindale::events
