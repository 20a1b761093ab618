#pragma once
// Asks the product site whether a newer version exists: one GET of the
// update page for this version, bounded in time and size, redirects only
// within the site's host. The page's text decides. Nothing waits on it:
// the answer arrives as a signal.
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace brindale {
class ProgramSettings;
}

namespace brindale::update {

inline const QString kUpdatePage = QStringLiteral("/updates/brindale2-5.html");

enum class UpdateAnswer {
  NoConnection,     // the computer reports no connection
  SiteUnreachable,  // no answer, a failed transfer, a time-out, a redirect elsewhere
  SiteError,        // the page says "404" or "error", is not HTML or is too big
  Current,          // "your brindale™ version is current!"
  Newer,            // anything else
};

// What the lower-cased text of the page means.
UpdateAnswer AnswerOfText(const QString& lowerText);

// The update page's address on the "ProductSite" setting.
QUrl UpdatePageUrl(const ProgramSettings& settings);

struct UpdateLimits {
  int timeoutMs = 20000;         // the whole transfer, a dripping page included
  qint64 maxBytes = 512 * 1024;  // an update page is a few hundred bytes
};

class UpdateCheck final : public QObject {
  Q_OBJECT

 public:
  // `pageText` turns the page's HTML into its plain text (the window's Qt
  // Gui does that; core has no HTML reader).
  UpdateCheck(QUrl page, std::function<QString(const QByteArray&)> pageText, UpdateLimits limits = {},
              QObject* parent = nullptr);
  ~UpdateCheck() override;

  // `connected`: what the computer reports. Answers at once without a
  // connection.
  void Start(bool connected);
  void Stop();
  bool Running() const { return reply_ != nullptr; }

 signals:
  void Answered(brindale::update::UpdateAnswer answer);

 private:
  void Finish(UpdateAnswer answer);
  void ReplyFinished();
  void Received();

  QUrl page_;
  std::function<QString(const QByteArray&)> pageText_;
  UpdateLimits limits_;
  QNetworkAccessManager* network_ = nullptr;
  QPointer<QNetworkReply> reply_;
  QTimer deadline_;
  QByteArray body_;
  std::optional<UpdateAnswer> cut_;  // why the transfer was cut short
};

}  // namespace brindale::update
