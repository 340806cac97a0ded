#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {
class Node;
}

namespace home {

// How a log or chat line's view asks whether its text concerns the player: through the line's
// scene, so the singleton holds nothing and serves every client of the process alike.
class MentionLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("ui/Node.h")

public:
    explicit MentionLink(QObject *parent = nullptr);

    Q_INVOKABLE bool matches(ui::Node *entry, const QString &text) const;
};

} // namespace home
