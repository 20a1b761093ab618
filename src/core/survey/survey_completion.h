#pragma once
// The customer survey runs in the user's own browser. Its last page's
// "close" link comes back to a loopback address only this run knows (a
// random path under 127.0.0.1 and a port of its own): the request for it
// marks the survey done. Anything else sent there is answered "not found".
#include <QObject>
#include <QString>
#include <QUrl>

#include "core/util/result.h"

class QTcpServer;
class QTcpSocket;

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class Database;
}

namespace brindale::survey {

inline const QString kSurveyPage = QStringLiteral("/asp/survey.asp");

class SurveyCompletion final : public QObject {
  Q_OBJECT

 public:
  explicit SurveyCompletion(QObject* parent = nullptr);
  ~SurveyCompletion() override;

  // False when no loopback port could be opened.
  bool Listen();
  // Where the survey's "close" link must lead; it ends in "close".
  QUrl CloseAddress() const;
  // The survey page on the product site, told where to come back to.
  QUrl SurveyAddress(const ProgramSettings& settings) const;

 signals:
  void Completed();

 private:
  void Serve(QTcpSocket* socket);

  QTcpServer* server_ = nullptr;
  QString secret_;
  bool completed_ = false;
};

// The user's survey flags in the settings row.
Status MarkSurveyOffered(storage::Database& db);
Status MarkSurveyDone(storage::Database& db);

}  // namespace brindale::survey
