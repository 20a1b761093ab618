/*
 * Runs one HTTP GET of the update page, gathering the body as it arrives and cutting the transfer
 * short for a redirect off the host, a body over maxBytes or the deadline; cut_ holds the answer
 * for such a cut. ReplyFinished turns status, content type and the page's plain text into an
 * UpdateAnswer emitted through Answered. Start stops any request still running first, so one runs
 * at a time, and Stop disconnects the reply so a stopped request never answers.
 */
#include "core/update/update_check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/settings/product_site.h"

namespace brindale::update {
namespace {

constexpr int kMaxRedirects = 5;

// A missing Content-Type counts as HTML, so such a page still has its text read.
bool IsHtml(const QNetworkReply& reply) {
  const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString().toLower();
  return type.isEmpty() || type.startsWith(QStringLiteral("text/html")) ||
         type.startsWith(QStringLiteral("application/xhtml+xml"));
}

}  // namespace

// The error words are checked first: a page holding "404" anywhere is SiteError even when it also
// says the version is current.
UpdateAnswer AnswerOfText(const QString& lowerText) {
  if (lowerText.contains(QStringLiteral("404")) || lowerText.contains(QStringLiteral("error")))
    return UpdateAnswer::SiteError;
  if (lowerText.contains(QStringLiteral("your brindale\u2122 version is current!"))) return UpdateAnswer::Current;
  return UpdateAnswer::Newer;
}

QUrl UpdatePageUrl(const ProgramSettings& settings) { return QUrl(ProductSitePage(settings, kUpdatePage)); }

UpdateCheck::UpdateCheck(QUrl page, std::function<QString(const QByteArray&)> pageText, UpdateLimits limits,
                         QObject* parent)
    : QObject(parent), page_(std::move(page)), pageText_(std::move(pageText)), limits_(limits) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    // Set before the abort, because the abort ends in ReplyFinished, which reports cut_.
    cut_ = UpdateAnswer::SiteUnreachable;
    if (reply_) reply_->abort();
  });
}

UpdateCheck::~UpdateCheck() { Stop(); }

void UpdateCheck::Start(bool connected) {
  Stop();
  if (!connected) return Finish(UpdateAnswer::NoConnection);
  // The placeholder site (".invalid" never resolves): no site is set yet,
  // so nothing is asked of the network.
  if (page_.host().endsWith(QStringLiteral(".invalid"))) return Finish(UpdateAnswer::SiteUnreachable);
  // Made on the first start that reaches the network and reused afterwards.
  if (!network_) network_ = new QNetworkAccessManager(this);
  body_.clear();
  // Cleared for each start so a previous run's body or cut does not carry over.
  cut_.reset();
  QNetworkRequest request(page_);
  // Each redirect waits for redirectAllowed, which the handler below emits only for the same host
  // over http or https.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  // This limit only catches a stalled transfer; deadline_ bounds the whole transfer, a page sent
  // slowly included.
  request.setTransferTimeout(limits_.timeoutMs);
  reply_ = network_->get(request);
  // A local copy, so the lambda acts on this reply even after reply_ is cleared or replaced.
  QNetworkReply* reply = reply_;
  connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& to) {
    // Another host (or a scheme change to something that is not the web)
    // is not the product site.
    const QUrl target = reply->url().resolved(to);
    if (target.host() == page_.host() && (target.scheme() == u"http" || target.scheme() == u"https")) {
      emit reply->redirectAllowed();
      return;
    }
    cut_ = UpdateAnswer::SiteUnreachable;
    reply->abort();
  });
  connect(reply, &QNetworkReply::readyRead, this, &UpdateCheck::Received);
  connect(reply, &QNetworkReply::finished, this, &UpdateCheck::ReplyFinished);
  deadline_.start(limits_.timeoutMs);
}

void UpdateCheck::Received() {
  if (!reply_) return;
  body_ += reply_->readAll();
  // With the default limit of 524288 bytes, a body reaching 524289 bytes is aborted as SiteError.
  if (body_.size() <= limits_.maxBytes) return;
  cut_ = UpdateAnswer::SiteError;
  reply_->abort();
}

void UpdateCheck::ReplyFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  // Cleared first so Running() is false and any late Received does nothing; the reply is deleted
  // later because this runs inside its own signal.
  reply_ = nullptr;
  deadline_.stop();
  reply->deleteLater();
  // Picks up bytes that readyRead did not deliver.
  if (!cut_) body_ += reply->readAll();
  if (!cut_ && body_.size() > limits_.maxBytes) cut_ = UpdateAnswer::SiteError;
  if (cut_) return Finish(*cut_);
  // A redirect that was not followed (back to the same page) is no page either.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A failed or aborted transfer sets an error; any status outside 200 to 299 counts as
  // unreachable as well.
  if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
    return Finish(UpdateAnswer::SiteUnreachable);
  if (!IsHtml(*reply)) return Finish(UpdateAnswer::SiteError);
  // AnswerOfText expects lower case, hence toLower on the text pageText_ gives.
  Finish(AnswerOfText(pageText_(body_).toLower()));
}

void UpdateCheck::Stop() {
  deadline_.stop();
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  // Disconnected before the abort so its finished signal never reaches ReplyFinished and no answer
  // is emitted.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}

// Answers from Start itself are emitted before Start returns.
void UpdateCheck::Finish(UpdateAnswer answer) { emit Answered(answer); }

}  // namespace brindale::update
