#pragma once
// The alarm manager's and the reminder manager's lists: their texts, the
// rows a query finds, a row's details and deleting it. ListManager makes
// the decisions both share with the journal manager.
#include "core/util/list_manager.h"

namespace brindale::alarms {

const ListKind& AlarmManagerKind();
const ListKind& ReminderManagerKind();

}  // namespace brindale::alarms
