#include "core/contacts/vcard_edit.h"

#include <QDate>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/contacts/address_book.h"
#include "core/contacts/vcard.h"
#include "core/contacts/vcard_reader.h"
#include "core/contacts/vcard_text.h"

namespace brindale::contacts {
namespace {

using namespace column;
using entrybook::EntryFields;
using Dropped = std::function<bool(const QString& key, const QString& value)>;

const QString kRevision = QStringLiteral("REV");

// The card Brindale writes for some fields, read back with where each field
// stands in it: the fields as the sync compares them, and the line to take
// for a field the server's card has no property for.
struct OwnCard {
  CardText text;
  FieldSources at;
  EntryFields fields;

  int Line(const QString& column) const { return at.lines.value(column, -1); }
  QString Text(int line) const { return text.lines[line].text; }
  QString Value(int line) const { return ReadProperty(Text(line))->value; }
};

Result<OwnCard> OwnCardOf(const EntryFields& fields) {
  OwnCard own{*SplitCard(ContactCard(fields)), {}, {}};
  auto read = ReadCardLines(own.text.lines, &own.at);
  if (!read) return read.error();
  own.fields = std::move(read->fields);
  return own;
}

// A value as it goes back into a line: one that was quoted-printable may
// hold line breaks, which a plain value escapes.
QString KeptValue(const Property& p) {
  if (!p.quotedPrintable) return p.value;
  QString value = p.value;
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  value.replace(u'\r', QStringLiteral("\\n"));
  value.replace(u'\n', QStringLiteral("\\n"));
  return value;
}

// The kept card's lines, each left as written, rewritten or dropped, and
// the lines added among them.
class CardEdit {
 public:
  explicit CardEdit(CardText text) : text_(std::move(text)), edits_(text_.lines.size()) {
    for (const CardLine& line : text_.lines) properties_.push_back(ReadProperty(line.text));
  }

  const std::optional<Property>& At(int line) const { return properties_[line]; }
  int size() const { return int(properties_.size()); }

  // The property at `line` with `value`, without the parameters `dropped`
  // names nor those of a quoted-printable value, which it no longer is.
  void Rewrite(int line, const QString& value, const Dropped& dropped = nullptr) {
    const Property& p = *At(line);
    const QString head = WithoutParameters(p.head, [&](const QString& key, const QString& v) {
      const bool encoding = key == QStringLiteral("ENCODING") || key == QStringLiteral("CHARSET");
      return (p.quotedPrintable && encoding) || (dropped && dropped(key, v));
    });
    edits_[line].text = head + u':' + value;
  }

  // Drops the property at `line`, and the X- lines of its group (a label,
  // say) that would be left describing nothing.
  void Remove(int line) {
    edits_[line].removed = true;
    const QString group = At(line)->group;
    if (group.isEmpty()) return;
    std::vector<int> members;
    for (int i = 0; i < size(); ++i)
      if (i != line && !edits_[i].removed && At(i) && At(i)->group.compare(group, Qt::CaseInsensitive) == 0)
        members.push_back(i);
    const bool onlyLabels = std::all_of(members.begin(), members.end(), [this](int i) {
      return At(i)->name.startsWith(QStringLiteral("X-"));
    });
    if (onlyLabels)
      for (int i : members) edits_[i].removed = true;
  }

  void InsertBefore(int line, const QString& text) { edits_[line].before << text; }
  void InsertAfter(int line, const QString& text) { edits_[line].after << text; }

  // After the last property of its name (and the lines of that one's
  // group), else at the end of the card.
  void Add(const QString& text) {
    const QString name = ReadProperty(text)->name;
    int last = -1;
    for (int i = 0; i < size(); ++i)
      if (!edits_[i].removed && At(i) && At(i)->name == name) last = i;
    if (last < 0) {
      added_ << text;
      return;
    }
    const QString group = At(last)->group;
    while (!group.isEmpty() && last + 1 < size() && At(last + 1) &&
           At(last + 1)->group.compare(group, Qt::CaseInsensitive) == 0)
      ++last;
    InsertAfter(last, text);
  }

