#pragma once
// The service manager's word on the jobs it has finished: its JobRemoved signal, handed on
// to a function when the manager itself sent it. A signal of the bus reaches only a slot of
// a QObject, hence this one.

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/qt/ServiceOwner.h"

namespace zelmo::qt {

class ManagerJobs : public QObject {
  Q_OBJECT

 public:
  using Removed = std::function<void(const QString& unit, const QString& result)>;
  ManagerJobs(const ServiceOwner& manager, Removed removed)
      : manager_(manager), removed_(std::move(removed)) {}

 public Q_SLOTS:
  // id, job, unit, result ("done", "failed", "canceled", ...)
  void jobRemoved(uint, const QDBusObjectPath&, const QString& unit, const QString& result,
                  const QDBusMessage& message) {
    if (manager_.sent(message)) removed_(unit, result);
  }

 private:
  const ServiceOwner& manager_;
  Removed removed_;
};

}  // namespace zelmo::qt
