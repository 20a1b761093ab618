#pragma once
// Logging in to a mail server (AUTH): which way the server's EHLO reply
// allows, and what is sent for it. PLAIN goes in one line; LOGIN answers
// the server's two questions (user name, then password) one at a time.
#include <QByteArray>
#include <QString>

namespace brindale::mail {

enum class LoginMechanism { None, Plain, Login };

// PLAIN where offered, else LOGIN, else None.
LoginMechanism ChooseLogin(const QByteArray& ehloReply);

// The argument of "AUTH PLAIN": user name and password, Base64.
QByteArray PlainCredentials(const QString& userName, const QString& password);
// One answer to a LOGIN question, Base64.
QByteArray LoginAnswer(const QString& text);

}  // namespace brindale::mail
