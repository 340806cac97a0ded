#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace ui {

struct Notification
{
    QString title;
    QString text;
    bool operator==(const Notification &) const = default;
};

// Launches transient notifications. The model holds the ones on screen (QML shows them as toasts
// and dismisses them); launched() keeps every notification of the session for tests.
class Notifier : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneNotifier)
    QML_UNCREATABLE("Owned by the scene")

public:
    enum Roles { TitleRole = Qt::UserRole + 1, TextRole };

    explicit Notifier(QObject *parent = nullptr);

    void launch(const QString &title, const QString &text);
    Q_INVOKABLE void dismiss(int row);
    const QList<Notification> &launched() const { return m_launched; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Notification> m_visible;
    QList<Notification> m_launched;
};

} // namespace ui