  QByteArray Bytes() const {
    const QByteArray end = text_.LineEnd();
    const auto fold = [&](const QStringList& lines) {
      QByteArray out;
      for (const QString& line : lines) out += Folded(line, end);
      return out;
    };
    QByteArray card = text_.data.first(text_.bodyFrom);
    for (int i = 0; i < size(); ++i) {
      const Edit& e = edits_[i];
      card += fold(e.before);
      if (!e.removed) card += e.text ? Folded(*e.text, end) : text_.Raw(text_.lines[i]);
      card += fold(e.after);
    }
    return card + fold(added_) + text_.data.sliced(text_.bodyTo);
  }

 private:
  struct Edit {
    std::optional<QString> text;  // rewritten
    bool removed = false;
    QStringList before, after;
  };

  CardText text_;
  std::vector<std::optional<Property>> properties_;
  std::vector<Edit> edits_;
  QStringList added_;
};

// The pairs (i, j) of a longest list the two have in common, in order.
std::vector<std::pair<int, int>> CommonOrder(const QStringList& a, const QStringList& b) {
  const int n = int(a.size()), m = int(b.size());
  std::vector<std::vector<int>> longest(n + 1, std::vector<int>(m + 1, 0));
  for (int i = n - 1; i >= 0; --i)
    for (int j = m - 1; j >= 0; --j)
      longest[i][j] = a[i] == b[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0, j = 0; i < n && j < m;) {
    if (a[i] == b[j]) {
      pairs.emplace_back(i++, j++);
    } else if (longest[i + 1][j] >= longest[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  return pairs;
}

// A part the card wrote as a list (two street lines, two given names)
// stays one: the address book reads its commas either way.
QString LikeKept(const QString& keptPart, const QString& ownPart) {
  if (SplitValue(keptPart, u',').size() < 2) return ownPart;
  QStringList items;
  for (const QString& item : Unescaped(ownPart).split(u',')) items << Escaped(item);
  return items.join(u',');
}

// The birthday in the form of the kept one: ISO 8601's basic or extended
// form, and for a day without a year, Apple's stand-in year where the card
// says it has one.
QString BirthdayValue(const Property& kept, QDate day) {
  const QString was = Unescaped(kept.value).trimmed();
  const QString dash = was.mid(2).contains(u'-') ? QStringLiteral("-") : QString();
  const QString monthDay = day.toString(QStringLiteral("MM")) + dash + day.toString(QStringLiteral("dd"));
  if (!IsYearless(day)) return day.toString(QStringLiteral("yyyy")) + dash + monthDay;
  if (kept.omitYear > 0 && QDate(kept.omitYear, day.month(), day.day()).isValid())
    return QString::number(kept.omitYear).rightJustified(4, u'0') + dash + monthDay;
  return QStringLiteral("--") + monthDay;
}

// The company into the kept ORG's parts where it still has as many
// (organisation and unit, say), else as one.
QString CompanyValue(const Property& kept, const QString& own, const QString& company) {
  QStringList parts = SplitValue(KeptValue(kept), u';');
  std::vector<int> filled;
  for (int i = 0; i < parts.size(); ++i)
    if (!parts[i].trimmed().isEmpty()) filled.push_back(i);
  const QStringList wanted = company.split(QStringLiteral("; "));
  if (filled.size() < 2 || wanted.size() != qsizetype(filled.size())) return own;
  for (size_t k = 0; k < filled.size(); ++k) parts[filled[k]] = Escaped(wanted[int(k)]);
  return parts.join(u';');
}

// A number written as a tel: URI stays one.
QString PhoneValue(const Property& kept, const QString& own) {
  const QString was = kept.value.trimmed();
  return was.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive) ? was.left(4) + own : own;
}

bool DropsLabel(const QString& key, const QString&) { return key == QStringLiteral("LABEL"); }

// A date's value type stays only where it still fits a day.
bool DropsValueType(const QString& key, const QString& value) {
  return key == QStringLiteral("VALUE") && value.compare(QStringLiteral("date"), Qt::CaseInsensitive) != 0 &&
         value.compare(QStringLiteral("date-and-or-time"), Qt::CaseInsensitive) != 0;
}

// One round of edits on the server's card, field by field against the card
// Brindale writes for the fields here.
class ContactEdit {
 public:
  ContactEdit(CardText text, FieldSources at, EntryFields read, OwnCard old, const OwnCard& mine)
      : card_(std::move(text)), at_(std::move(at)), read_(std::move(read)), old_(std::move(old)), mine_(mine) {}

  void Fields() {
    Names();
    Emails();
    for (const QString& phone : {kHomePhone, kHomeCell, kHomeFax, kWorkPhone, kWorkCell, kWorkFax})
      Edit({phone}, PhoneValue);
    Address({kHomeAddress, kHomeCity, kHomeState, kHomeZip});
    Address({kWorkAddress, kWorkCity, kWorkState, kWorkZip});
    Edit({kCompany}, [this](const Property& kept, const QString& own) {
      return CompanyValue(kept, own, mine_.fields.value(kCompany).toString());
    });
    for (const QString& text : {kTitle, kHomeUrl, kNotes}) Edit({text});
    const QDate birthday = mine_.fields.value(kBirthdate).toDate();
    Edit({kBirthdate}, [birthday](const Property& kept, const QString&) { return BirthdayValue(kept, birthday); },
         DropsValueType);
  }

  // Apart from the rest: other fields (no NICKNAME, a name changed) decide
  // what the card's nick name reads as.
  bool NickName() { return Edit({kDisplay}); }

  void Revise(const QDateTime& revised) {
    for (int i = 0; i < card_.size(); ++i) {
      if (!card_.At(i) || card_.At(i)->name != kRevision) continue;
      const bool extended = card_.At(i)->value.contains(u'-');
      const QDateTime utc = revised.toUTC();
      card_.Rewrite(i, utc.toString(extended ? QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")
                                             : QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
      return;
    }
  }

  QByteArray Bytes() const { return card_.Bytes(); }

 private:
  using ValueOf = std::function<QString(const Property& kept, const QString& own)>;

  bool Changed(const QString& column) const { return old_.fields.value(column) != mine_.fields.value(column); }
  bool Changed(const QStringList& columns) const {
    return std::any_of(columns.begin(), columns.end(), [this](const QString& c) { return Changed(c); });
  }

  // The fields of `columns` (one property's) written back: rewritten in
  // the property they were read from, added as Brindale writes them where
  // the card had none, dropped where Brindale writes none. Whether they changed.
  bool Edit(const QStringList& columns, const ValueOf& value = nullptr, const Dropped& dropped = nullptr) {
    if (!Changed(columns)) return false;
    const int line = at_.lines.value(columns.front(), -1);
    const int own = mine_.Line(columns.front());
    if (line < 0) {
      if (own >= 0) card_.Add(mine_.Text(own));
    } else if (own < 0) {
      card_.Remove(line);
    } else {
      const QString ownValue = mine_.Value(own);
      card_.Rewrite(line, value ? value(*card_.At(line), ownValue) : ownValue, dropped);
    }
    return true;
  }

  // The parts of a structured value that hold `columns` (from `first` on)
  // taken from Brindale's where the field changed; the others as written.
  ValueOf Parts(const QStringList& columns, int first) const {
    return [this, columns, first](const Property& kept, const QString& own) {
      QStringList parts = SplitValue(KeptValue(kept), u';');
      const QStringList ownParts = SplitValue(own, u';');
      for (int k = 0; k < columns.size(); ++k) {
        if (!Changed(columns[k])) continue;
        while (parts.size() <= first + k) parts << QString();
        parts[first + k] = LikeKept(parts[first + k], ownParts.value(first + k));
      }
      return parts.join(u';');
    };
  }

  // The post office box, extended address and country stay; a LABEL
  // (the address as one text) would say the old one.
  void Address(const QStringList& columns) { Edit(columns, Parts(columns, 2), DropsLabel); }

  void Names() {
    const QStringList columns{kLastName, kFirstName, kMiddleName};
    Edit(columns, Parts(columns, 0));
    if (at_.formattedName < 0 || !Changed(columns)) return;
    // The full name follows, keeping what the card adds around the name (a
    // title, a suffix).
    const QString was = Unescaped(old_.Value(old_.at.formattedName));
    const QString name = Unescaped(mine_.Value(mine_.at.formattedName));
    QString full = Unescaped(KeptValue(*card_.At(at_.formattedName)));
    const bool named = std::any_of(columns.begin(), columns.end(),
                                   [this](const QString& c) { return !old_.fields.value(c).toString().isEmpty(); });
    const qsizetype at = named ? full.indexOf(was) : -1;
    full = at < 0 ? name : full.replace(at, was.size(), name);
    card_.Rewrite(at_.formattedName, Escaped(full));
  }

  // The list as here: addresses both have stay where they are; one
  // changed in the same place is rewritten in its property; the others
  // are dropped or added next to their neighbours in the list.
  void Emails() {
    const QStringList was = read_.value(kEmail).toStringList();
    const QStringList want = mine_.fields.value(kEmail).toStringList();
    if (was == want) return;
    std::vector<std::pair<int, int>> common = CommonOrder(was, want);
    common.emplace_back(int(was.size()), int(want.size()));
    int i = 0, j = 0, previous = -1;
    for (const auto& [ci, cj] : common) {
      for (; i < ci && j < cj; ++i, ++j) {
        card_.Rewrite(at_.emails[i], mine_.Value(mine_.at.emails[j]));
        previous = at_.emails[i];
      }
      for (; i < ci; ++i) card_.Remove(at_.emails[i]);
      const int next = ci < was.size() ? at_.emails[ci] : -1;
      for (; j < cj; ++j) Place(mine_.Text(mine_.at.emails[j]), previous, next);
      if (next >= 0) previous = next;
      i = ci + 1;
      j = cj + 1;
    }
  }

  void Place(const QString& text, int previous, int next) {
    if (previous >= 0) {
      card_.InsertAfter(previous, text);
    } else if (next >= 0) {
      card_.InsertBefore(next, text);
    } else {
      card_.Add(text);
    }
  }

  CardEdit card_;
  FieldSources at_;
  EntryFields read_;  // the server's card's fields as read
  OwnCard old_;       // ... as Brindale would write them
  const OwnCard& mine_;
};

// `card` with the edits `edit` makes.
Result<QByteArray> Edited(const QByteArray& card, const OwnCard& mine, const std::function<void(ContactEdit&)>& edit) {
  std::optional<CardText> text = SplitCard(card);
  if (!text) return MakeError(1, QStringLiteral("the server's card holds no vCard"));
  FieldSources at;
  auto read = ReadCardLines(text->lines, &at);
  if (!read) return read.error();
  auto old = OwnCardOf(read->fields);
  if (!old) return old.error();
  ContactEdit e(std::move(*text), std::move(at), std::move(read->fields), std::move(*old), mine);
  edit(e);
  return e.Bytes();
}

QString FieldLabel(const QString& column) {
  if (column == kDisplay) return QStringLiteral("nick name");
  if (column == kEmail) return QStringLiteral("e-mail addresses");
  if (column == kBirthdate) return QStringLiteral("birthday");
  if (column == kNotes) return QStringLiteral("note");
  for (const FieldName& field : LimitedFields())
    if (field.column == column) return QLatin1String(field.name);
  return column;
}

QString Shown(const QVariant& value) {
  if (value.typeId() == QMetaType::QDate) return value.toDate().toString(Qt::ISODate);
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

// Why the edited card does not read back as the fields here, if it does not.
Status ReadsBackAsHere(const QByteArray& card, const OwnCard& mine) {
  auto back = ReadContactCard(card);
  if (!back) return back.error();
  if (ContactCard(back->fields) == ContactCard(mine.fields)) return Status::Ok();
  QStringList columns{kDisplay};
  columns << AddressBookKind().columns;
  for (const QString& c : columns) {
    const QVariant there = back->fields.value(c), here = mine.fields.value(c);
    if (there == here) continue;
    if (Shown(here).isEmpty())
      return MakeError(1, QStringLiteral("the server's card holds a second %1, which would show in place of the one "
                                         "cleared here")
                              .arg(FieldLabel(c)));
    return MakeError(1, QStringLiteral("the server's card would give the %1 \"%2\" in place of \"%3\"")
                            .arg(FieldLabel(c), Shown(there), Shown(here)));
  }
  return MakeError(1, QStringLiteral("the server's card would not read back as the contact here"));
}

}  // namespace

Result<QByteArray> EditContactCard(const QByteArray& kept, const EntryFields& now, const QDateTime& revised) {
  auto mine = OwnCardOf(now);
  if (!mine) return mine.error();
  auto fields = Edited(kept, *mine, [](ContactEdit& e) { e.Fields(); });
  if (!fields) return fields;
  auto card = Edited(*fields, *mine, [&](ContactEdit& e) {
    if (e.NickName() || *fields != kept) e.Revise(revised);
  });
  if (!card) return card;
  if (Status s = ReadsBackAsHere(*card, *mine); !s) return s.error();
  return card;
}

}  // namespace brindale::contacts
